#pragma once
// The program's screen as one main window: the 640 x 480 of the program in screen
// units (screen_units.hpp), centred on the work area the first time and where the
// user left it after that (the registry, HKEY_CURRENT_USER\Software\Teeward). Every
// window of the dialog model is owned by it, so that the program has one taskbar
// button and the focus comes back to the program between two of its windows; keys
// typed while no window of the model is shown go to the model, which keeps them for
// the next one.
#include <windows.h>

#include <functional>

#include "dialogs/user_input.hpp"
#include "dialogs/windows/screen_units.hpp"

namespace teeward::dialogs::windows {

class MainWindow {
public:
    using Feed = std::function<void(const UserInput&)>;
    // Moved windows: told how far, in device pixels.
    using Moved = std::function<void(int dx, int dy)>;

    MainWindow(const ScreenUnits& units, Feed feed, Moved moved);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    // Its place is kept for the next start.
    ~MainWindow();

    HWND hwnd() const { return hwnd_; }
    // The top left of the program's screen, in device pixels of the desktop.
    POINT origin() const;
    // While the model shows windows they take the input and the main window none;
    // with none, it takes the keys and the focus.
    void take_input(bool take);

    static void register_class();

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    void keep_place() const;

    Feed feed_;
    Moved moved_;
    HWND hwnd_ = nullptr;
    POINT shown_origin_{};
    bool taking_ = true;
};

}  // namespace teeward::dialogs::windows
