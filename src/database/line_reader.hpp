#pragma once
// Reads the values of a data file back the way they were written, one read per
// value: number items, whole-line texts and item texts. Lines end with carriage
// return (a line feed after it belongs to the line end); a byte 26 (Ctrl-Z) ends
// the file. Reading when nothing is left throws IoError 62 (input past end).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file_system.hpp"

namespace teeward::database {

class LineReader {
public:
    // The file read from source as the values are read, into a buffer of 64 KiB
    // that grows only for a line longer than that: a large file is never held
    // whole. source must outlive the reader, and its failures reach the reads;
    // path names the file in errors.
    LineReader(platform::ByteSource& source, std::string_view path);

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
    // Reads the rest of the file, passing it over, so that a failure anywhere in it
    // shows (as when a file is read whole first).
    void read_to_end();
    // Whether the file could not be read (the source failed), rather than a value
    // being wrong.
    bool reading_failed() const { return reading_failed_; }

private:
    // The rest of the line from here and the character after its carriage return
    // in the buffer, or everything to the end of the file.
    void take_line() {
        while (!ended_ && (last_line_end_ == std::string_view::npos || last_line_end_ < pos_)) read_on();
    }
    // Reads on until c stands at or after `from` characters from here with one more
    // character after it, or the file has ended.
    void take_through(char c, std::size_t from);
    void read_on();  // at least one more piece of the file, or its end
    std::size_t read_source(char* into, std::size_t most);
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

    std::string_view data_;  // what is read of the file; what is not passed yet begins at pos_
    std::size_t pos_ = 0;
    std::string path_;
    platform::ByteSource& source_;
    bool ended_ = false;    // nothing more to read: the end of the file or its mark
    bool drained_ = false;  // the source has given its last byte
    // data_'s bytes, then room that is never cleared, as each byte is read into it
    // before it is read: a small file touches only the memory it fills.
    std::unique_ptr<char[]> buffer_;
    std::size_t buffer_size_;
    // The last carriage return in data_ with a character after it.
    std::size_t last_line_end_ = std::string_view::npos;
    bool reading_failed_ = false;
};

}  // namespace teeward::database
