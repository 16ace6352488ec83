#include "platform/pdf/pdf_pages.hpp"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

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
void put_utf8(std::string& text, unsigned char byte) {
    if (byte < 0x80) {
        text += static_cast<char>(byte);
    } else {
        text += static_cast<char>(0xc0 | (byte >> 6));
        text += static_cast<char>(0x80 | (byte & 0x3f));
    }
}

std::string utf8(std::string_view latin1) {
    std::string text;
    for (const char c : latin1) put_utf8(text, static_cast<unsigned char>(c));
    return text;
}

cairo_status_t append(void* pdf, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(pdf)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

using FontPointer = std::unique_ptr<cairo_scaled_font_t, decltype(&cairo_scaled_font_destroy)>;
using SurfacePointer = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// A font at one size with the glyph of every byte, looked up once: a large run
// draws a million characters.
struct SizedFont {
    double size;
    bool bold;
    FontPointer font{nullptr, &cairo_scaled_font_destroy};
    std::array<unsigned long, 256> glyph{};
};

// The outline of a piece of the footer at one size, recorded once and then painted
// on every page, so that the PDF holds each outline once.
struct FooterPiece {
    double size;
    std::string text;
    SurfacePointer outline{nullptr, &cairo_surface_destroy};
};

class Sheets {
public:
    Sheets(cairo_t* cr, double width, double height) : cr_(cr), width_(width), height_(height) {
        // Glyphs at their own widths: hinted metrics would round each advance to a
        // whole point and move the columns.
        cairo_font_options_set_hint_metrics(options_.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options_.get(), CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(cr_, options_.get());
        // The advance of one character of the monospaced font at size 1, measured
        // large for its digits.
        select_font(cr_, measuring_size, false);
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
        const auto baseline = [&](std::size_t line) { return margin + static_cast<double>(line + 1) * line_height; };
        // The heading block comes first on every page, in bold; the other lines are
        // drawn together.
        if (!lines.empty()) {
            add_line(lines[0], baseline(0), size);
            draw_lines(sized_font(size, true));
        }
        for (std::size_t i = 1; i < lines.size(); ++i) add_line(lines[i], baseline(i), size);
        draw_lines(sized_font(size, false));
        draw_footer(number, size);
        cairo_show_page(cr_);
    }

private:
    // The whole line, blanks and all, as one text cluster: the PDF then carries the
    // line itself as the text of its glyphs (ActualText), which a text extractor
    // gives back blank for blank, spread evenly from the first glyph to the end of
    // the last. So the first and last characters are drawn even when blank, each
    // other character only when it shows, each at its own column. A glyph holds its
    // byte until the lines are drawn in their font.
    void add_line(std::string_view line, double baseline, double size) {
        if (line.empty()) return;
        const std::size_t bytes = text_.size();
        const std::size_t first = glyphs_.size();
        const double step = advance_ * size;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto byte = static_cast<unsigned char>(line[i]);
            put_utf8(text_, byte);
            if (byte != ' ' || i == 0 || i + 1 == line.size()) {
                glyphs_.push_back({byte, margin + static_cast<double>(i) * step, baseline});
            }
        }
        clusters_.push_back({static_cast<int>(text_.size() - bytes), static_cast<int>(glyphs_.size() - first)});
    }

    // The lines added since the last drawing, in one call, a cluster a line.
    void draw_lines(const SizedFont* font) {
        if (font != nullptr && !clusters_.empty()) {
            for (cairo_glyph_t& glyph : glyphs_) glyph.index = font->glyph[glyph.index];
            cairo_set_scaled_font(cr_, font->font.get());
            cairo_show_text_glyphs(cr_, text_.data(), static_cast<int>(text_.size()), glyphs_.data(),
                                   static_cast<int>(glyphs_.size()), clusters_.data(),
                                   static_cast<int>(clusters_.size()), cairo_text_cluster_flags_t{});
        }
        text_.clear();
        glyphs_.clear();
        clusters_.clear();
    }

    // The page number is drawn as outlines, not as text: a page's text is its printed
    // lines alone. "Page " and each digit are outlines of their own, at the columns
    // the text would put them.
    void draw_footer(int number, double size) {
        const std::string digits = std::to_string(number);
        paint_outline(footer_piece(size, "Page "), 0, size);
        for (std::size_t i = 0; i < digits.size(); ++i) {
            paint_outline(footer_piece(size, digits.substr(i, 1)), static_cast<double>(i + 5), size);
        }
    }

    void paint_outline(cairo_surface_t* outline, double column, double size) {
        if (outline == nullptr) return;
        cairo_set_source_surface(cr_, outline, margin + column * advance_ * size, height_ - margin);
        cairo_paint(cr_);
        cairo_set_source_rgb(cr_, 0, 0, 0);
    }

    cairo_surface_t* footer_piece(double size, const std::string& text) {
        for (const FooterPiece& piece : footer_) {
            if (piece.size == size && piece.text == text) return piece.outline.get();
        }
        // Room for the outline around its origin, wider and deeper than any glyph.
        const cairo_rectangle_t room{-size, -2 * size, (static_cast<double>(text.size()) + 2) * size, 4 * size};
        FooterPiece piece{size, text, SurfacePointer(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &room),
                                                      &cairo_surface_destroy)};
        cairo_t* cr = cairo_create(piece.outline.get());
        cairo_set_font_options(cr, options_.get());
        select_font(cr, size, false);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, 0, 0);
        cairo_text_path(cr, utf8(text).c_str());
        cairo_fill(cr);
        cairo_destroy(cr);
        footer_.push_back(std::move(piece));
        return footer_.back().outline.get();
    }

    // The font of a page's lines, made once for each size a run uses (as a rule one);
    // nullptr when it cannot be made, the reason left on the context.
    const SizedFont* sized_font(double size, bool bold) {
        for (const SizedFont& font : fonts_) {
            if (font.size == size && font.bold == bold) return &font;
        }
        select_font(cr_, size, bold);
        SizedFont font{size, bold, FontPointer(cairo_scaled_font_reference(cairo_get_scaled_font(cr_)),
                                               &cairo_scaled_font_destroy)};
        for (int byte = 0; byte < 256; ++byte) {
            std::string text;
            put_utf8(text, static_cast<unsigned char>(byte));
            cairo_glyph_t* glyphs = nullptr;
            int count = 0;
            if (cairo_scaled_font_text_to_glyphs(font.font.get(), 0, 0, text.data(), static_cast<int>(text.size()),
                                                 &glyphs, &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
                cairo_set_scaled_font(cr_, font.font.get());  // the font's error, found at the end
                return nullptr;
            }
            font.glyph[static_cast<std::size_t>(byte)] = count > 0 ? glyphs[0].index : 0;
            cairo_glyph_free(glyphs);
        }
        fonts_.push_back(std::move(font));
        return &fonts_.back();
    }

    static void select_font(cairo_t* cr, double size, bool bold) {
        cairo_select_font_face(cr, font_family, CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
    }

    cairo_t* cr_;
    double width_, height_;
    double advance_ = 0.6;
    std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options_{
        cairo_font_options_create(), &cairo_font_options_destroy};
    std::deque<SizedFont> fonts_;  // a deque: the pages keep pointers to them
    std::vector<FooterPiece> footer_;
    // The lines to be drawn together: their text as UTF-8, their glyphs (as bytes
    // until drawn) and a cluster for each line.
    std::string text_;
    std::vector<cairo_glyph_t> glyphs_;
    std::vector<cairo_text_cluster_t> clusters_;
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
