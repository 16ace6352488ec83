#include "reports/line_printer.hpp"

#include <algorithm>
#include <utility>

namespace teeward::reports {

LinePrinter::LinePrinter(Sink sink, std::size_t piece) : sink_(std::move(sink)) { bytes_.resize(piece); }

void LinePrinter::print(std::string_view text) {
    std::copy(text.begin(), text.end(), room(text.size()));
    advance(text.size());
}

void LinePrinter::tab(int column) {
    if (position_ > column) end_line();
    if (position_ < column) {
        const auto blanks = static_cast<std::size_t>(column - position_);
        std::fill_n(room(blanks), blanks, ' ');
        advance(blanks);
    }
}

void LinePrinter::end_line() {
    char* const at = room(2);
    at[0] = '\r';
    at[1] = '\n';
    used_ += 2;
    position_ = 1;
}

void LinePrinter::form_feed() {
    *room(1) = '\f';
    ++used_;
    end_line();
}

std::string LinePrinter::take_bytes() {
    bytes_.resize(used_);
    std::string taken = std::move(bytes_);
    bytes_.clear();
    used_ = 0;
    position_ = 1;
    return taken;
}

void LinePrinter::flush() {
    if (used_ > 0) sink_({bytes_.data(), used_});
    used_ = 0;
}

void LinePrinter::grow(std::size_t n) {
    if (sink_) {
        flush();
        if (bytes_.size() < n) bytes_.resize(n);  // a text longer than a piece
        return;
    }
    // A step at a time within the capacity, so that the room is cleared just before
    // the pages fill it; beyond it the capacity doubles, which keeps the copies of a
    // growing report to about its own size.
    std::size_t size = used_ + std::max(n, step);
    if (size > bytes_.capacity()) size = std::max(size, 2 * bytes_.capacity());
    bytes_.resize(size);
}

}  // namespace teeward::reports
