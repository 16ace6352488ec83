#pragma once
// A line printer on paper, as a byte string: the print position counts columns
// from 1; ending a line is a carriage return and line feed wherever the position
// stands, and a form feed is byte 12 with its own line end.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace teeward::reports {

class LinePrinter {
public:
    // Takes what is printed, in order, a piece at a time.
    using Sink = std::function<void(std::string_view)>;

    // Keeps every byte until take_bytes.
    LinePrinter() = default;
    // Hands the bytes to sink whenever a buffer of piece bytes is full, and the rest
    // at flush: a long report needs no more memory than one piece, and the same
    // memory for every piece.
    LinePrinter(Sink sink, std::size_t piece);

    // The column the next character will stand at.
    int position() const { return position_; }
    void print(std::string_view text);
    // Like a line printer's tab: a line already beyond the column is ended first,
    // then blanks are printed until the next character stands at the column.
    void tab(int column);
    void print_at(int column, std::string_view text) {
        tab(column);
        print(text);
    }
    // What write puts at the print position, in at most `most` characters: write
    // takes where to start and returns the end. Number forms go straight onto the
    // page this way.
    template <class Write>
    void print_written(std::size_t most, Write write) {
        char* const start = room(most);
        advance(static_cast<std::size_t>(write(start) - start));
    }
    // Room for this many bytes in all, so that pages of up to that size are printed
    // without moving the buffer; memory is only touched as the pages fill it. Of no
    // use with a sink.
    void reserve(std::size_t bytes) {
        if (bytes > capacity_) reallocate(bytes);
    }
    // Also prints an empty line when nothing stands on it. Inline: every line of a
    // report ends here.
    void end_line() {
        char* const at = room(2);
        at[0] = '\r';
        at[1] = '\n';
        used_ += 2;
        position_ = 1;
    }
    void form_feed();
    std::string_view bytes() const { return {bytes_.get(), used_}; }
    std::string take_bytes();  // the printer is then empty
    void flush();              // hands what is held to the sink

private:
    // At least n characters of room after what is printed.
    char* room(std::size_t n) {
        if (capacity_ - used_ < n) grow(n);
        return bytes_.get() + used_;
    }
    void grow(std::size_t n);
    void reallocate(std::size_t capacity);  // keeps what is printed
    void advance(std::size_t n) {
        used_ += n;
        position_ += static_cast<int>(n);
    }

    Sink sink_;
    // The first used_ bytes are printed and not yet handed on, the rest up to
    // capacity_ is room, never cleared: every byte is written before it is read, so
    // a short report touches only the memory it fills.
    std::unique_ptr<char[]> bytes_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    int position_ = 1;
};

}  // namespace teeward::reports
