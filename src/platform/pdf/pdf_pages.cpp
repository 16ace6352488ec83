#include "platform/pdf/pdf_pages.hpp"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <memory>

#include "platform/printed_pages.hpp"

namespace teeward::platform {
namespace {

// Sizes in points (1/72 inch).
constexpr double a4_width = 595.2756, a4_height = 841.8898;  // 210 x 297 mm
constexpr double letter_width = 612, letter_height = 792;     // 8.5 x 11 in
constexpr double margin = 36;                                 // half an inch all round
constexpr double footer_room = 24;                            // the page number below the lines
constexpr std::size_t usual_columns = 80;                     // the printer's line
constexpr std::size_t usual_lines = 66;                       // 6 lines an inch on 11 inches
constexpr double line_spacing = 1.15;                         // line height for a font size of 1
constexpr const char* font_family = "monospace";
constexpr double measuring_size = 1000;

// The printed bytes are Latin-1, one byte a character; cairo takes UTF-8. (The
// program's own conversion belongs to a layer above the printer.)
std::string utf8(std::string_view latin1) {
    std::string text;
    text.reserve(latin1.size());
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xc0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3f));
        }
    }
    return text;
}

cairo_status_t append(void* pdf, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(pdf)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

class Sheets {
public:
    Sheets(cairo_t* cr, double width, double height) : cr_(cr), width_(width), height_(height) {
        // Glyphs at their own widths: hinted metrics would round each advance to a
        // whole point and move the columns.
        const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
            cairo_font_options_create(), &cairo_font_options_destroy);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(cr_, options.get());
        // The advance of one character of the monospaced font at size 1, measured
        // large for its digits.
        cairo_select_font_face(cr_, font_family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, measuring_size);
        cairo_text_extents_t m;
        cairo_text_extents(cr_, "M", &m);
        if (m.x_advance > 0) advance_ = m.x_advance / measuring_size;
    }

    void page(const PrintedPage& lines, int number) {
        std::size_t columns = usual_columns;
        for (const auto line : lines) columns = std::max(columns, line.size());
        const double size = std::min((width_ - 2 * margin) / (static_cast<double>(columns) * advance_),
                                     (height_ - 2 * margin - footer_room) /
                                         (static_cast<double>(std::max(usual_lines, lines.size())) * line_spacing));
        const double line_height = size * line_spacing;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The heading block comes first on every page.
            draw_line(lines[i], margin + static_cast<double>(i + 1) * line_height, size, i == 0);
        }
        draw_footer(number, size);
        cairo_show_page(cr_);
    }

private:
    // The whole line, blanks and all, each character at its own column, as one text
    // cluster: the PDF then carries the line itself as the text of its glyphs
    // (ActualText), which a text extractor gives back blank for blank.
    void draw_line(std::string_view line, double baseline, double size, bool bold) {
        if (line.empty()) return;
        select_font(size, bold);
        const std::string text = utf8(line);
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        cairo_scaled_font_t* font = cairo_get_scaled_font(cr_);
        if (cairo_scaled_font_text_to_glyphs(font, 0, 0, text.data(), static_cast<int>(text.size()), &glyphs, &count,
                                             nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
            return;  // the status stays on the font and is found at the end
        }
        for (int i = 0; i < count; ++i) {
            glyphs[i].x = margin + static_cast<double>(i) * advance_ * size;
            glyphs[i].y = baseline;
        }
        const cairo_text_cluster_t whole{static_cast<int>(text.size()), count};
        cairo_show_text_glyphs(cr_, text.data(), static_cast<int>(text.size()), glyphs, count, &whole, 1,
                               cairo_text_cluster_flags_t{});
        cairo_glyph_free(glyphs);
    }

    // The page number is drawn as outlines, not as text: a page's text is its printed
    // lines alone.
    void draw_footer(int number, double size) {
        select_font(size, false);
        cairo_move_to(cr_, margin, height_ - margin);
        cairo_text_path(cr_, ("Page " + std::to_string(number)).c_str());
        cairo_fill(cr_);
    }

    void select_font(double size, bool bold) {
        cairo_select_font_face(cr_, font_family, CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, size);
    }

    cairo_t* cr_;
    double width_, height_;
    double advance_ = 0.6;
};

}  // namespace

bool draw_pdf(std::string_view printed, Paper paper, std::string& pdf, std::string& problem) {
    const bool a4 = paper == Paper::a4;
    const double width = a4 ? a4_width : letter_width;
    const double height = a4 ? a4_height : letter_height;
    pdf.clear();
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_pdf_surface_create_for_stream(append, &pdf, width, height), &cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Teeward " TEEWARD_VERSION);
    {
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), &cairo_destroy);
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        Sheets sheets(cr.get(), width, height);
        int number = 0;
        for (const PrintedPage& page : printed_pages(printed)) sheets.page(page, ++number);
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
            problem = cairo_status_to_string(cairo_status(cr.get()));
            return false;
        }
    }
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        problem = cairo_status_to_string(cairo_surface_status(surface.get()));
        return false;
    }
    return true;
}

}  // namespace teeward::platform
