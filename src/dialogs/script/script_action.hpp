#pragma once
// One line of a script: a verb (blanks before it do not count) and its text. The
// text is everything after the verb and one blank; in it "\r" stands for CR and
// "\\" for one backslash.
#include <optional>
#include <string>
#include <string_view>

namespace teeward::dialogs {

enum class Verb { click, type, enter, answer, pick, double_click, console, key, hold, unknown };

struct ScriptAction {
    int line = 0;        // physical line of the script file, from 1
    std::string source;  // the line as written, for the reasons of an end
    Verb verb = Verb::unknown;
    std::string text;  // unescaped
};

ScriptAction parse_action(int line, std::string_view source);

// "\r" -> CR, "\\" -> "\"; any other backslash stands for itself.
std::string unescape_script_text(std::string_view text);

// "#N" (N decimal digits, no sign) as a number; none for anything else, which is
// then a caption or entry text.
std::optional<int> number_reference(std::string_view text);

}  // namespace teeward::dialogs
