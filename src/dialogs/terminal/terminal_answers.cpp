#include "dialogs/terminal/terminal_answers.hpp"

#include <charconv>
#include <cstring>

namespace teeward::dialogs::terminal {
namespace {

constexpr char esc = '\033';
constexpr char bel = '\a';

bool all_digits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// A device attributes answer after its introducer ("\033[>" or "\033[?"): digits
// and semicolons up to the final 'c'. Its length with the 'c', 0 when it is none
// or cut off.
std::size_t attributes_length(std::string_view rest) {
    const std::size_t end = rest.find_first_not_of("0123456789;");
    if (end == std::string_view::npos || rest[end] != 'c') return 0;
    return end + 1;
}

// A palette answer after "\033]4;": the index, ';', the colour, and BEL or ESC '\'.
// Its length, 0 when it is none or cut off; the index and colour when it is one.
std::size_t colour_length(std::string_view rest, int& index, std::string& colour) {
    const std::size_t semicolon = rest.find(';');
    if (semicolon == std::string_view::npos || !all_digits(rest.substr(0, semicolon))) return 0;
    const std::size_t end = rest.find_first_of(std::string_view("\a\033", 2), semicolon + 1);
    if (end == std::string_view::npos) return 0;
    std::size_t length = end + 1;
    if (rest[end] == esc) {
        if (end + 1 >= rest.size() || rest[end + 1] != '\\') return 0;
        length = end + 2;
    }
    const auto digits = rest.substr(0, semicolon);
    if (std::from_chars(digits.data(), digits.data() + digits.size(), index).ec != std::errc{}) return 0;
    colour = std::string(rest.substr(semicolon + 1, end - semicolon - 1));
    return length;
}

}  // namespace

std::string start_queries(bool secondary_attributes, const std::vector<int>& colours) {
    std::string queries = secondary_attributes ? "\033[>c" : "";
    for (const int index : colours) queries += "\033]4;" + std::to_string(index) + ";?\a";
    return queries + "\033[c";
}

TerminalAnswers read_answers(std::string_view sent) {
    TerminalAnswers answers;
    std::size_t at = 0;
    while ((at = sent.find(esc, at)) != std::string_view::npos) {
        const std::string_view rest = sent.substr(at);
        std::size_t length = 1;
        if (rest.starts_with("\033[>")) {
            if (const std::size_t n = attributes_length(rest.substr(3)); n > 0) {
                length = 3 + n;
                if (answers.secondary_attributes.empty()) answers.secondary_attributes = rest.substr(0, length);
            }
        } else if (rest.starts_with("\033[?")) {
            if (const std::size_t n = attributes_length(rest.substr(3)); n > 0) {
                length = 3 + n;
                answers.complete = true;
            }
        } else if (rest.starts_with("\033]4;")) {
            int index = 0;
            std::string colour;
            if (const std::size_t n = colour_length(rest.substr(4), index, colour); n > 0) {
                length = 4 + n;
                answers.colours.emplace(index, std::move(colour));
            }
        }
        at += length;
    }
    return answers;
}

std::optional<std::string> secondary_attributes_from(const Environment& environment) {
    const auto value = [&](const char* name) -> std::string_view {
        const char* v = environment(name);
        return v != nullptr ? v : "";
    };
    const auto answer = [](std::string_view type, std::string_view version, std::string_view hardware) {
        return "\033[>" + std::string(type) + ";" + std::string(version) + ";" + std::string(hardware) + "c";
    };
    // A multiplexer answers for itself, whatever terminal it runs in.
    if (!value("TMUX").empty()) return answer("84", "0", "0");
    if (!value("STY").empty()) return answer("83", "0", "0");
    if (!value("WT_SESSION").empty()) return answer("0", "10", "1");
    if (const auto vte = value("VTE_VERSION"); all_digits(vte)) {
        // VTE gives its version; since 0.53 with the type 65, before with 1.
        int version = 0;
        std::from_chars(vte.data(), vte.data() + vte.size(), version);
        return answer(version >= 5300 ? "65" : "1", vte, version >= 5300 ? "1" : "0");
    }
    if (!value("KONSOLE_VERSION").empty() || !value("KONSOLE_DBUS_SESSION").empty()) return answer("0", "115", "0");
    if (value("TERM_PROGRAM") == "mintty") return answer("77", "0", "0");
    // xterm names itself "XTerm(367)".
    if (const auto xterm = value("XTERM_VERSION"); xterm.starts_with("XTerm(") && xterm.ends_with(")")) {
        const auto patch = xterm.substr(6, xterm.size() - 7);
        if (all_digits(patch)) return answer("41", patch, "0");
    }
    return std::nullopt;
}

}  // namespace teeward::dialogs::terminal
