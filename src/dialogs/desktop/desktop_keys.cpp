#include "dialogs/desktop/desktop_keys.hpp"

#include <optional>

#include <FL/Fl.H>

#include "dialogs/program_text.hpp"

namespace teeward::dialogs::desktop {
namespace {

std::optional<KeyName> named(int key, bool shift) {
    switch (key) {
        case FL_Enter:
        case FL_KP_Enter: return KeyName::enter;
        case FL_Escape: return KeyName::escape;
        case FL_Tab: return shift ? KeyName::back_tab : KeyName::tab;
        case FL_Up: return KeyName::up;
        case FL_Down: return KeyName::down;
        case FL_Left: return KeyName::left;
        case FL_Right: return KeyName::right;
        case FL_Home: return KeyName::home;
        case FL_End: return KeyName::end;
        case FL_Page_Up: return KeyName::page_up;
        case FL_Page_Down: return KeyName::page_down;
        case FL_BackSpace: return KeyName::backspace;
        case FL_Delete: return KeyName::del;
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<Key> model_keys(const KeyStroke& press) {
    if (const auto name = named(press.key, press.shift)) {
        const bool selects = *name == KeyName::left || *name == KeyName::right || *name == KeyName::home ||
                             *name == KeyName::end;
        return {Key::named(*name, press.shift && selects)};
    }
    if (press.ctrl) {
        // Ctrl+A is the model's; the clipboard's keys are the service's (desktop_dialog_service.cpp).
        if (!press.alt && (press.key == 'a' || press.key == 'A')) return {Key::named(KeyName::select_all)};
        return {};
    }
    if (press.alt) {
        // With Alt the toolkit types nothing: the key itself is the letter.
        if (press.key > 0x20 && press.key < 0x7F) return {Key::typed(static_cast<char32_t>(press.key), true)};
        return {};
    }
    std::vector<Key> keys;
    for (std::size_t at = 0; at < press.text.size();) {
        const char32_t c = next_character(press.text, at);
        if (c >= 0x20 && c != 0x7F) keys.push_back(Key::typed(c));
    }
    return keys;
}

KeyStroke current_key_stroke() {
    const char* text = Fl::event_text();
    return {Fl::event_key(), text != nullptr ? std::string(text, static_cast<std::size_t>(Fl::event_length())) : "",
            Fl::event_state(FL_ALT) != 0, Fl::event_state(FL_SHIFT) != 0, Fl::event_state(FL_CTRL) != 0};
}

}  // namespace teeward::dialogs::desktop
