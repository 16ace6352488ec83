/*
 * Translates key presses and typed characters into the model's keys; a key that arrives as both
 * kinds of message is let through by only one of the two functions.
 */
#include "dialogs/windows/windows_keys.hpp"

namespace teeward::dialogs::windows {

std::optional<Key> pressed_key(WPARAM virtual_key, bool shift) {
    std::optional<KeyName> name;
    switch (virtual_key) {
    case VK_RETURN: name = KeyName::enter; break;
    case VK_ESCAPE: name = KeyName::escape; break;
    case VK_TAB: name = shift ? KeyName::back_tab : KeyName::tab; break;
    case VK_UP: name = KeyName::up; break;
    case VK_DOWN: name = KeyName::down; break;
    case VK_LEFT: name = KeyName::left; break;
    case VK_RIGHT: name = KeyName::right; break;
    case VK_HOME: name = KeyName::home; break;
    case VK_END: name = KeyName::end; break;
    case VK_PRIOR: name = KeyName::page_up; break;
    case VK_NEXT: name = KeyName::page_down; break;
    case VK_BACK: name = KeyName::backspace; break;
    case VK_DELETE: name = KeyName::del; break;
    default: return std::nullopt;
    }
    // Shift is passed on only with these four, so Shift+Up is the same key as Up.
    const bool selects = *name == KeyName::left || *name == KeyName::right || *name == KeyName::home ||
                         *name == KeyName::end;
    return Key::named(*name, shift && selects);
}

std::optional<Key> typed_key(char32_t c, bool alt) {
    // Enter arrives here too, as 0x0D, and would count twice if it were let through; a space,
    // 0x20, is the first character kept.
    if (c < 0x20 || c == 0x7F) return std::nullopt;
    return Key::typed(c, alt);
}

}  // namespace teeward::dialogs::windows
