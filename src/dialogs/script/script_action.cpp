/*
 * Splits a script line into its verb and unescaped text, and reads "#N" references in such a text.
 * A word that is no verb raises no error here: the action comes back as Verb::unknown with its
 * source line, and the script's screen refuses it.
 */
#include "dialogs/script/script_action.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace teeward::dialogs {

namespace {

constexpr std::array<std::pair<std::string_view, Verb>, 9> verbs{{
    {"click", Verb::click},
    {"type", Verb::type},
    {"enter", Verb::enter},
    {"answer", Verb::answer},
    {"pick", Verb::pick},
    {"double", Verb::double_click},
    {"console", Verb::console},
    {"key", Verb::key},
    {"hold", Verb::hold},
}};

}  // namespace

ScriptAction parse_action(int line, std::string_view source) {
    ScriptAction action{line, std::string(source), Verb::unknown, {}};
    // For a line of blanks the search gives npos, which min turns into the size, as substr throws
    // past the end.
    const std::string_view rest =
        source.substr(std::min(source.find_first_not_of(" \t"), source.size()));
    // Only a space ends the verb, and only one is dropped: "type  a" has the text " a".
    const auto blank = rest.find(' ');
    const std::string_view word = rest.substr(0, blank);
    for (const auto& [name, verb] : verbs) {
        if (word == name) action.verb = verb;
    }
    if (blank != std::string_view::npos) action.text = unescape_script_text(rest.substr(blank + 1));
    // `enter` and `hold` take no text; blanks after them are harmless, anything else is not.
    if ((action.verb == Verb::enter || action.verb == Verb::hold) &&
        action.text.find_first_not_of(' ') != std::string::npos)
        action.verb = Verb::unknown;
    return action;
}

std::string unescape_script_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == '\\')) {
            out.push_back(text[i + 1] == 'r' ? '\r' : '\\');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::optional<int> number_reference(std::string_view text) {
    if (text.size() < 2 || text.front() != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars accepts a minus and stops at the first character that does not fit, so "#-3" and
    // "#3a" are turned away here, as is a number too large for int; "#007" gives 7.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '-')
        return std::nullopt;
    return value;
}

}  // namespace teeward::dialogs
