/*
 * Keeps a view on the terminal for each window of the dialog model. draw compares the model's
 * revision, the screen size and redraw requests with what it drew last; if something differs it
 * drops, creates and updates views, then settles which window is modal and where the cursor goes.
 * Input runs the other way: keys through take_key and the views' input through their callback both
 * end in the model's feed. Views are dropped before the screen is stopped.
 */
#include "dialogs/terminal/terminal_dialog_screen.hpp"

#include <algorithm>
#include <iostream>

#include <final/final.h>

#include "dialogs/terminal/terminal_keys.hpp"
#include "dialogs/terminal/window_frame.hpp"
#include "dialogs/terminal/window_view.hpp"

namespace teeward::dialogs::terminal {
TerminalDialogScreen::TerminalDialogScreen(const char* program) : screen_(program), console_(screen_) {
    // The callback holds this, so the object must stay at its address while screen_ can call it.
    screen_.on_key = [this](std::uint32_t key) { take_key(key); };
}

TerminalDialogScreen::~TerminalDialogScreen() {
    close_all();
    screen_.stop();
}

void TerminalDialogScreen::start(DialogModel& model) {
    // Set before the early return, so that keys go to the model passed last even when the screen
    // is already running.
    model_ = &model;
    if (screen_.started()) return;
    screen_.start();
    drawn_for_ = screen_.size();
}

void TerminalDialogScreen::close() {
    close_all();
    screen_.stop();
}

void TerminalDialogScreen::take_key(std::uint32_t key) {
    const KeyMeaning meaning = meaning_of(key);
    // Keys that come before the first start have no model and are not fed.
    if (meaning.key && model_ != nullptr) model_->feed(*meaning.key);
    if (meaning.own == TerminalKey::redraw) {
        // The size is read again before the redraw, so that the windows are laid out for the
        // terminal as it is now.
        screen_.read_size_again();
        screen_.redraw_all();
    }
    if (meaning.own == TerminalKey::suspend) screen_.stop_for_shell();
}

void TerminalDialogScreen::draw(DialogModel& model) {
    start(model);
    if (screen_.suspended()) screen_.resume();
    const ScreenSize size = screen_.size();
    // Read before the shortcut below, so that a requested redraw happens even with the same
    // revision and size.
    const bool whole = screen_.take_redraw_request();
    const bool resized = !(size == drawn_for_);
    if (!whole && !resized && model.revision() == drawn_revision_) {
        make_top_modal(model);  // when it had to wait for a key to be read whole
        screen_.update();  // what the toolkit drew itself; nothing of the windows changed
        return;
    }
    const auto& windows = model.windows();
    for (auto it = views_.begin(); it != views_.end();) {
        if (std::find(windows.begin(), windows.end(), it->first) == windows.end()) {
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Handle h : windows) {
        // For a new window this puts an empty pointer in the map, and that is what tells the code
        // below to build its view.
        auto& view = views_[h];
        if (!view) {
            // Each handle in windows() must be one that find knows, as the result is used without
            // a test. The title bar is settled here once, for the life of the view.
            const bool title_bar = model.find(h)->window_part.frame != FrameKind::no_caption;
            view = std::make_unique<WindowView>(screen_.root(), h, title_bar,
                                                [&model](const UserInput& input) { model.feed(input); });
        }
        // A changed size or a redraw request reaches each view as a flag, since the model's
        // revision may be unchanged then.
        view->update(model, size, h == model.top_window(), whole || resized);
    }
    if (resized) screen_.root().redraw();
    make_top_modal(model);
    const auto top = views_.find(model.top_window());
    screen_.place_cursor(top != views_.end() ? top->second->focus_cell(model) : std::nullopt);
    drawn_revision_ = model.revision();
    drawn_for_ = size;
    screen_.update();
}

void TerminalDialogScreen::make_top_modal(const DialogModel& model) {
    const Handle top = model.top_window();
    for (auto& [handle, view] : views_) {
        // The other windows give up being modal first, so that at most the top one holds it
        // afterwards.
        if (handle != top && view->frame().isModal()) view->frame().unsetModal();
    }
    const auto at = views_.find(top);
    // modal_ is left as it was, so a later draw tries again once the top window is shown.
    if (at == views_.end() || !at->second->shown()) return;
    WindowFrame& frame = at->second->frame();
    if (!frame.isModal()) {
        // Not while the toolkit holds part of a key, which it would throw away: a
        // fast Esc after the key that opened this window would be lost. A later
        // draw, once the key is read, makes the window modal.
        if (screen_.holds_part_of_key()) return;
        frame.setModal(true);
    }
    // Activates the window just when the top one changes; otherwise each draw would activate it
    // again.
    if (modal_ != top) frame.activateDialog();
    modal_ = top;
}

void TerminalDialogScreen::close_all() {
    views_.clear();
    // Forgets the last modal window, so that a window opened later is activated even if it has the
    // same handle.
    modal_ = 0;
}

void TerminalDialogScreen::finish(int status, std::string_view reason) {
    close_all();
    // The screen is stopped before the reason is written, so that the message does not land in the
    // full-screen display.
    screen_.stop();
    if (status != 0 && !reason.empty()) std::cerr << "teeward: " << reason << "\n";
}

}  // namespace teeward::dialogs::terminal
