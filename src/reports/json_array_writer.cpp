#include "reports/json_array_writer.hpp"

#include <cstddef>
#include <string_view>

namespace teeward::reports {

void JsonArrayWriter::element(const Json& value) {
    const auto indent = static_cast<std::size_t>(2 * (depth_ + 1));
    out_ += empty_ ? "\n" : ",\n";
    empty_ = false;
    // The element's own dump, every line of it one level deeper; a line break
    // within a text is escaped, so each one here ends a line of the layout.
    const std::string dumped = value.dump(2);
    std::string_view rest = dumped;
    for (;;) {
        out_.append(indent, ' ');
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) break;
        out_ += rest.substr(0, end + 1);
        rest.remove_prefix(end + 1);
    }
    out_ += rest;
}

void JsonArrayWriter::finish() {
    if (!empty_) {
        out_ += '\n';
        out_.append(static_cast<std::size_t>(2 * depth_), ' ');
    }
    out_ += ']';
}

}  // namespace teeward::reports
