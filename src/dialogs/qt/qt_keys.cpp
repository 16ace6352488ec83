/*
 * Turns one Qt key press into the model's keys, from none to several. model_keys tries the named
 * keys first, then Ctrl, then Alt, and only a press that passes all three counts as typed text; so
 * Ctrl+Home arrives as plain home.
 */
#include "dialogs/qt/qt_keys.hpp"

#include <optional>

namespace teeward::dialogs::qt {
namespace {

std::optional<KeyName> named(int key, bool shift) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return KeyName::enter;
        case Qt::Key_Escape: return KeyName::escape;
        case Qt::Key_Tab: return shift ? KeyName::back_tab : KeyName::tab;
        case Qt::Key_Backtab: return KeyName::back_tab;
        case Qt::Key_Up: return KeyName::up;
        case Qt::Key_Down: return KeyName::down;
        case Qt::Key_Left: return KeyName::left;
        case Qt::Key_Right: return KeyName::right;
        case Qt::Key_Home: return KeyName::home;
        case Qt::Key_End: return KeyName::end;
        case Qt::Key_PageUp: return KeyName::page_up;
        case Qt::Key_PageDown: return KeyName::page_down;
        case Qt::Key_Backspace: return KeyName::backspace;
        case Qt::Key_Delete: return KeyName::del;
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<Key> model_keys(const QKeyEvent& press) {
    const auto mods = press.modifiers();
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool alt = mods.testFlag(Qt::AltModifier);
    if (const auto name = named(press.key(), shift)) {
        // Shift is passed on for these four alone; Shift+Up arrives as plain up.
        const bool selects = *name == KeyName::left || *name == KeyName::right || *name == KeyName::home ||
                             *name == KeyName::end;
        return {Key::named(*name, shift && selects)};
    }
    if (ctrl) {
        if (!alt && press.key() == Qt::Key_A) return {Key::named(KeyName::select_all)};
        return {};
    }
    if (alt) {
        // With Alt the key itself is the letter, whatever it would type.
        const int key = press.key();
        // Lower case whether or not Shift is held: Alt+C gives 'a' + 2, that is 'c'.
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return {Key::typed(static_cast<char32_t>('a' + (key - Qt::Key_A)), true)};
        if (key > 0x20 && key < 0x7F) return {Key::typed(static_cast<char32_t>(key), true)};
        return {};
    }
    std::vector<Key> keys;
    // Reads the text rather than the key, so the keyboard layout and Shift are already applied.
    // Control characters and DEL are dropped, and a press without text, such as Shift alone, gives
    // an empty list.
    for (const char32_t c : press.text().toUcs4()) {
        if (c >= 0x20 && c != 0x7F) keys.push_back(Key::typed(c));
    }
    return keys;
}

}  // namespace teeward::dialogs::qt
