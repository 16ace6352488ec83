#include "dialogs/desktop/desktop_dialog_screen.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/x.H>

#include "dialogs/desktop/bell.hpp"
#include "dialogs/desktop/display_connection.hpp"
#include "dialogs/desktop/display_text.hpp"
#include "dialogs/desktop/event_filter.hpp"
#include "dialogs/desktop/window_icon.hpp"

namespace teeward::dialogs::desktop {
namespace {

// The program's layout is drawn for a dialog font of about this size.
constexpr int font_size = 12;
// How long an empty poll waits for the user before it returns nothing.
constexpr double poll_wait_seconds = 0.25;

}  // namespace

DesktopDialogScreen::DesktopDialogScreen(const char* program)
    : program_(program), terminal_(isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1) {}

DesktopDialogScreen::~DesktopDialogScreen() { close_all(); }

bool DesktopDialogScreen::open(DialogModel& model) {
    model_ = &model;
    // The toolkit ends the process when it cannot open the display itself, so
    // it is handed one already open.
    Display* display = open_display();
    if (!display) {
        std::cerr << "teeward: no display can be opened for the desktop\n";
        return false;
    }
    FL_NORMAL_SIZE = font_size;
    fl_message_font(FL_HELVETICA, font_size);
    Fl_Window::default_xclass("teeward");
    fl_open_display(display);
    install_event_filter([this](const KeyStroke& press) { feed_key(press); });
    use_program_icon(program_);
    connected_ = true;
    return true;
}

void DesktopDialogScreen::close() {
    close_all();
    connected_ = false;
}

void DesktopDialogScreen::feed_key(const KeyStroke& press) {
    if (model_ == nullptr) return;
    if (press.ctrl && !press.alt) {
        switch (press.key) {
            case 'c': copy_selection(); return;
            case 'x':
                copy_selection();
                model_->feed(Key::named(KeyName::cut));
                return;
            case 'v':
                // The clipboard's text comes to the window as a paste (dialog_window.cpp).
                if (Fl_Widget* focus = Fl::focus(); focus != nullptr && focus->top_window() != nullptr) {
                    Fl::paste(*focus->top_window(), 1);
                }
                return;
            default: break;
        }
    }
    for (const Key& key : model_keys(press)) model_->feed(key);
}

// The selection of the field with the focus, as the clipboard's text.
void DesktopDialogScreen::copy_selection() {
    const Element* field = model_ != nullptr ? model_->find(model_->focus(model_->top_window())) : nullptr;
    if (field == nullptr || !field->has_field() || !field->field.has_selection()) return;
    const std::string utf8 = field_utf8(field->field.selected());
    Fl::copy(utf8.data(), static_cast<int>(utf8.size()), 1);
}

void DesktopDialogScreen::draw(DialogModel& model) {
    model_ = &model;
    if (!connected_ || model.revision() == shown_revision_) return;
    const auto& stack = model.windows();
    const Handle top = model.top_window();
    const Fl_Window* below = nullptr;
    for (const Handle h : stack) {
        auto& window = windows_[h];
        if (window == nullptr) {
            Fl_Group::current(nullptr);
            window = new DialogWindow([&model](const UserInput& input) { model.feed(input); }, model, h, below);
        }
        window->update(model, h == top);
        window->present();
        below = window;
    }
    // Windows the program destroyed go only now, once the next one is up: keys typed
    // meanwhile reach a window of the program, and so the model, instead of being
    // sent to a window that is no longer there.
    for (auto it = windows_.begin(); it != windows_.end();) {
        if (std::find(stack.begin(), stack.end(), it->first) == stack.end()) {
            it->second->hide();
            delete it->second;  // with its controls
            it = windows_.erase(it);
        } else {
            ++it;
        }
    }
    if (top != top_ && windows_.contains(top)) {
        windows_.at(top)->bring_forward(model);
        windows_.at(top)->update(model, true);
    }
    top_ = top;
    shown_revision_ = model.revision();
    Fl::flush();
}

void DesktopDialogScreen::wait_for_input(DialogModel& model) {
    model_ = &model;
    Fl::wait(poll_wait_seconds);
}

void DesktopDialogScreen::beep() {
    if (!connected_) {
        // Without a display the terminal's bell is the nearest thing.
        if (isatty(STDERR_FILENO) == 1) std::cerr << '\a' << std::flush;
        return;
    }
    // The speaker kept the program waiting while it sounded, so that two beeps
    // in a row are heard as two.
    const auto end = std::chrono::steady_clock::now() + ring_bell();
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        Fl::wait(std::chrono::duration<double>(end - now).count());
    }
}

void DesktopDialogScreen::finish(int, std::string_view) { close_all(); }

void DesktopDialogScreen::close_all() {
    for (auto& [handle, window] : windows_) {
        window->hide();
        delete window;
    }
    windows_.clear();
    top_ = 0;
    if (connected_) Fl::flush();
}

}  // namespace teeward::dialogs::desktop
