/*
 * Sorts the toolkit's key codes into keys for the dialog model and keys the terminal service
 * handles itself. meaning_of tries the service's own keys first, then the named ones, then Alt
 * with a character, then plain characters, and the first match decides. No state is kept between
 * calls.
 */
#include "dialogs/terminal/terminal_keys.hpp"

#include <final/final.h>

namespace teeward::dialogs::terminal {
namespace {

using finalcut::FKey;

constexpr std::uint32_t code(FKey key) { return static_cast<std::uint32_t>(key); }

// Keys that do the same here share a name, as Return and Enter do. The second argument marks the
// Shift forms. A key not listed gives nothing, and meaning_of goes on to the characters.
std::optional<Key> named(FKey key) {
    switch (key) {
        case FKey::Return:
        case FKey::Enter: return Key::named(KeyName::enter);
        case FKey::Escape:
        case FKey::Escape_mintty: return Key::named(KeyName::escape);
        case FKey::Ctrl_c: return Key::named(KeyName::interrupt);
        case FKey::Tab: return Key::named(KeyName::tab);
        case FKey::Back_tab: return Key::named(KeyName::back_tab);
        case FKey::Up: return Key::named(KeyName::up);
        case FKey::Down: return Key::named(KeyName::down);
        case FKey::Left: return Key::named(KeyName::left);
        case FKey::Right: return Key::named(KeyName::right);
        case FKey::Home: return Key::named(KeyName::home);
        case FKey::End: return Key::named(KeyName::end);
        case FKey::Shift_left: return Key::named(KeyName::left, true);
        case FKey::Shift_right: return Key::named(KeyName::right, true);
        case FKey::Shift_home: return Key::named(KeyName::home, true);
        case FKey::Shift_end: return Key::named(KeyName::end, true);
        case FKey::Page_up: return Key::named(KeyName::page_up);
        case FKey::Page_down: return Key::named(KeyName::page_down);
        case FKey::Backspace:
        case FKey::Erase: return Key::named(KeyName::backspace);
        case FKey::Del_char: return Key::named(KeyName::del);
        default: return std::nullopt;
    }
}

}  // namespace

KeyMeaning meaning_of(std::uint32_t key) {
    const auto fkey = static_cast<FKey>(key);
    if (fkey == FKey::Ctrl_l) return {std::nullopt, TerminalKey::redraw};
    if (fkey == FKey::Ctrl_z) return {std::nullopt, TerminalKey::suspend};
    if (auto k = named(fkey)) return {k, TerminalKey::none};
    // Alt and a printable character: the terminal sends Esc before it.
    if (key >= code(FKey::Meta_space) && key <= code(FKey::Meta_space) + 0x5E) {
        // The range covers the 95 characters from space (0x20) to 0x7E. Taking off Meta_offset
        // leaves the character itself, so Alt and a becomes a typed 'a' with the Alt mark.
        return {Key::typed(key - code(FKey::Meta_offset), true), TerminalKey::none};
    }
    // A printable character (the toolkit reads UTF-8 as characters); function and
    // other meta keys lie above 0x01000000.
    if (key >= 0x20 && key != 0x7F && key < 0x01000000) return {Key::typed(key), TerminalKey::none};
    // Control codes without a name end here with neither part set, and the caller does nothing.
    return {};
}

}  // namespace teeward::dialogs::terminal
