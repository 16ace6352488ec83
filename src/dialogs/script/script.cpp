#include "dialogs/script/script.hpp"

#include <istream>

namespace teeward::dialogs {

namespace {

// Blank lines and comments; blanks before a comment or a verb do not count.
bool skipped(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

}  // namespace

ScriptAction Script::take(std::string_view waiting) {
    if (ended_) throw *ended_;
    std::string line;
    while (std::getline(in_, line)) {
        ++line_;
        // A script written with CR LF line ends: the CR belongs to the line end.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!skipped(line)) return parse_action(line_, line);
    }
    end(3, "the script ends after line " + std::to_string(line_) + " while the program waits for " +
               std::string(waiting));
}

void Script::refuse(const ScriptAction& action, std::string_view why) {
    end(4, "script line " + std::to_string(action.line) + " \"" + action.source +
               "\" does not fit: " + std::string(why));
}

void Script::end(int status, std::string reason) {
    ended_ = ServiceEnded{status, std::move(reason)};
    throw *ended_;
}

}  // namespace teeward::dialogs
