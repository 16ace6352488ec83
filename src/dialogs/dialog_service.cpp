/*
 * Turns each operation into a change of the one model_ and reports it to the observer, if there is
 * one. The screen takes no part in making windows or controls: it reads the model when it is
 * drawn, which happens in poll_event, message_box and show_now. A window the program builds is
 * therefore not seen until one of these runs. Input comes back the same way, from the screen into
 * the model and out through next_event.
 */
#include "dialogs/dialog_service.hpp"

#include "dialogs/chart_text.hpp"

namespace teeward::dialogs {

// The input box console is handed this service while it is still being built. That works because
// its constructor only stores the reference. The file system is held by reference too, so it must
// outlive the service.
DialogService::DialogService(std::unique_ptr<Screen> screen, platform::FileSystem& fs,
                             std::unique_ptr<DialogObserver> observer)
    : screen_(std::move(screen)), fs_(fs), observer_(std::move(observer)), input_box_console_(*this) {}

DialogService::~DialogService() = default;

// The name and the mode go to the observer alone; opening does not depend on them. A screen that
// fails to open gives 1, which is above 0 and so not ready, and the attempt is still reported.
std::int16_t DialogService::connect(std::string_view name, std::int16_t mode) {
    const bool opened = screen_->open(model_);
    if (observer_) observer_->connected(name, mode);
    return opened ? 0 : 1;
}

void DialogService::disconnect() {
    screen_->close();
    if (observer_) observer_->disconnected();
}

Handle DialogService::create_window(FrameKind frame, std::string_view caption, int x, int y, int w, int h) {
    const Handle window = model_.create_window(frame, caption, {x, y, w, h});
    // Reported after the model's call, because the handle it reports comes from there.
    if (observer_) observer_->window_created(window, frame, caption, {x, y, w, h});
    return window;
}

// The add functions for the single kinds of control all end here, so each control is reported
// once, with the same spec the model got.
Handle DialogService::add_control(Handle window, const ControlSpec& spec) {
    const Handle control = model_.add_control(window, spec);
    if (observer_) observer_->control_added(control, window, spec);
    return control;
}

Handle DialogService::add_static(Handle window, ControlId id, int x, int y, int w, int h, Align align,
                                 std::string_view text) {
    return add_control(window,
                       {.kind = ElementKind::static_text, .id = id, .rect = {x, y, w, h}, .text = text, .align = align});
}

Handle DialogService::add_button(Handle window, ControlId id, int x, int y, int w, int h, bool is_default,
                                 std::string_view caption) {
    return add_control(window, {.kind = ElementKind::button, .id = id, .rect = {x, y, w, h}, .text = caption,
                                .is_default = is_default});
}

Handle DialogService::add_edit(Handle window, ControlId id, int x, int y, int w, int h) {
    return add_control(window, {.kind = ElementKind::edit, .id = id, .rect = {x, y, w, h}});
}

Handle DialogService::add_list(Handle window, ControlId id, int x, int y, int w, int h, bool sorted) {
    return add_control(window, {.kind = ElementKind::list, .id = id, .rect = {x, y, w, h}, .sorted = sorted});
}

Handle DialogService::add_combo(Handle window, ControlId id, int x, int y, int w, int h) {
    return add_control(window, {.kind = ElementKind::combo, .id = id, .rect = {x, y, w, h}});
}

Handle DialogService::add_text_view(Handle window, ControlId id, int x, int y, int w, int h, std::string_view text) {
    return add_control(window, {.kind = ElementKind::text_view, .id = id, .rect = {x, y, w, h}, .text = text});
}

Handle DialogService::add_chart(Handle window, ControlId id, int x, int y, int w, int h,
                                const std::vector<ChartPoint>& points, const ChartLine& second_line) {
    const std::string text = chart_text(points, second_line);  // shown where a screen draws no lines
    return add_control(window, {.kind = ElementKind::chart, .id = id, .rect = {x, y, w, h}, .text = text,
                                .points = points, .second_line = second_line});
}

void DialogService::add_entry(Handle control, std::string_view text) {
    if (observer_) observer_->entry_added(control, text);
    model_.add_entry(control, text);
}

void DialogService::fill_combo(Handle combo, std::string_view pattern) {
    const std::vector<std::string> names = fs_.list(pattern);
    // Goes to the model directly and not through add_entry, so that the observer gets one filled
    // call with the whole list in place of an entry_added for each name.
    for (const auto& name : names) model_.add_entry(combo, name);
    if (observer_) observer_->filled(combo, pattern, names);
}

void DialogService::clear_combo(Handle combo) {
    if (observer_) observer_->cleared(combo);
    model_.clear_entries(combo);
}

void DialogService::select(Handle control, int index) {
    if (observer_) observer_->entry_selected(control, index);
    model_.select_entry(control, index);
}

void DialogService::set_text(Handle control, std::string_view text) {
    if (observer_) observer_->text_set(control, text);
    model_.set_text(control, text);
}

void DialogService::select_edit_text(Handle edit, int first, int last) {
    if (observer_) observer_->text_selected(edit, first, last);
    model_.select_text(edit, first, last);
}

void DialogService::set_focus(Handle control) {
    if (observer_) observer_->focus_set(control);
    model_.set_focus(control);
}

// What was typed ahead comes first; only then does the screen wait for more.
std::optional<DialogEvent> DialogService::poll_event() {
    // Shows what the program changed since the last poll before the user is waited for.
    screen_->draw(model_);
    auto event = model_.next_event();
    // Waits once at most. If that brings no event either, the caller gets nullopt and has control
    // again.
    if (!event) {
        screen_->wait_for_input(model_);
        event = model_.next_event();
    }
    // Input can change the model without making an event, as a letter typed into an edit field
    // does; this draw shows it.
    screen_->draw(model_);
    return event;
}

// A destroyed window stays on a screen until the program shows or waits in the
// next one, so that keys typed meanwhile reach a window of the program.
void DialogService::destroy(Handle handle) {
    if (observer_) observer_->destroyed(handle);
    model_.destroy(handle);
}

// Keys typed ahead answer it first.
MessageButton DialogService::message_box(std::string_view text, std::string_view caption, MessageStyle style) {
    model_.open_message_box(text, caption, style);
    screen_->draw(model_);
    for (;;) {
        // The result is not used: a button pressed in a message box sets the box's answer and
        // queues no event (DialogModel::press). Looking for the answer before waiting lets a key
        // typed ahead close the box at once.
        model_.next_event();
        if (model_.message_answer()) break;
        screen_->wait_for_input(model_);
        screen_->draw(model_);
    }
    // Taken before the box is closed, since the answer is kept with the box's window.
    const MessageButton pressed = *model_.message_answer();
    model_.close_message_box();
    // Takes the box off the screen even if the program now works on without polling.
    screen_->draw(model_);
    if (observer_) observer_->message_answered(text, caption, style, pressed);
    return pressed;
}

void DialogService::beep() {
    if (observer_) observer_->beeped();
    screen_->beep();
}

// A screen without a console of its own returns null. The console returned stays owned by the
// screen or by this service.
platform::Console& DialogService::console() {
    if (platform::Console* own = screen_->console()) return *own;
    return input_box_console_;
}

}  // namespace teeward::dialogs
