/*
 * Keeps the dialogs in a model and mirrors that model in native windows. The calls that create,
 * fill and read controls go to the model; show_model makes, updates and closes the native windows
 * to match it, and records the revision shown so that later calls can tell whether anything has
 * changed. Input takes the opposite path: pump dispatches the messages, the windows feed what they
 * get to the model, and poll_event or message_box takes the outcome from there. connect must come
 * before anything can appear, as it makes the fonts and registers the window class.
 */
#include "dialogs/windows/windows_dialog_service.hpp"

#include <windows.h>

#include <commctrl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>

#include "dialogs/chart_text.hpp"

namespace teeward::dialogs::windows {
namespace {

// How long an empty poll waits for the user before it returns nothing.
constexpr DWORD poll_wait_milliseconds = 250;
// The speaker kept the program waiting while it sounded (about 0.44 s), so that two
// beeps in a row are heard as two.
constexpr DWORD beep_milliseconds = 440;

// Started from the Start menu or Explorer the program has a console of its own,
// which nobody reads: it goes, and the console prompts are asked in windows.
bool keep_console() {
    // Two entries are enough: the call returns the number of attached processes even when the
    // array is too small. One means that only this program uses the console; zero, a failure such
    // as having no console, goes on to the test below.
    DWORD processes[2];
    if (::GetConsoleProcessList(processes, 2) == 1) {
        ::FreeConsole();
        return false;
    }
    // Both ends must be a terminal: with input or output redirected, prompts are asked in a
    // window.
    return ::_isatty(::_fileno(stdin)) != 0 && ::_isatty(::_fileno(stdout)) != 0;
}

}  // namespace

WindowsDialogService::WindowsDialogService(platform::FileSystem& fs) : fs_(fs), console_(*this) {}

WindowsDialogService::~WindowsDialogService() {
    // The windows were given these fonts, so they must be gone before the fonts are deleted; the
    // members' own destruction would come too late.
    close_all();
    if (fonts_.text != nullptr) ::DeleteObject(fonts_.text);
    if (fonts_.fixed != nullptr) ::DeleteObject(fonts_.fixed);
}

std::int16_t WindowsDialogService::connect(std::string_view, std::int16_t) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    console_.use_console(keep_console());
    // message_font fills in the units that fixed_font scales by, so it goes first.
    fonts_.text = message_font(fonts_.units);
    fonts_.fixed = fixed_font(fonts_.units, fonts_.fixed_line);
    NativeWindow::register_class();
    connected_ = true;
    return 0;
}

void WindowsDialogService::disconnect() {
    close_all();
    connected_ = false;
}

Handle WindowsDialogService::create_window(FrameKind frame, std::string_view caption, int x, int y, int w, int h) {
    return model_.create_window(frame, caption, {x, y, w, h});
}

Handle WindowsDialogService::add_static(Handle window, ControlId id, int x, int y, int w, int h, Align align,
                                        std::string_view text) {
    const Handle handle = model_.add_control(
        window, {.kind = ElementKind::static_text, .id = id, .rect = {x, y, w, h}, .text = text, .align = align});
    // Asked after the text is added, so that it counts too. A window whose texts come before its
    // buttons already appears here, and the buttons follow with the next show_model.
    show_if_only_text(window);
    return handle;
}

Handle WindowsDialogService::add_button(Handle window, ControlId id, int x, int y, int w, int h, bool is_default,
                                        std::string_view caption) {
    return model_.add_control(window, {.kind = ElementKind::button, .id = id, .rect = {x, y, w, h},
                                       .text = caption, .is_default = is_default});
}

Handle WindowsDialogService::add_edit(Handle window, ControlId id, int x, int y, int w, int h) {
    return model_.add_control(window, {.kind = ElementKind::edit, .id = id, .rect = {x, y, w, h}});
}

Handle WindowsDialogService::add_list(Handle window, ControlId id, int x, int y, int w, int h, bool sorted) {
    return model_.add_control(window,
                              {.kind = ElementKind::list, .id = id, .rect = {x, y, w, h}, .sorted = sorted});
}

Handle WindowsDialogService::add_combo(Handle window, ControlId id, int x, int y, int w, int h) {
    return model_.add_control(window, {.kind = ElementKind::combo, .id = id, .rect = {x, y, w, h}});
}

Handle WindowsDialogService::add_text_view(Handle window, ControlId id, int x, int y, int w, int h,
                                           std::string_view text) {
    return model_.add_control(window, {.kind = ElementKind::text_view, .id = id, .rect = {x, y, w, h}, .text = text});
}

Handle WindowsDialogService::add_chart(Handle window, ControlId id, int x, int y, int w, int h,
                                       const std::vector<ChartPoint>& points) {
    return model_.add_control(window, {.kind = ElementKind::chart,
                                       .id = id,
                                       .rect = {x, y, w, h},
                                       .text = chart_text(points),  // drawn as its text
                                       .points = points});
}

void WindowsDialogService::add_list_entry(Handle list, std::string_view text) { model_.add_entry(list, text); }
void WindowsDialogService::add_combo_entry(Handle combo, std::string_view text) { model_.add_entry(combo, text); }

void WindowsDialogService::fill_combo(Handle combo, std::string_view pattern) {
    if (model_.find(combo) == nullptr) return;
    for (const std::string& name : fs_.list(pattern)) model_.add_entry(combo, name);
}

