#include "database/line_reader.hpp"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "database/text_value.hpp"
#include "platform/io_error.hpp"

namespace teeward::database {

namespace {

constexpr char end_of_file_mark = 26;  // Ctrl-Z
constexpr std::size_t piece = 65536;   // the buffer of a file read from a source

// The characters that end the text of a number item.
bool ends_item(char c) { return c == ' ' || c == ',' || c == '\r' || c == '\n'; }

}  // namespace

LineReader::LineReader(platform::ByteSource& source, std::string_view path)
    : path_(path), source_(source), buffer_(std::make_unique_for_overwrite<char[]>(piece)), buffer_size_(piece) {}

std::size_t LineReader::read_source(char* into, std::size_t most) {
    try {
        const std::size_t got = source_.read(into, most);
        if (got == 0) drained_ = true;
        return got;
    } catch (const platform::IoError&) {
        reading_failed_ = true;
        throw;
    }
}

void LineReader::read_to_end() {
    char passed[4096];
    while (!drained_) read_source(passed, sizeof passed);
}

void LineReader::read_on() {
    // What is passed leaves the buffer, what is still to come moves to its start.
    const std::size_t kept = data_.size() - pos_;
    if (pos_ > 0) std::copy(data_.begin() + static_cast<std::ptrdiff_t>(pos_), data_.end(), buffer_.get());
    pos_ = 0;
    if (kept == buffer_size_) {  // a line longer than the buffer
        try {
            auto larger = std::make_unique_for_overwrite<char[]>(2 * buffer_size_);
            std::copy_n(buffer_.get(), kept, larger.get());
            buffer_ = std::move(larger);
            buffer_size_ *= 2;
        } catch (const std::bad_alloc&) {
            throw platform::IoError(platform::code::out_of_memory, path_);
        }
    }
    char* const room = buffer_.get() + kept;
    const std::string_view got(room, read_source(room, buffer_size_ - kept));
    const std::size_t mark = got.find(end_of_file_mark);
    if (got.empty() || mark != std::string_view::npos) ended_ = true;
    data_ = std::string_view(buffer_.get(), kept + std::min(mark, got.size()));
    last_line_end_ = data_.empty() ? std::string_view::npos : data_.substr(0, data_.size() - 1).rfind('\r');
}

void LineReader::take_through(char c, std::size_t from) {
    while (!ended_) {
        const std::size_t found = data_.find(c, pos_ + from);
        if (found != std::string_view::npos && found + 1 < data_.size()) return;
        read_on();
    }
}

void LineReader::input_past_end() const { throw platform::IoError(platform::code::input_past_end, path_); }

void LineReader::skip_blanks() {
    std::size_t i = pos_;  // a local position, which the bytes read cannot alias
    while (i < data_.size() && data_[i] == ' ') ++i;
    pos_ = i;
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
    if (pos_ + 1 < data_.size() && data_[pos_] == '\r' && data_[pos_ + 1] == '\n') {  // as nearly every item ends
        pos_ += 2;
        return;
    }
    std::size_t i = pos_;
    while (i < data_.size() && (data_[i] == ' ' || data_[i] == '\t')) ++i;
    pos_ = i;
    if (at(',') || at('\n')) {
        ++pos_;
    } else if (at('\r')) {
        end_line();
    }
}

double LineReader::number() {
    take_line();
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
    take_line();
    require_more();
    const std::size_t start = pos_;
    const std::size_t stop = data_.find('\r', start);
    pos_ = stop == std::string_view::npos ? data_.size() : stop;
    std::string text(data_.substr(start, pos_ - start));
    if (at('\r')) end_line();
    return text;
}

std::string LineReader::item_text() {
    take_line();
    require_more();
    skip_blanks();
    std::string_view text;
    bool plain = false;  // known to hold nothing that is dropped
    if (at('"')) {
        // The closing quote and the rest of its line, which may come lines later.
        take_through('"', 1);
        const std::size_t quote = data_.find('"', pos_ + 1);
        if (quote != std::string_view::npos) take_through('\r', quote + 1 - pos_);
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
