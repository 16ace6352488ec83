#pragma once
// Reads the values of a data file back the way they were written, one read per
// value: number items, whole-line texts and item texts. Lines end with carriage
// return (a line feed after it belongs to the line end); a byte 26 (Ctrl-Z) ends
// the file. Reading when nothing is left throws IoError 62 (input past end).
#include <cstddef>
#include <string>
#include <string_view>

namespace teeward::database {

class LineReader {
public:
    // bytes must outlive the reader; path names the file in errors.
    LineReader(std::string_view bytes, std::string_view path);

    // Blanks before it skipped; ends at a blank, comma or line end; blanks and
    // tabs after it skipped, and a following comma or line end consumed. The
    // value is the text value of what was read (0 when it is no number).
    double number();
    // Every character up to the line end, blanks, commas and quotes included.
    std::string whole_line();
    // Blanks before it skipped; a double-quoted text runs to the next double
    // quote, any other up to a comma or the line end; tabs and line breaks
    // dropped. Every value of these files has a line of its own, so the rest of
    // the line (after a comma, say) is passed over and the next read starts on
    // the next line.
    std::string item_text();

    const std::string& path() const { return path_; }

private:
    void require_more() const {
        if (pos_ >= data_.size()) input_past_end();
    }
    [[noreturn]] void input_past_end() const;
    void skip_blanks();
    // The position of the first of these characters from here on, or the end.
    std::size_t find_either(char a, char b, char c, char d) const;
    void end_item();  // blanks and tabs, then one comma or line end
    void end_line();  // the carriage return and a line feed after it
    void skip_rest_of_line();
    bool at(char c) const { return pos_ < data_.size() && data_[pos_] == c; }

    std::string_view data_;
    std::size_t pos_ = 0;
    std::string path_;
};

}  // namespace teeward::database
