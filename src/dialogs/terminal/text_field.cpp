#include "dialogs/terminal/text_field.hpp"

#include <algorithm>

namespace teeward::dialogs::terminal {
namespace {

bool types_a_character(finalcut::FKey key) {
    const auto code = static_cast<std::uint32_t>(key);
    return code >= 0x20 && code != 0x7F && code < 0x01000000;  // not a function or meta key
}

bool is_meta(finalcut::FKey key) { return (static_cast<std::uint32_t>(key) & 0xFF000000) == 0x02000000; }

}  // namespace

TextField::TextField(finalcut::FWidget* parent) : FLineEdit(parent) {}

void TextField::set_content(const std::wstring& text) {
    first_ = last_ = 0;
    setText(finalcut::FString{text});
    setCursorPosition(text.size() + 1);
    if (isShown()) refresh();
}

std::wstring TextField::content() const { return getText().toWString(); }

void TextField::select(int first, int last) {
    const std::size_t length = content().size();
    first_ = static_cast<std::size_t>(std::clamp(first, 0, static_cast<int>(length)));
    last_ = static_cast<std::size_t>(std::clamp(last, 0, static_cast<int>(length)));
    if (last_ < first_) std::swap(first_, last_);
    setCursorPosition(last_ + 1);  // the toolkit counts cursor positions from 1
    if (isShown()) refresh();
}

void TextField::refresh() {
    redraw();
    paint_selection();
}

void TextField::onKeyPress(finalcut::FKeyEvent* event) {
    const auto key = event->key();
    if (key == finalcut::FKey::Return || key == finalcut::FKey::Enter) {
        if (on_enter) on_enter();
        event->accept();
        return;
    }
    if (is_meta(key)) return;  // left to the window: Alt and a letter press a button
    if (has_selection()) {
        if (key == finalcut::FKey::Backspace || key == finalcut::FKey::Del_char) {
            replace_selection();
            event->accept();
            return;
        }
        if (types_a_character(key)) {
            replace_selection();
        } else {
            first_ = last_ = 0;  // moving the cursor ends the selection
            redraw();
        }
    }
    FLineEdit::onKeyPress(event);
}

void TextField::onMouseDown(finalcut::FMouseEvent* event) {
    if (has_selection()) {
        first_ = last_ = 0;
        redraw();
    }
    FLineEdit::onMouseDown(event);
}

void TextField::onFocusIn(finalcut::FFocusEvent* event) {
    FLineEdit::onFocusIn(event);
    // Tabbing into a field selects its text, as in any dialog, so that typing
    // replaces it.
    const auto how = event->getFocusType();
    if (how == finalcut::FocusTypes::NextWidget || how == finalcut::FocusTypes::PreviousWidget) {
        select(0, static_cast<int>(content().size()));
    }
    paint_selection();
}

void TextField::onFocusOut(finalcut::FFocusEvent* event) {
    FLineEdit::onFocusOut(event);
    paint_selection();
}

void TextField::replace_selection() {
    std::wstring text = content();
    text.erase(first_, last_ - first_);
    const std::size_t cursor = first_;
    first_ = last_ = 0;
    setText(finalcut::FString{text});
    setCursorPosition(cursor + 1);
    redraw();
}

void TextField::paint_selection() {
    if (!has_selection() || !isShown()) return;
    const std::wstring text = content();
    // The field draws a blank before the text; only a text that fits shows as it is.
    if (text.size() + 2 > getWidth()) return;
    setColor();
    setReverse(true);
    print() << finalcut::FPoint{static_cast<int>(first_) + 2, 1}
            << finalcut::FString{text.substr(first_, last_ - first_)};
    setReverse(false);
}

}  // namespace teeward::dialogs::terminal
