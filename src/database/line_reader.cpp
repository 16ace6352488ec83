#include "database/line_reader.hpp"

#include <algorithm>
#include <string>

#include "database/text_value.hpp"
#include "platform/io_error.hpp"

namespace teeward::database {

namespace {

constexpr char end_of_file_mark = 26;  // Ctrl-Z

// The characters that end the text of a number item.
bool ends_item(char c) { return c == ' ' || c == ',' || c == '\r' || c == '\n'; }

}  // namespace

LineReader::LineReader(std::string_view bytes, std::string_view path)
    : data_(bytes.substr(0, bytes.find(end_of_file_mark))), path_(path) {}

void LineReader::input_past_end() const { throw platform::IoError(platform::code::input_past_end, path_); }

void LineReader::skip_blanks() {
    while (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
}

std::size_t LineReader::find_either(char a, char b, char c, char d) const {
    std::size_t i = pos_;
    while (i < data_.size() && data_[i] != a && data_[i] != b && data_[i] != c && data_[i] != d) ++i;
    return i;
}

void LineReader::end_line() {
    ++pos_;  // the carriage return
    if (at('\n')) ++pos_;
}

void LineReader::skip_rest_of_line() {
    if (!at('\r')) pos_ = std::min(data_.find('\r', pos_), data_.size());
    if (at('\r')) end_line();
}

void LineReader::end_item() {
    if (data_.substr(pos_, 2) == "\r\n") {  // as nearly every item ends
        pos_ += 2;
        return;
    }
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
    if (at(',') || at('\n')) {
        ++pos_;
    } else if (at('\r')) {
        end_line();
    }
}

double LineReader::number() {
    require_more();
    skip_blanks();
    const std::size_t start = pos_;
    double value;
    const PlainDecimal plain = plain_decimal(data_.substr(start));
    const std::size_t stop = start + plain.length;
    if (plain.length > 0 && (stop == data_.size() || ends_item(data_[stop]))) {
        value = plain.value;
        pos_ = stop;
    } else {
        pos_ = find_either(' ', ',', '\r', '\n');  // the characters of ends_item
        value = text_value(data_.substr(start, pos_ - start));
    }
    end_item();
    return value;
}

std::string LineReader::whole_line() {
    require_more();
    const std::size_t start = pos_;
    const std::size_t stop = data_.find('\r', start);
    pos_ = stop == std::string_view::npos ? data_.size() : stop;
    std::string text(data_.substr(start, pos_ - start));
    if (at('\r')) end_line();
    return text;
}

std::string LineReader::item_text() {
    require_more();
    skip_blanks();
    std::string_view text;
    bool plain = false;  // known to hold nothing that is dropped
    if (at('"')) {
        const std::size_t start = pos_ + 1;
        const std::size_t stop = data_.find('"', start);
        text = data_.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start);
        pos_ = stop == std::string_view::npos ? data_.size() : stop + 1;
    } else {
        const std::size_t start = pos_;
        pos_ = find_either(',', '\r', '\t', '\n');
        plain = !at('\t') && !at('\n');
        if (!plain) pos_ = find_either(',', '\r', '\r', '\r');
        text = data_.substr(start, pos_ - start);
    }
    skip_rest_of_line();
    // No tab or line break is kept (a quoted text may run across lines): written
    // back, the text must stay on its own line.
    const auto dropped = [](char c) { return c == '\t' || c == '\n' || c == '\r'; };
    std::string kept(text);
    if (!plain && std::any_of(text.begin(), text.end(), dropped)) std::erase_if(kept, dropped);
    return kept;
}

}  // namespace teeward::database
