#include "database/line_reader.hpp"

#include <algorithm>

#include "database/text_value.hpp"
#include "platform/io_error.hpp"

namespace teeward::database {

namespace {

constexpr char end_of_file_mark = 26;  // Ctrl-Z

// An item text keeps no tab, line feed or carriage return (a quoted one may run
// across lines): written back, it must stay on its own line.
std::string without_line_breaks_and_tabs(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if (c != '\t' && c != '\n' && c != '\r') kept += c;
    }
    return kept;
}

}  // namespace

LineReader::LineReader(std::string_view bytes, std::string_view path)
    : data_(bytes.substr(0, bytes.find(end_of_file_mark))), path_(path) {}

void LineReader::require_more() const {
    if (pos_ >= data_.size()) throw platform::IoError(platform::code::input_past_end, path_);
}

void LineReader::skip(std::string_view characters) {
    while (pos_ < data_.size() && characters.find(data_[pos_]) != std::string_view::npos) ++pos_;
}

void LineReader::end_line() {
    ++pos_;  // the carriage return
    if (at('\n')) ++pos_;
}

void LineReader::skip_rest_of_line() {
    pos_ = std::min(data_.find('\r', pos_), data_.size());
    if (at('\r')) end_line();
}

void LineReader::end_item() {
    skip(" \t");
    if (at(',') || at('\n')) {
        ++pos_;
    } else if (at('\r')) {
        end_line();
    }
}

double LineReader::number() {
    require_more();
    skip(" ");
    const std::size_t start = pos_;
    const std::size_t stop = data_.find_first_of(" ,\r\n", start);
    pos_ = stop == std::string_view::npos ? data_.size() : stop;
    const double value = text_value(data_.substr(start, pos_ - start));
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
    skip(" ");
    std::string_view text;
    if (at('"')) {
        const std::size_t start = pos_ + 1;
        const std::size_t stop = data_.find('"', start);
        text = data_.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start);
        pos_ = stop == std::string_view::npos ? data_.size() : stop + 1;
    } else {
        const std::size_t start = pos_;
        const std::size_t stop = data_.find_first_of(",\r", start);
        pos_ = stop == std::string_view::npos ? data_.size() : stop;
        text = data_.substr(start, pos_ - start);
    }
    skip_rest_of_line();
    if (text.find_first_of("\t\r\n") == std::string_view::npos) return std::string(text);
    return without_line_breaks_and_tabs(text);
}

}  // namespace teeward::database
