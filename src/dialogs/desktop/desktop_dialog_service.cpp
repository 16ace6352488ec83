#include "dialogs/desktop/desktop_dialog_service.hpp"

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

// console_ receives a reference to this object while it is still being built; its constructor only
// stores it. program is kept as a pointer, so the string must still exist when connect() reads it.
DesktopDialogService::DesktopDialogService(platform::FileSystem& fs, const char* program)
    : fs_(fs), program_(program), console_(*this) {}

DesktopDialogService::~DesktopDialogService() { close_all(); }

// Returns 0 once the display is open and 1 when it cannot be opened; both arguments are ignored.
std::int16_t DesktopDialogService::connect(std::string_view, std::int16_t) {
    // The toolkit ends the process when it cannot open the display itself, so
    // it is handed one already open.
    Display* display = open_display();
    if (!display) {
        std::cerr << "teeward: no display can be opened for the desktop\n";
        return 1;
    }
    // Widgets take the font size, and windows their class, as they are made, so these are set
    // before the first window exists.
    FL_NORMAL_SIZE = font_size;
    fl_message_font(FL_HELVETICA, font_size);
    Fl_Window::default_xclass("teeward");
    fl_open_display(display);
    install_event_filter([this](const KeyStroke& press) { feed_key(press); });
    use_program_icon(program_);
    connected_ = true;
    return 0;
}

// The windows go first, because close_all() flushes the display only while connected_ is still
// true.
void DesktopDialogService::disconnect() {
    close_all();
    connected_ = false;
}

