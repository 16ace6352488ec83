/*
 * Turns the words of a `key` action into key presses. keys_named cuts the text at blanks and hands
 * each word to key_named, which tries the fixed names first, then Space, then the Shift+ and Alt+
 * prefixes, and last a single character. One word that fits nothing rejects the whole list, so a
 * caller gets all the keys or none.
 */
#include "dialogs/script/key_names.hpp"

#include <array>
#include <string>
#include <utility>

#include "dialogs/program_text.hpp"

namespace teeward::dialogs {
namespace {

constexpr std::array<std::pair<std::string_view, KeyName>, 15> named_keys{{
    {"Enter", KeyName::enter},
    {"Esc", KeyName::escape},
    {"Ctrl+C", KeyName::interrupt},
    {"Tab", KeyName::tab},
    {"Shift+Tab", KeyName::back_tab},
    {"Up", KeyName::up},
    {"Down", KeyName::down},
    {"Left", KeyName::left},
    {"Right", KeyName::right},
    {"Home", KeyName::home},
    {"End", KeyName::end},
    {"PageUp", KeyName::page_up},
    {"PageDown", KeyName::page_down},
    {"Backspace", KeyName::backspace},
    {"Delete", KeyName::del},
}};

// One character of UTF-8 (or one byte that is none), else none.
std::optional<char32_t> single_character(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::size_t at = 0;
    const char32_t c = next_character(text, at);
    // A rest after the first character means more than one: "ab" stops at 1 of 2 and fails, while
    // a two-byte UTF-8 character uses up both bytes and passes.
    if (at != text.size() || c < 0x20 || c == 0x7F) return std::nullopt;
    return c;
}

}  // namespace

std::optional<Key> key_named(std::string_view name) {
    // The table is searched before the prefixes because Shift+Tab stands in it; the Shift+ branch
    // would turn it down.
    for (const auto& [n, key] : named_keys) {
        if (n == name) return Key::named(key);
    }
    if (name == "Space") return Key::typed(U' ');
    if (name.starts_with("Shift+")) {
        const auto moved = key_named(name.substr(6));
        if (moved && (moved->name == KeyName::left || moved->name == KeyName::right ||
                      moved->name == KeyName::home || moved->name == KeyName::end)) {
            return Key::named(moved->name, true);
        }
        return std::nullopt;
    }
    if (name.starts_with("Alt+")) {
        if (const auto c = single_character(name.substr(4))) return Key::typed(*c, true);
        return std::nullopt;
    }
    if (const auto c = single_character(name)) return Key::typed(*c);
    return std::nullopt;
}

std::optional<std::vector<Key>> keys_named(std::string_view names, std::string& unknown) {
    std::vector<Key> keys;
    std::size_t at = 0;
    while (at < names.size()) {
        // Without a further blank find gives npos, which min cuts to the end; at then becomes size
        // + 1 and the loop stops.
        const std::size_t end = std::min(names.find(' ', at), names.size());
        if (end > at) {
            const std::string_view name = names.substr(at, end - at);
            const auto key = key_named(name);
            if (!key) {
                unknown = name;
                return std::nullopt;
            }
            keys.push_back(*key);
        }
        at = end + 1;
    }
    // unknown is left untouched here, so the caller can tell an action without names from one with
    // a wrong name.
    if (keys.empty()) return std::nullopt;
    return keys;
}

}  // namespace teeward::dialogs
