/*
 * Appends JSON text straight to the caller's string and keeps just enough state to place commas,
 * line breaks and indentation. Values, keys and opening brackets go through before_value first,
 * which reads open_ and after_key_ to decide what separates them from what came before. The caller
 * must balance begins and ends and follow each key with one value.
 */
#include "reports/json_writer.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace teeward::reports {

void JsonWriter::begin_object() {
    before_value();
    out_ += '{';
    // Pushed only after before_value, which has to mark the enclosing level, not this new one, as
    // having a member.
    open_.push_back(false);
}

void JsonWriter::end_object() { close('}'); }

void JsonWriter::begin_array() {
    before_value();
    out_ += '[';
    open_.push_back(false);
}

void JsonWriter::end_array() { close(']'); }

void JsonWriter::key(std::string_view name) {
    before_value();
    out_ += '"';
    out_ += name;  // the program's own names, which need no escape
    out_ += "\": ";
    // Makes the next before_value write nothing, so that the value stays on this line.
    after_key_ = true;
}

void JsonWriter::value(std::string_view utf8) {
    before_value();
    put_string(utf8);
}

void JsonWriter::value(std::int64_t number) {
    before_value();
    // The longest number is -9223372036854775808, 20 characters.
    char text[24];
    out_.append(text, std::to_chars(text, text + sizeof text, number).ptr);
}

void JsonWriter::value(double number) {
    before_value();
    put_number(out_, number);
}

void JsonWriter::number(std::string_view text) {
    before_value();
    out_ += text;
}

void JsonWriter::put_number(std::string& out, double number) {
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    // The digits the library itself writes (its Grisu2), so that the document stays
    // the one it wrote, to the byte.
    std::array<char, 64> text;
    out.append(text.data(), nlohmann::detail::to_chars(text.data(), text.data() + text.size(), number));
}

void JsonWriter::value(bool truth) {
    before_value();
    out_ += truth ? "true" : "false";
}

void JsonWriter::null() {
    before_value();
    out_ += "null";
}

void JsonWriter::before_value() {
    if (after_key_) {  // the member's value, on the line of its name
        after_key_ = false;
        return;
    }
    // The outermost value gets no line break or indent.
    if (open_.empty()) return;
    // The first member follows a bare line break, later ones a comma as well. A member two levels
    // deep is indented 4 blanks.
    out_ += open_.back() ? ",\n" : "\n";
    out_.append(2 * open_.size(), ' ');
    open_.back() = true;
}

void JsonWriter::close(char bracket) {
    // Needs an open level. It is popped before the indent is written, so the bracket lines up with
    // the line that opened it; an empty level closes at once as {} or [].
    const bool had_members = open_.back();
    open_.pop_back();
    if (had_members) {
        out_ += '\n';
        out_.append(2 * open_.size(), ' ');
    }
    out_ += bracket;
}

void JsonWriter::put_string(std::string_view utf8) {
    out_ += '"';
    while (!utf8.empty()) {
        // The characters that stand for themselves, appended as one piece.
        std::size_t plain = 0;
        while (plain < utf8.size()) {
            const auto byte = static_cast<unsigned char>(utf8[plain]);
            if (byte < 0x20 || byte == '"' || byte == '\\') break;
            ++plain;
        }
        out_.append(utf8.data(), plain);
        if (plain == utf8.size()) break;
        const auto byte = static_cast<unsigned char>(utf8[plain]);
        utf8.remove_prefix(plain + 1);
        switch (byte) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\b': out_ += "\\b"; break;
            case '\t': out_ += "\\t"; break;
            case '\n': out_ += "\\n"; break;
            case '\f': out_ += "\\f"; break;
            case '\r': out_ += "\\r"; break;
            default: {
                constexpr char hex[] = "0123456789abcdef";
                out_ += "\\u00";
                out_ += hex[byte >> 4];
                out_ += hex[byte & 0xf];
            }
        }
    }
    out_ += '"';
}

}  // namespace teeward::reports