void DesktopDialogService::feed_key(const KeyStroke& press) {
    if (press.ctrl && !press.alt) {
        switch (press.key) {
            case 'c': copy_selection(); return;
            case 'x':
                copy_selection();
                model_.feed(Key::named(KeyName::cut));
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
    for (const Key& key : model_keys(press)) model_.feed(key);
}

// The selection of the field with the focus, as the clipboard's text.
void DesktopDialogService::copy_selection() {
    const Element* field = model_.find(model_.focus(model_.top_window()));
    if (field == nullptr || !field->has_field() || !field->field.has_selection()) return;
    const std::string utf8 = field_utf8(field->field.selected());
    Fl::copy(utf8.data(), static_cast<int>(utf8.size()), 1);
}

Handle DesktopDialogService::create_window(FrameKind frame, std::string_view caption, int x, int y, int w,
                                           int h) {
    return model_.create_window(frame, caption, {x, y, w, h});
}

Handle DesktopDialogService::add_static(Handle window, ControlId id, int x, int y, int w, int h, Align align,
                                        std::string_view text) {
    const Handle handle = model_.add_control(
        window, {.kind = ElementKind::static_text, .id = id, .rect = {x, y, w, h}, .text = text, .align = align});
    // A text is shown as soon as it is added while the window holds nothing else. Once a button or
    // other control has joined it, adding a text draws nothing and the window waits for the next
    // poll.
    show_if_only_text(window);
    return handle;
}

Handle DesktopDialogService::add_button(Handle window, ControlId id, int x, int y, int w, int h, bool is_default,
                                        std::string_view caption) {
    return model_.add_control(window, {.kind = ElementKind::button, .id = id, .rect = {x, y, w, h},
                                       .text = caption, .is_default = is_default});
}

Handle DesktopDialogService::add_edit(Handle window, ControlId id, int x, int y, int w, int h) {
    return model_.add_control(window, {.kind = ElementKind::edit, .id = id, .rect = {x, y, w, h}});
}

Handle DesktopDialogService::add_list(Handle window, ControlId id, int x, int y, int w, int h, bool sorted) {
    return model_.add_control(window,
                              {.kind = ElementKind::list, .id = id, .rect = {x, y, w, h}, .sorted = sorted});
}

Handle DesktopDialogService::add_text_view(Handle window, ControlId id, int x, int y, int w, int h,
                                      std::string_view text) {
    return model_.add_control(window, {.kind = ElementKind::text_view, .id = id, .rect = {x, y, w, h}, .text = text});
}

Handle DesktopDialogService::add_chart(Handle window, ControlId id, int x, int y, int w, int h,
                                  const std::vector<ChartPoint>& points) {
    return model_.add_control(window, {.kind = ElementKind::chart, .id = id, .rect = {x, y, w, h}, .points = points});
}

Handle DesktopDialogService::add_combo(Handle window, ControlId id, int x, int y, int w, int h) {
    return model_.add_control(window, {.kind = ElementKind::combo, .id = id, .rect = {x, y, w, h}});
}

void DesktopDialogService::add_list_entry(Handle list, std::string_view text) { model_.add_entry(list, text); }
void DesktopDialogService::add_combo_entry(Handle combo, std::string_view text) { model_.add_entry(combo, text); }

void DesktopDialogService::fill_combo(Handle combo, std::string_view pattern) {
    // An unknown handle ends here, before the file system is searched.
    if (model_.find(combo) == nullptr) return;
    for (const std::string& name : fs_.list(pattern)) model_.add_entry(combo, name);
}

int DesktopDialogService::count_combo(Handle combo) { return model_.entry_count(combo); }
std::string DesktopDialogService::read_combo_entry(Handle combo, int index) { return model_.entry(combo, index); }
std::string DesktopDialogService::read_list_entry(Handle list, int index) { return model_.entry(list, index); }
void DesktopDialogService::clear_combo(Handle combo) { model_.clear_entries(combo); }
void DesktopDialogService::select_combo(Handle combo, int index) { model_.select_entry(combo, index); }
void DesktopDialogService::select_list(Handle list, int index) { model_.select_entry(list, index); }
int DesktopDialogService::list_selection(Handle list) { return model_.selection(list); }

void DesktopDialogService::set_text(Handle control, std::string_view text) {
    model_.set_text(control, text);
    // A notice whose text is replaced during long work changes on the screen without a poll.
    if (const Element* e = model_.find(control)) show_if_only_text(e->window);
}

std::string DesktopDialogService::get_text(Handle control) { return model_.text(control); }

std::optional<char32_t> DesktopDialogService::character_without_byte(Handle control) {
    return model_.character_without_byte(control);
}

void DesktopDialogService::select_edit_text(Handle edit, int first, int last) {
    model_.select_text(edit, first, last);
}

void DesktopDialogService::set_focus(Handle control) { model_.set_focus(control); }

// Shows the model if the window has no control other than static text. An unknown window is
// ignored, but each handle in its control list must be in the model, since the lookup is used
// without a test.
void DesktopDialogService::show_if_only_text(Handle window) {
    const Element* w = model_.find(window);
    if (w == nullptr) return;
    const bool only_text = std::all_of(w->frame.controls.begin(), w->frame.controls.end(), [&](Handle h) {
        return model_.find(h)->kind == ElementKind::static_text;
    });
    // Texts are drawn at once: a notice stays up over work that polls for nothing.
    if (only_text) show_model();
}

// Walks the model's windows in stack order, making, updating and presenting each, then closes
// those the model no longer has, and last raises a new top window. If the program replaces window
// 5 over window 3 by window 7, then 7 is made with 3 as the one below it, 5 is deleted, and 7 is
// brought forward.
void DesktopDialogService::show_model() {
    if (!connected_) return;
    const auto& stack = model_.windows();
    const Handle top = model_.top_window();
    const Fl_Window* below = nullptr;
    for (const Handle h : stack) {
        // A handle seen for the first time gets a null entry here, which the reference then fills.
        auto& window = windows_[h];
        if (window == nullptr) {
            // Without this the new window could become a child of a group still open for adding.
            Fl_Group::current(nullptr);
            window = new DialogWindow([this](const UserInput& input) { model_.feed(input); }, model_, h, below);
        }
        window->update(model_, h == top);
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
    // The top also changes when the window above is destroyed and an older one is uncovered. With
    // no windows left, top has no entry and nothing is raised.
    if (top != top_ && windows_.contains(top)) {
        windows_.at(top)->bring_forward(model_);
        // Taking the focus lets the toolkit place a field's cursor, so a second update puts the
        // model's state back over it.
        windows_.at(top)->update(model_, true);
    }
    top_ = top;
    shown_revision_ = model_.revision();
    Fl::flush();
}

// Returns an event already waiting without delay. Otherwise it waits up to a quarter of a second,
// less if something happens sooner, and looks once more; the result can still be empty.
std::optional<DialogEvent> DesktopDialogService::poll_event() {
    if (model_.revision() != shown_revision_) show_model();
    auto event = model_.next_event();
    if (!event) {
        Fl::wait(poll_wait_seconds);
        event = model_.next_event();
    }
    // Both next_event() and input taken in during the wait can change the model. Showing it here
    // puts the change on the screen before the program acts on the event.
    if (model_.revision() != shown_revision_) show_model();
    return event;
}

void DesktopDialogService::yield_time_slice() {
    // An empty poll has already waited for the user; there is nothing else to run.
    std::this_thread::yield();
}

// A destroyed window stays on the screen until the program shows or waits in the
// next one (show_model).
void DesktopDialogService::destroy(Handle handle) { model_.destroy(handle); }

// Keeps control until the model has an answer. The loop calls next_event() so that the model works
// through its input, and drops the events it returns.
MessageButton DesktopDialogService::message_box(std::string_view text, std::string_view caption, MessageStyle style) {
    model_.open_message_box(text, caption, style);
    show_model();
    while (!model_.message_answer()) {
        model_.next_event();
        // Tested again before the wait, so that an answer just given is not held up by it.
        if (model_.message_answer()) break;
        Fl::wait(poll_wait_seconds);
        if (model_.revision() != shown_revision_) show_model();
    }
    // Copied out before the box is closed in the model.
    const MessageButton pressed = *model_.message_answer();
    model_.close_message_box();
    show_model();
    return pressed;
}

void DesktopDialogService::beep() {
    if (!connected_) {
        // Without a display the terminal's bell is the nearest thing.
        if (isatty(STDERR_FILENO) == 1) std::cerr << '\a' << std::flush;
        return;
    }
    // The speaker kept the program waiting while it sounded, so that two beeps
    // in a row are heard as two.
    const auto end = std::chrono::steady_clock::now() + ring_bell();
    // The wait ends early when something happens, so the time left is worked out anew each round:
    // with a 200 ms bell and a key after 50 ms, the next wait is for 150 ms.
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        Fl::wait(std::chrono::duration<double>(end - now).count());
    }
}

void DesktopDialogService::finish(int, std::string_view) { close_all(); }

// Drops the windows on the display but leaves the model as it is. Clearing top_ makes the next
// show_model() treat the top window as new and raise it. The destructor comes here too, perhaps
// without a connection, hence the test before flushing.
void DesktopDialogService::close_all() {
    for (auto& [handle, window] : windows_) {
        window->hide();
        delete window;
    }
    windows_.clear();
    top_ = 0;
    if (connected_) Fl::flush();
}

}  // namespace teeward::dialogs::desktop
