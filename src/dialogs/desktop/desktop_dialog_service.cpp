#include "dialogs/desktop/desktop_dialog_service.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>
#include <thread>
#include <utility>

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/x.H>

#include "dialogs/desktop/bell.hpp"
#include "dialogs/desktop/combo_box.hpp"
#include "dialogs/desktop/display_connection.hpp"
#include "dialogs/desktop/edit_field.hpp"
#include "dialogs/desktop/event_filter.hpp"
#include "dialogs/desktop/input_focus.hpp"
#include "dialogs/desktop/list_box.hpp"
#include "dialogs/desktop/message_box.hpp"
#include "dialogs/desktop/push_button.hpp"
#include "dialogs/desktop/static_text.hpp"
#include "dialogs/desktop/window_icon.hpp"
#include "platform/io_error.hpp"

namespace teeward::dialogs::desktop {
namespace {

// The program's layout is drawn for a dialog font of about this size.
constexpr int font_size = 12;
// How long an empty poll waits for the user before it returns nothing.
constexpr double poll_wait_seconds = 0.25;

// New widgets belong to no group until attached.
template <class Widget, class... Args>
Widget* make(Args&&... args) {
    Fl_Group::current(nullptr);
    return new Widget(std::forward<Args>(args)...);
}

}  // namespace

DesktopDialogService::DesktopDialogService(platform::FileSystem& fs, const char* program)
    : fs_(fs), program_(program), console_(*this) {}

DesktopDialogService::~DesktopDialogService() { close_all(); }

std::int16_t DesktopDialogService::connect(std::string_view, std::int16_t) {
    // The toolkit ends the process when it cannot open the display itself, so
    // it is handed one already open.
    Display* display = open_display();
    if (!display) {
        std::cerr << "teeward: no display can be opened for the desktop\n";
        return 1;
    }
    FL_NORMAL_SIZE = font_size;
    fl_message_font(FL_HELVETICA, font_size);
    Fl_Window::default_xclass("teeward");
    fl_open_display(display);
    install_event_filter();
    use_program_icon(program_);
    connected_ = true;
    return 0;
}

void DesktopDialogService::disconnect() {
    close_all();
    connected_ = false;
}

Handle DesktopDialogService::allocate() {
    // Handles are 16-bit: a destroyed one is used again once the others are taken.
    constexpr int last = std::numeric_limits<Handle>::max();
    for (int tries = 0; tries < last; ++tries) {
        const Handle handle = next_handle_;
        next_handle_ = static_cast<Handle>(next_handle_ == last ? 1 : next_handle_ + 1);
        if (!items_.contains(handle)) return handle;
    }
    throw platform::IoError(platform::code::out_of_memory, "");
}

Handle DesktopDialogService::attach(Handle window, Handle handle, Control* control) {
    DialogWindow* parent = find_window(window);
    parent->add(control->widget());
    control->widget().redraw();
    items_[handle] = {control, window};
    return handle;
}

Control* DesktopDialogService::find(Handle handle) {
    const auto it = items_.find(handle);
    return it == items_.end() ? nullptr : it->second.control;
}

DialogWindow* DesktopDialogService::find_window(Handle handle) {
    const auto it = items_.find(handle);
    if (it == items_.end() || it->second.window != handle) return nullptr;
    return static_cast<DialogWindow*>(it->second.control);
}

Handle DesktopDialogService::create_window(FrameKind frame, std::string_view caption, int x, int y,
                                           int w, int h) {
    const Handle handle = allocate();
    auto* window = make<DialogWindow>(frame, x, y, w, h, caption);
    items_[handle] = {window, handle};
    windows_.push_back(handle);
    window->present();
    return handle;
}

Handle DesktopDialogService::add_static(Handle window, ControlId, int x, int y, int w, int h,
                                        Align align, std::string_view text) {
    if (!find_window(window)) return 0;
    const Handle handle = attach(window, allocate(), make<StaticText>(x, y, w, h, align, text));
    // Texts are drawn at once: a notice stays up over work that polls for nothing.
    Fl::flush();
    return handle;
}

Handle DesktopDialogService::add_button(Handle window, ControlId id, int x, int y, int w, int h,
                                        bool is_default, std::string_view caption) {
    if (!find_window(window)) return 0;
    Control* button = nullptr;
    if (is_default) {
        button = make<DefaultButton>(origin(window, id), x, y, w, h, caption);
    } else {
        button = make<PushButton>(origin(window, id), x, y, w, h, caption);
    }
    return attach(window, allocate(), button);
}

Handle DesktopDialogService::add_edit(Handle window, ControlId id, int x, int y, int w, int h) {
    if (!find_window(window)) return 0;
    return attach(window, allocate(), make<EditField>(origin(window, id), x, y, w, h));
}

Handle DesktopDialogService::add_list(Handle window, ControlId id, int x, int y, int w, int h,
                                      bool sorted) {
    if (!find_window(window)) return 0;
    return attach(window, allocate(), make<ListBox>(origin(window, id), x, y, w, h, sorted));
}

Handle DesktopDialogService::add_combo(Handle window, ControlId id, int x, int y, int w, int h) {
    if (!find_window(window)) return 0;
    return attach(window, allocate(), make<ComboBox>(origin(window, id), x, y, w, h));
}

void DesktopDialogService::add_list_entry(Handle list, std::string_view text) {
    if (auto* entries = find_as<EntryList>(list)) entries->add_entry(text);
}

void DesktopDialogService::add_combo_entry(Handle combo, std::string_view text) {
    add_list_entry(combo, text);
}

void DesktopDialogService::fill_combo(Handle combo, std::string_view pattern, int) {
    auto* entries = find_as<EntryList>(combo);
    if (!entries) return;
    for (const std::string& name : fs_.list(pattern)) entries->add_entry(name);
}

int DesktopDialogService::count_combo(Handle combo) {
    auto* entries = find_as<EntryList>(combo);
    return entries ? entries->count() : 0;
}

std::string DesktopDialogService::read_combo_entry(Handle combo, int index) {
    return read_list_entry(combo, index);
}

std::string DesktopDialogService::read_list_entry(Handle list, int index) {
    auto* entries = find_as<EntryList>(list);
    return entries ? entries->entry(index) : "";
}

void DesktopDialogService::clear_combo(Handle combo) {
    if (auto* entries = find_as<EntryList>(combo)) entries->clear();
}

void DesktopDialogService::select_combo(Handle combo, int index) { select_list(combo, index); }

void DesktopDialogService::select_list(Handle list, int index) {
    if (auto* entries = find_as<EntryList>(list)) entries->select(index);
}

int DesktopDialogService::list_selection(Handle list) {
    auto* entries = find_as<EntryList>(list);
    return entries ? entries->selection() : -1;
}

void DesktopDialogService::set_text(Handle control, std::string_view text) {
    if (Control* target = find(control)) target->set_text(text);
    Fl::flush();
}

std::string DesktopDialogService::get_text(Handle control) {
    Control* target = find(control);
    return target ? target->text() : "";
}

std::optional<char32_t> DesktopDialogService::character_without_byte(Handle control) {
    const auto* text = find_as<EditText>(control);
    return text ? text->character_without_byte() : std::nullopt;
}

void DesktopDialogService::select_edit_text(Handle edit, int first, int last) {
    if (auto* text = find_as<EditText>(edit)) text->select_text(first, last);
}

void DesktopDialogService::set_focus(Handle control) {
    const auto it = items_.find(control);
    if (it == items_.end()) return;
    it->second.control->take_focus();
    find_window(it->second.window)->focus = it->second.control;
}

std::optional<DialogEvent> DesktopDialogService::poll_event() {
    if (events_.empty()) Fl::wait(poll_wait_seconds);
    return events_.pop();
}

void DesktopDialogService::yield_time_slice() {
    // An empty poll has already waited for the user; there is nothing else to run.
    std::this_thread::yield();
}

void DesktopDialogService::destroy(Handle handle) {
    if (find_window(handle)) {
        destroy_window(handle);
    } else if (find(handle)) {
        destroy_control(handle);
    }
    Fl::flush();
}

void DesktopDialogService::destroy_window(Handle handle) {
    DialogWindow* window = find_window(handle);
    const bool was_top = windows_.back() == handle;
    std::erase_if(items_, [handle](const auto& item) { return item.second.window == handle; });
    std::erase(windows_, handle);
    events_.drop_window(handle);
    window->hide();
    delete window;  // with its controls
    if (was_top) bring_top_forward();
}

void DesktopDialogService::destroy_control(Handle handle) {
    const Item item = items_.at(handle);
    items_.erase(handle);
    DialogWindow* window = find_window(item.window);
    if (window->focus == item.control) window->focus = nullptr;
    window->remove(item.control->widget());
    window->redraw();
    delete item.control;
}

void DesktopDialogService::bring_top_forward() {
    if (windows_.empty()) return;
    DialogWindow* top = find_window(windows_.back());
    top->show();  // raises it, and it takes the events again
    if (top->focus) top->focus->take_focus();
    give_input_focus(*top);
}

std::int16_t DesktopDialogService::message_box(std::string_view text, std::string_view caption,
                                               std::int16_t style) {
    Fl::flush();
    const std::int16_t pressed = show_message_box(text, caption, style);
    bring_top_forward();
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
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        Fl::wait(std::chrono::duration<double>(end - now).count());
    }
}

void DesktopDialogService::finish(int, std::string_view) { close_all(); }

void DesktopDialogService::close_all() {
    while (!windows_.empty()) {
        const Handle top = windows_.back();
        windows_.pop_back();
        DialogWindow* window = find_window(top);
        std::erase_if(items_, [top](const auto& item) { return item.second.window == top; });
        window->hide();
        delete window;
    }
    if (connected_) Fl::flush();
}

}  // namespace teeward::dialogs::desktop
