#include "dialogs/windows/windows_dialog_screen.hpp"

#include <windows.h>

#include <commctrl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>

namespace teeward::dialogs::windows {
namespace {

// The speaker kept the program waiting while it sounded (about 0.44 s), so that two
// beeps in a row are heard as two.
constexpr DWORD beep_milliseconds = 440;

// Started from the Start menu or Explorer the program has a console of its own,
// which nobody reads: it goes, and the console prompts are asked in windows.
bool keep_console() {
    DWORD processes[2];
    if (::GetConsoleProcessList(processes, 2) == 1) {
        ::FreeConsole();
        return false;
    }
    return ::_isatty(::_fileno(stdin)) != 0 && ::_isatty(::_fileno(stdout)) != 0;
}

}  // namespace

WindowsDialogScreen::~WindowsDialogScreen() {
    close_all();
    if (fonts_.text != nullptr) ::DeleteObject(fonts_.text);
    if (fonts_.fixed != nullptr) ::DeleteObject(fonts_.fixed);
}

bool WindowsDialogScreen::open(DialogModel& model) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    console_ = keep_console();
    fonts_.text = message_font(fonts_.units);
    fonts_.fixed = fixed_font(fonts_.units, fonts_.fixed_line);
    NativeWindow::register_class();
    MainWindow::register_class();
    main_ = std::make_unique<MainWindow>(
        fonts_.units, [&model](const UserInput& input) { model.feed(input); },
        [this](int dx, int dy) {
            for (auto& [handle, window] : windows_) window->move_by(dx, dy);
        });
    connected_ = true;
    return true;
}

void WindowsDialogScreen::draw(DialogModel& model) {
    if (model.revision() != shown_revision_) show_model(model);
    pump(0);
}

void WindowsDialogScreen::show_model(DialogModel& model) {
    if (!connected_) return;
    const auto& stack = model.windows();
    const Handle top = model.top_window();
    HWND below = nullptr;
    for (const Handle h : stack) {
        auto& window = windows_[h];
        if (!window) {
            window = std::make_unique<NativeWindow>([&model](const UserInput& input) { model.feed(input); }, model, h,
                                                    below, main_->hwnd(), fonts_);
        }
        below = window->hwnd();
    }
    for (const Handle h : stack) windows_.at(h)->update(model, h == top);
    // The main window takes the focus while the model shows no window, before the
    // last one goes: the focus never leaves the program.
    main_->take_input(stack.empty());
    // Windows the program destroyed go only now, once the next one is up: keys typed
    // meanwhile reach a window of the program, and so the model.
    std::erase_if(windows_, [&](const auto& entry) { return std::find(stack.begin(), stack.end(), entry.first) == stack.end(); });
    shown_revision_ = model.revision();
}

void WindowsDialogScreen::pump(DWORD wait_milliseconds) {
    if (wait_milliseconds > 0) {
        ::MsgWaitForMultipleObjectsEx(0, nullptr, wait_milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);  // key presses give their characters
        ::DispatchMessageW(&message);
    }
}

void WindowsDialogScreen::beep() {
    ::MessageBeep(MB_OK);
    const ULONGLONG end = ::GetTickCount64() + beep_milliseconds;
    for (ULONGLONG now = ::GetTickCount64(); now < end; now = ::GetTickCount64()) {
        pump(static_cast<DWORD>(end - now));
    }
}

void WindowsDialogScreen::close_all() { windows_.clear(); }

}  // namespace teeward::dialogs::windows
