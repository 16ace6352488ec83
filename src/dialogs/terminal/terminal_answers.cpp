/*
 * Works out from environment variables which terminal is running and builds the reply it would
 * give to the secondary attributes query, three numbers between "ESC [ >" and "c". The checks run
 * in order and the first match wins, which matters because several of the variables can be set at
 * once.
 */
#include "dialogs/terminal/terminal_answers.hpp"

#include <charconv>
#include <string_view>

namespace teeward::dialogs::terminal {
namespace {

bool all_digits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::optional<std::string> secondary_attributes_from(const Environment& environment) {
    // An unset variable reads as an empty one, so the checks below need no null test.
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
        // With digits alone, this can fail just on a number too large for int; version then stays
        // 0 and the older form is answered. 6800 gives "65;6800;1".
        std::from_chars(vte.data(), vte.data() + vte.size(), version);
        return answer(version >= 5300 ? "65" : "1", vte, version >= 5300 ? "1" : "0");
    }
    if (!value("KONSOLE_VERSION").empty() || !value("KONSOLE_DBUS_SESSION").empty()) return answer("0", "115", "0");
    if (value("TERM_PROGRAM") == "mintty") return answer("77", "0", "0");
    // xterm names itself "XTerm(367)".
    if (const auto xterm = value("XTERM_VERSION"); xterm.starts_with("XTerm(") && xterm.ends_with(")")) {
        // Drops the 6 characters of "XTerm(" and the closing bracket: "XTerm(367)" has 10
        // characters, so 3 are taken. "XTerm()" leaves nothing, which all_digits refuses.
        const auto patch = xterm.substr(6, xterm.size() - 7);
        if (all_digits(patch)) return answer("41", patch, "0");
    }
    return std::nullopt;
}

}  // namespace teeward::dialogs::terminal