int WindowsDialogService::count_combo(Handle combo) { return model_.entry_count(combo); }
std::string WindowsDialogService::read_combo_entry(Handle combo, int index) { return model_.entry(combo, index); }
std::string WindowsDialogService::read_list_entry(Handle list, int index) { return model_.entry(list, index); }
void WindowsDialogService::clear_combo(Handle combo) { model_.clear_entries(combo); }
void WindowsDialogService::select_combo(Handle combo, int index) { model_.select_entry(combo, index); }
void WindowsDialogService::select_list(Handle list, int index) { model_.select_entry(list, index); }
int WindowsDialogService::list_selection(Handle list) { return model_.selection(list); }

void WindowsDialogService::set_text(Handle control, std::string_view text) {
    model_.set_text(control, text);
    if (const Element* e = model_.find(control)) show_if_only_text(e->window);
}

std::string WindowsDialogService::get_text(Handle control) { return model_.text(control); }

std::optional<char32_t> WindowsDialogService::character_without_byte(Handle control) {
    return model_.character_without_byte(control);
}

void WindowsDialogService::select_edit_text(Handle edit, int first, int last) { model_.select_text(edit, first, last); }
void WindowsDialogService::set_focus(Handle control) { model_.set_focus(control); }

void WindowsDialogService::show_if_only_text(Handle window) {
    const Element* w = model_.find(window);
    if (w == nullptr) return;
    // One control of another kind is enough to leave the window to the next poll or message box.
    const bool only_text = std::all_of(w->frame.controls.begin(), w->frame.controls.end(), [&](Handle h) {
        return model_.find(h)->kind == ElementKind::static_text;
    });
    // Texts are drawn at once: a notice stays up over work that polls for nothing.
    if (only_text) {
        show_model();
        pump(0);
    }
}

void WindowsDialogService::show_model() {
    // Until connect there are no fonts and no window class; the revision stays unrecorded, so a
    // later poll tries again.
    if (!connected_) return;
    const auto& stack = model_.windows();
    const Handle top = model_.top_window();
    HWND below = nullptr;
    for (const Handle h : stack) {
        // A handle seen for the first time gets an empty entry here, which is filled at once with
        // a window made on top of the one before it in the stack.
        auto& window = windows_[h];
        if (!window) {
            window = std::make_unique<NativeWindow>([this](const UserInput& input) { model_.feed(input); }, model_, h,
                                                    below, fonts_);
        }
        below = window->hwnd();
    }
    for (const Handle h : stack) windows_.at(h)->update(model_, h == top);
    // Windows the program destroyed go only now, once the next one is up: keys typed
    // meanwhile reach a window of the program, and so the model.
    std::erase_if(windows_, [&](const auto& entry) { return std::find(stack.begin(), stack.end(), entry.first) == stack.end(); });
    shown_revision_ = model_.revision();
}

void WindowsDialogService::pump(DWORD wait_milliseconds) {
    // MWMO_INPUTAVAILABLE ends the wait also for messages in the queue that an earlier look has
    // already seen; without it such input would lie there until the time ran out.
    if (wait_milliseconds > 0) {
        ::MsgWaitForMultipleObjectsEx(0, nullptr, wait_milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);  // key presses give their characters
        ::DispatchMessageW(&message);
    }
}

// The first pump takes what is already waiting, so a ready event returns without delay; only
// without one does the call wait. Any message ends that wait, so an empty result can come before
// the 250 ms are over.
std::optional<DialogEvent> WindowsDialogService::poll_event() {
    if (model_.revision() != shown_revision_) show_model();
    pump(0);
    auto event = model_.next_event();
    if (!event) {
        pump(poll_wait_milliseconds);
        event = model_.next_event();
    }
    // Input fed to the model may have changed it; the screen follows before the program acts on
    // the event.
    if (model_.revision() != shown_revision_) show_model();
    return event;
}

// An empty poll has already waited for the user; there is nothing else to run.
void WindowsDialogService::yield_time_slice() { ::SwitchToThread(); }

// A destroyed window stays on the screen until the program shows or waits in the
// next one (show_model).
void WindowsDialogService::destroy(Handle handle) { model_.destroy(handle); }

MessageButton WindowsDialogService::message_box(std::string_view text, std::string_view caption, MessageStyle style) {
    model_.open_message_box(text, caption, style);
    show_model();
    while (!model_.message_answer()) {
        // Called for what it does to the model; the event itself is dropped. The answer is tested
        // again before pumping, so that one found here does not wait up to 250 ms more.
        model_.next_event();
        if (model_.message_answer()) break;
        pump(poll_wait_milliseconds);
        if (model_.revision() != shown_revision_) show_model();
    }
    // Copied out before the box is closed in the model.
    const MessageButton pressed = *model_.message_answer();
    model_.close_message_box();
    show_model();
    return pressed;
}

void WindowsDialogService::beep() {
    ::MessageBeep(MB_OK);
    // MessageBeep returns before the sound is over, so the time is waited out here. A message ends
    // a wait early, and the loop then waits for the rest: a key after 100 ms leaves 340. As now is
    // below end, the unsigned difference cannot wrap.
    const ULONGLONG end = ::GetTickCount64() + beep_milliseconds;
    for (ULONGLONG now = ::GetTickCount64(); now < end; now = ::GetTickCount64()) {
        pump(static_cast<DWORD>(end - now));
    }
}

void WindowsDialogService::finish(int, std::string_view) { close_all(); }

void WindowsDialogService::close_all() { windows_.clear(); }

}  // namespace teeward::dialogs::windows
