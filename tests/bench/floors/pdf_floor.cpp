// The floor of drawing a printed run as PDF: the pages of printed text (lines ended
// by CR LF, a form feed ending each page) drawn on A4 with cairo in the monospaced
// font at the size the lines fill, in the least form whose text extracts back blank
// for blank: one cairo_show_text_glyphs a page with one text cluster a line, a
// glyph for each character that shows and for each line's first and last. No bold
// heading, no page numbers.
//
// usage: teeward_pdf_floor PRINTED_TEXT OUT.pdf
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double width = 595.2756, height = 841.8898, margin = 36, footer_room = 24;
constexpr double line_spacing = 1.15;

// Each page's lines without their ends; a form feed's own line end follows it.
std::vector<std::vector<std::string_view>> pages_of(std::string_view text) {
    std::vector<std::vector<std::string_view>> pages;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\f', start), text.size());
        std::string_view page = text.substr(start, end - start);
        if (start > 0 && page.starts_with("\r\n")) page.remove_prefix(2);
        if (page.empty() && end == text.size()) break;  // nothing after the last form feed
        std::vector<std::string_view>& lines = pages.emplace_back();
        while (!page.empty()) {
            const std::size_t cut = std::min(page.find("\r\n"), page.size());
            lines.push_back(page.substr(0, cut));
            page.remove_prefix(std::min(cut + 2, page.size()));
        }
        start = end + 1;
    }
    return pages;
}

void put_utf8(std::string& text, unsigned char byte) {
    if (byte < 0x80) {
        text += static_cast<char>(byte);
    } else {
        text += static_cast<char>(0xc0 | (byte >> 6));
        text += static_cast<char>(0x80 | (byte & 0x3f));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: teeward_pdf_floor PRINTED_TEXT OUT.pdf\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string printed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    cairo_surface_t* surface = cairo_pdf_surface_create(argv[2], width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 1000);
    cairo_text_extents_t m;
    cairo_text_extents(cr, "M", &m);
    const double advance = m.x_advance / 1000;

    double size = 0;
    std::array<unsigned long, 256> glyph_of{};
    std::string text;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    for (const auto& lines : pages_of(printed)) {
        std::size_t columns = 80;
        for (const auto line : lines) columns = std::max(columns, line.size());
        const double page_size = std::min((width - 2 * margin) / (static_cast<double>(columns) * advance),
                                          (height - 2 * margin - footer_room) /
                                              (static_cast<double>(std::max<std::size_t>(66, lines.size())) * line_spacing));
        if (page_size != size) {  // the glyph of each byte in the font at this size
            size = page_size;
            cairo_set_font_size(cr, size);
            for (int byte = 0; byte < 256; ++byte) {
                std::string one;
                put_utf8(one, static_cast<unsigned char>(byte));
                cairo_glyph_t* found = nullptr;
                int count = 0;
                cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, one.data(), static_cast<int>(one.size()),
                                                 &found, &count, nullptr, nullptr, nullptr);
                glyph_of[static_cast<std::size_t>(byte)] = count > 0 ? found[0].index : 0;
                cairo_glyph_free(found);
            }
        }
        text.clear();
        glyphs.clear();
        clusters.clear();
        for (std::size_t row = 0; row < lines.size(); ++row) {
            const std::string_view line = lines[row];
            if (line.empty()) continue;
            const std::size_t bytes = text.size(), first = glyphs.size();
            const double baseline = margin + static_cast<double>(row + 1) * size * line_spacing;
            for (std::size_t i = 0; i < line.size(); ++i) {
                const auto byte = static_cast<unsigned char>(line[i]);
                put_utf8(text, byte);
                if (byte != ' ' || i == 0 || i + 1 == line.size()) {
                    glyphs.push_back({glyph_of[byte], margin + static_cast<double>(i) * advance * size, baseline});
                }
            }
            clusters.push_back({static_cast<int>(text.size() - bytes), static_cast<int>(glyphs.size() - first)});
        }
        cairo_show_text_glyphs(cr, text.data(), static_cast<int>(text.size()), glyphs.data(),
                               static_cast<int>(glyphs.size()), clusters.data(), static_cast<int>(clusters.size()),
                               cairo_text_cluster_flags_t{});
        cairo_show_page(cr);
    }
    const cairo_status_t status = cairo_status(cr);
    cairo_font_options_destroy(options);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS || finished != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "teeward_pdf_floor: %s\n",
                     cairo_status_to_string(status != CAIRO_STATUS_SUCCESS ? status : finished));
        return 1;
    }
    return 0;
}
