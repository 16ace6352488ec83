/*
 * Collects printed bytes in one growing buffer, or passes them on in pieces when there is a sink.
 * Printing takes room, writes there and then moves used_ and the column. With a sink, the last
 * partial piece is handed over only when flush is called.
 */
#include "reports/line_printer.hpp"

#include <algorithm>
#include <utility>

namespace teeward::reports {

LinePrinter::LinePrinter(Sink sink, std::size_t piece) : sink_(std::move(sink)) { reallocate(piece); }

void LinePrinter::print(std::string_view text) {
    std::copy(text.begin(), text.end(), room(text.size()));
    advance(text.size());
}

void LinePrinter::tab(int column) {
    // At position 12 a tab to 10 ends the line, then prints 9 blanks.
    if (position_ > column) end_line();
    if (position_ < column) {
        const auto blanks = static_cast<std::size_t>(column - position_);
        std::fill_n(room(blanks), blanks, ' ');
        advance(blanks);
    }
}

void LinePrinter::form_feed() {
    *room(1) = '\f';
    // Only used_ moves here, as end_line sets the column back to 1 anyway.
    ++used_;
    end_line();
}

std::string LinePrinter::take_bytes() {
    std::string taken(bytes_.get(), used_);
    bytes_.reset();
    capacity_ = 0;
    used_ = 0;
    position_ = 1;
    return taken;
}

void LinePrinter::flush() {
    if (used_ > 0) sink_({bytes_.get(), used_});
    used_ = 0;
}

void LinePrinter::grow(std::size_t n) {
    if (sink_) {
        // Empties the buffer first, so that only n itself has to fit.
        flush();
        if (capacity_ < n) reallocate(n);  // a text longer than a piece
        return;
    }
    // The capacity doubles, which keeps the copies of a growing report to about its
    // own size.
    reallocate(std::max(used_ + n, 2 * capacity_));
}

void LinePrinter::reallocate(std::size_t capacity) {
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    std::copy_n(bytes_.get(), used_, bytes.get());
    bytes_ = std::move(bytes);
    capacity_ = capacity;
}

}  // namespace teeward::reports
