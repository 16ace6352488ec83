#pragma once
// A line printer on paper, as a byte string: the print position counts columns
// from 1; ending a line is a carriage return and line feed wherever the position
// stands, and a form feed is byte 12 with its own line end.
#include <string>
#include <string_view>
#include <utility>

namespace teeward::reports {

class LinePrinter {
public:
    // The column the next character will stand at.
    int position() const { return position_; }
    void print(std::string_view text);
    // Like a line printer's tab: a line already beyond the column is ended first,
    // then blanks are printed until the next character stands at the column.
    void print_at(int column, std::string_view text);
    void end_line();  // also prints an empty line when nothing stands on it
    void form_feed();
    const std::string& bytes() const { return bytes_; }
    std::string take_bytes() { return std::move(bytes_); }  // the printer is then empty

private:
    std::string bytes_;
    int position_ = 1;
};

}  // namespace teeward::reports
