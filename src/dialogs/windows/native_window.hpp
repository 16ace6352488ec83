#pragma once
// One window of the dialog model as a real window of Windows, with a standard
// control (static, button, edit, list box, simple combo box) for each of its
// controls, at the program's places in dialog units (screen_units.hpp). It shows the
// model's texts, entries, selections and focus; every key and click on it goes to
// the model, whose rules decide what they do, and the controls are never left to
// act on them. Every window is owned by the program's main window (main_window.hpp)
// and placed on it; a message box is laid out here, centred on the window below it.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "dialogs/dialog_model.hpp"
#include "dialogs/message_layout.hpp"
#include "dialogs/windows/screen_units.hpp"

namespace teeward::dialogs::windows {

using Feed = std::function<void(const UserInput&)>;

struct Fonts {
    ScreenUnits units;
    HFONT text = nullptr;
    HFONT fixed = nullptr;
    int fixed_line = 1;  // the height of a line in the fixed font
};

class NativeWindow {
public:
    // Owned by the main window, its place the model's from the main window's origin.
    NativeWindow(Feed feed, const DialogModel& model, Handle window, HWND below, HWND owner, const Fonts& fonts);
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;
    ~NativeWindow();

    HWND hwnd() const { return hwnd_; }
    // Moved with the main window.
    void move_by(int dx, int dy);
    // Brings the controls up to the model. On top, the window is enabled and shows
    // the model's focus; below, it takes no input.
    void update(DialogModel& model, bool top);

    // The window class every window of the service belongs to.
    static void register_class();

    // Where a key or click on one of the window's windows goes.
    struct Target {
        NativeWindow* owner = nullptr;
        Handle handle = 0;  // the model's control; the window's own handle for the window
        ElementKind kind = ElementKind::window;
        bool list_part = false;  // the list of a combo box
    };

private:
    struct Control {
        HWND hwnd = nullptr;
        HWND edit = nullptr;  // the field: the control itself, or a combo box's edit
        HWND list = nullptr;  // the list: the control itself, or a combo box's list
        std::uint64_t shown = ~0ull;
    };

    void make_control(const Element& control);
    void show(DialogModel& model, const Element& element, Control& control);
    void show_report(const DialogModel& model, Handle list, Handle heading);
    void listen(HWND hwnd, Handle handle, ElementKind kind, bool list_part);
    static LRESULT CALLBACK window_procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK control_procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR data);
    bool takes(const Target& target, UINT message, WPARAM w, LPARAM l);
    bool edit_by_clipboard(WPARAM virtual_key);

    Feed feed_;
    Handle handle_;
    const Fonts& fonts_;
    const DialogModel& model_;  // the service's, which outlives its windows
    HWND hwnd_ = nullptr;
    std::map<Handle, Control> controls_;
    std::optional<MessageLayout> message_;   // a message box's own layout
    std::map<Handle, RECT> message_places_;  // its controls there
    std::vector<std::unique_ptr<Target>> targets_;
    std::wstring caption_;
    Handle focused_ = 0;
    wchar_t high_surrogate_ = 0;
};

}  // namespace teeward::dialogs::windows
