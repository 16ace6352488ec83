/*
 * Pairs a dialog model, which holds the windows, controls and pending events, with one on-screen
 * view per window. Calls that build, change or read controls go to the model and put nothing on
 * the screen. draw() later compares the model's revision, the terminal size and any redraw request
 * with what was last drawn, and makes, updates or drops views to match. Input runs the other way:
 * take_key() and the views' callbacks feed the model, and poll_event() or message_box() takes the
 * outcome from it. Views hang from the screen's root widget, so they are made after the screen
 * starts and dropped before it stops.
 */
#include "dialogs/chart_text.hpp"
#include "dialogs/terminal/terminal_dialog_service.hpp"

#include <algorithm>
#include <iostream>

#include <final/final.h>

#include "dialogs/terminal/terminal_keys.hpp"
#include "dialogs/terminal/window_frame.hpp"
#include "dialogs/terminal/window_view.hpp"

namespace teeward::dialogs::terminal {
namespace {

// The longest one wait for input lasts before poll_event returns empty-handed.
constexpr int wait_ms = 100;

}  // namespace

TerminalDialogService::TerminalDialogService(platform::FileSystem& fs, const char* program)
    : fs_(fs), screen_(program), console_(screen_) {
    // Keys arrive here from inside screen_.handle_input(), while the toolkit's loop runs. The
    // callback holds this object's address, so the object must stay where it is.
    screen_.on_key = [this](std::uint32_t key) { take_key(key); };
}

TerminalDialogService::~TerminalDialogService() {
    // The views go first: stop() destroys the root widget they were built on. After disconnect()
    // or finish() both calls find nothing left to do.
    close_all();
    screen_.stop();
}

std::int16_t TerminalDialogService::connect(std::string_view, std::int16_t) {
    start();
    return 0;
}

void TerminalDialogService::start() {
    // Several entry points call this, so whichever comes first takes over the terminal and the
    // later calls return here.
    if (screen_.started()) return;
    screen_.start();
    // With the present size recorded, the first draw does not count as a resize.
    drawn_for_ = screen_.size();
}

void TerminalDialogService::disconnect() {
    close_all();
    screen_.stop();
}

Handle TerminalDialogService::create_window(FrameKind frame, std::string_view caption, int x, int y, int w,
                                            int h) {
    // A window may be made without connect() before it; the screen is started here then.
    start();
    return model_.create_window(frame, caption, {x, y, w, h});
}

Handle TerminalDialogService::add_static(Handle window, ControlId id, int x, int y, int w, int h, Align align,
                                         std::string_view text) {
    return model_.add_control(
        window, {.kind = ElementKind::static_text, .id = id, .rect = {x, y, w, h}, .text = text, .align = align});
}

Handle TerminalDialogService::add_button(Handle window, ControlId id, int x, int y, int w, int h, bool is_default,
                                         std::string_view caption) {
    return model_.add_control(window, {.kind = ElementKind::button, .id = id, .rect = {x, y, w, h},
                                       .text = caption, .is_default = is_default});
}

Handle TerminalDialogService::add_edit(Handle window, ControlId id, int x, int y, int w, int h) {
    return model_.add_control(window, {.kind = ElementKind::edit, .id = id, .rect = {x, y, w, h}});
}

Handle TerminalDialogService::add_list(Handle window, ControlId id, int x, int y, int w, int h, bool sorted) {
    return model_.add_control(window,
                              {.kind = ElementKind::list, .id = id, .rect = {x, y, w, h}, .sorted = sorted});
}

Handle TerminalDialogService::add_text_view(Handle window, ControlId id, int x, int y, int w, int h,
                                      std::string_view text) {
    return model_.add_control(window, {.kind = ElementKind::text_view, .id = id, .rect = {x, y, w, h}, .text = text});
}

Handle TerminalDialogService::add_chart(Handle window, ControlId id, int x, int y, int w, int h,
                                  const std::vector<ChartPoint>& points) {
    return model_.add_control(window, {.kind = ElementKind::chart,
                                           .id = id,
                                           .rect = {x, y, w, h},
                                           .text = chart_text(points),  // shown where braille is not
                                           .points = points});
}

Handle TerminalDialogService::add_combo(Handle window, ControlId id, int x, int y, int w, int h) {
    return model_.add_control(window, {.kind = ElementKind::combo, .id = id, .rect = {x, y, w, h}});
}

void TerminalDialogService::add_list_entry(Handle list, std::string_view text) { model_.add_entry(list, text); }
void TerminalDialogService::add_combo_entry(Handle combo, std::string_view text) { model_.add_entry(combo, text); }

void TerminalDialogService::fill_combo(Handle combo, std::string_view pattern) {
    // An unknown handle returns before the file system is asked for the list. Names are added
    // after the entries already there; clearing them is up to the caller.
    if (model_.find(combo) == nullptr) return;
    for (const auto& name : fs_.list(pattern)) model_.add_entry(combo, name);
}

int TerminalDialogService::count_combo(Handle combo) { return model_.entry_count(combo); }
std::string TerminalDialogService::read_combo_entry(Handle combo, int index) { return model_.entry(combo, index); }
std::string TerminalDialogService::read_list_entry(Handle list, int index) { return model_.entry(list, index); }
void TerminalDialogService::clear_combo(Handle combo) { model_.clear_entries(combo); }
void TerminalDialogService::select_combo(Handle combo, int index) { model_.select_entry(combo, index); }
void TerminalDialogService::select_list(Handle list, int index) { model_.select_entry(list, index); }
int TerminalDialogService::list_selection(Handle list) { return model_.selection(list); }

void TerminalDialogService::set_text(Handle handle, std::string_view text) { model_.set_text(handle, text); }

std::string TerminalDialogService::get_text(Handle handle) { return model_.text(handle); }

std::optional<char32_t> TerminalDialogService::character_without_byte(Handle handle) {
    return model_.character_without_byte(handle);
}

void TerminalDialogService::select_edit_text(Handle edit, int first, int last) {
    model_.select_text(edit, first, last);
}

void TerminalDialogService::set_focus(Handle handle) { model_.set_focus(handle); }

void TerminalDialogService::take_key(std::uint32_t key) {
    const KeyMeaning meaning = meaning_of(key);
    if (meaning.key) model_.feed(*meaning.key);
    if (meaning.own == TerminalKey::redraw) {
        // The size is announced again by a signal and taken at the toolkit's next round.
        // redraw_all() also leaves a redraw request, which makes the next draw() update every
        // window.
        screen_.read_size_again();
        screen_.redraw_all();
    }
    // Returns once the program has been continued. The full screen is taken again after the
    // current input round, in handle_input().
    if (meaning.own == TerminalKey::suspend) screen_.stop_for_shell();
}

void TerminalDialogService::draw() {
    if (!screen_.started()) return;
    // Must come before the redraw request is read: resuming sets that request, and this same draw
    // then repaints the windows.
    if (screen_.suspended()) screen_.resume();
    const ScreenSize size = screen_.size();
    // Reading the request clears it, so it is taken once per draw and kept for the tests below.
    const bool whole = screen_.take_redraw_request();
    const bool resized = !(size == drawn_for_);
    if (!whole && !resized && model_.revision() == drawn_revision_) {
        make_top_modal();  // when it had to wait for a key to be read whole
        screen_.update();  // what the toolkit drew itself; nothing of the windows changed
        return;
    }
    const auto& windows = model_.windows();
    // Views whose window has left the model are dropped before the rest are updated. erase() hands
    // back the next position, so the loop steps forward only when nothing was erased.
    for (auto it = views_.begin(); it != views_.end();) {
        if (std::find(windows.begin(), windows.end(), it->first) == windows.end()) {
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Handle h : windows) {
        // A handle seen for the first time gets an empty slot here, which is filled just below.
        auto& view = views_[h];
        if (!view) {
            const bool title_bar = model_.find(h)->frame.frame != FrameKind::no_caption;
            view = std::make_unique<WindowView>(screen_.root(), h, title_bar,
                                                [this](const UserInput& input) { model_.feed(input); });
        }
        view->update(model_, size, h == model_.top_window(), whole || resized);
    }
    if (resized) screen_.root().redraw();
    make_top_modal();
    const auto top = views_.find(model_.top_window());
    // Set before update(), which writes the cursor along with the cells. Without a view for the
    // top window, or a focus cell in it, the cursor stays hidden.
    screen_.place_cursor(top != views_.end() ? top->second->focus_cell(model_) : std::nullopt);
    drawn_revision_ = model_.revision();
    drawn_for_ = size;
    screen_.update();
}

void TerminalDialogService::make_top_modal() {
    const Handle top = model_.top_window();
    for (auto& [handle, view] : views_) {
        // Any other window gives up being modal before the top one takes it. If a second window
        // opens over the first, the first is released here, and made modal again once it is back
        // on top.
        if (handle != top && view->frame().isModal()) view->frame().unsetModal();
    }
    const auto at = views_.find(top);
    if (at == views_.end() || !at->second->shown()) return;
    WindowFrame& frame = at->second->frame();
    if (!frame.isModal()) {
        // Not while the toolkit holds part of a key, which it would throw away: a
        // fast Esc after the key that opened this window would be lost. A later
        // draw, once the key is read, makes the window modal.
        if (screen_.holds_part_of_key()) return;
        frame.setModal(true);
    }
    // modal_ remembers the window last activated, so repeated draws with the same top window do
    // not activate it again.
    if (modal_ != top) frame.activateDialog();
    modal_ = top;
}

std::optional<DialogEvent> TerminalDialogService::poll_event() {
    start();
    draw();
    // An event already waiting is returned without a wait. Otherwise one round of input is
    // handled, for at most about 100 ms of waiting, and the model is asked once more; the result
    // may still be empty.
    auto event = model_.next_event();
    if (!event) {
        screen_.handle_input(wait_ms);
        event = model_.next_event();
    }
    // Shows what the input or the taking of the event changed, before the caller acts on it.
    draw();
    return event;
}

// poll_event already waits for input when there is none. The program yields once a
// notice it works under is made (please_wait): what changed is drawn now.
void TerminalDialogService::yield_time_slice() { draw(); }

// The view stays until the next draw(), which finds the handle gone from the model.
void TerminalDialogService::destroy(Handle handle) { model_.destroy(handle); }

MessageButton TerminalDialogService::message_box(std::string_view text, std::string_view caption,
                                                 MessageStyle message_style) {
    start();
    model_.open_message_box(text, caption, message_style);
    draw();
    while (!model_.message_answer()) {
        // Called to let the model work through its input; an event it returns is dropped while the
        // box is open.
        model_.next_event();
        // The answer may have come from the call just above; leaving here saves another wait for
        // input.
        if (model_.message_answer()) break;
        screen_.handle_input(wait_ms);
        draw();
    }
    // Copied out before the box is closed, since the answer belongs to the open box.
    const MessageButton pressed = *model_.message_answer();
    model_.close_message_box();
    draw();
    return pressed;
}

void TerminalDialogService::beep() { screen_.beep(); }

void TerminalDialogService::close_all() {
    views_.clear();
    // Zero stands for no window, so the next top window is activated afresh. The model keeps its
    // windows.
    modal_ = 0;
}

void TerminalDialogService::finish(int status, std::string_view reason) {
    close_all();
    // The full screen is left before the reason is written, so that the line lands on the normal
    // screen and remains readable. Status 0 or an empty reason prints nothing.
    screen_.stop();
    if (status != 0 && !reason.empty()) std::cerr << "teeward: " << reason << "\n";
}

}  // namespace teeward::dialogs::terminal
