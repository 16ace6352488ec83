/*
 * Puts the program's screen on the desktop as a top-level window, remembers its place in the
 * registry and turns its keys into input. register_class has to run before an object is
 * constructed, since the window is created by class name. The object's pointer is put in
 * GWLP_USERDATA after creation and taken out before destruction; messages outside that span get
 * the default handling. While it is there, keys go to feed_ and moves to moved_, measured from
 * shown_origin_. The destructor stores the place that the next construction reads.
 */
#include "dialogs/windows/main_window.hpp"

#include <algorithm>

#include "dialogs/windows/windows_keys.hpp"

namespace teeward::dialogs::windows {
namespace {

constexpr const wchar_t* class_name = L"TeewardScreen";
constexpr const wchar_t* place_key = L"Software\\Teeward";
constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// The program's screen in its own pixels (screen_units.hpp).
constexpr int screen_w = 640, screen_h = 480;

// Leaves value alone and returns false when the entry is missing or no DWORD. The cast brings back
// places left of or above the primary monitor: a stored 0xFFFFFF9C becomes -100.
bool read_place(const wchar_t* name, LONG& value) {
    DWORD data = 0, size = sizeof data;
    if (::RegGetValueW(HKEY_CURRENT_USER, place_key, name, RRF_RT_REG_DWORD, nullptr, &data, &size) != ERROR_SUCCESS) {
        return false;
    }
    value = static_cast<LONG>(data);
    return true;
}

// Where the window was left, while it is still wholly on a monitor; else centred
// on the work area.
RECT first_place(RECT outer) {
    const LONG w = outer.right - outer.left, h = outer.bottom - outer.top;
    LONG left = 0, top = 0;
    if (read_place(L"Left", left) && read_place(L"Top", top)) {
        const RECT kept{left, top, left + w, top + h};
        if (HMONITOR monitor = ::MonitorFromRect(&kept, MONITOR_DEFAULTTONULL)) {
            MONITORINFO info{};
            info.cbSize = sizeof info;
            ::GetMonitorInfoW(monitor, &info);
            RECT inside{};
            // The intersection equals the kept rectangle only when the work area holds it whole:
            // with a work area ending at 1040, a bottom edge at 1060 is cut and the window is
            // centred.
            if (::IntersectRect(&inside, &kept, &info.rcWork) && ::EqualRect(&inside, &kept)) return kept;
        }
    }
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // A width of 646 on a work area of 0 to 1920 gives 637. A window wider than the work area
    // would start left of it; max puts it at the edge instead.
    left = std::max(work.left, (work.left + work.right - w) / 2);
    top = std::max(work.top, (work.top + work.bottom - h) / 2);
    return {left, top, left + w, top + h};
}

}  // namespace

void MainWindow::register_class() {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = ::GetModuleHandleW(nullptr);
    window_class.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = ::GetSysColorBrush(COLOR_APPWORKSPACE);
    // The program's icon (teeward.rc), large for Alt+Tab and small for the caption.
    const HINSTANCE program = ::GetModuleHandleW(nullptr);
    window_class.hIcon = static_cast<HICON>(::LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                         ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON), 0));
    window_class.hIconSm = static_cast<HICON>(::LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                           ::GetSystemMetrics(SM_CXSMICON),
                                                           ::GetSystemMetrics(SM_CYSMICON), 0));
    window_class.lpszClassName = class_name;
    ::RegisterClassExW(&window_class);
}

MainWindow::MainWindow(const ScreenUnits& units, Feed feed, Moved moved)
    : feed_(std::move(feed)), moved_(std::move(moved)) {
    // The scaled size is the client area, and adjusting grows it by caption and frame. The corner
    // may turn negative there, but first_place uses just width and height.
    RECT outer{0, 0, units.x(screen_w), units.y(screen_h)};
    ::AdjustWindowRectEx(&outer, style, FALSE, 0);
    const RECT place = first_place(outer);
    hwnd_ = ::CreateWindowExW(0, class_name, L"Teeward", style, place.left, place.top, place.right - place.left,
                              place.bottom - place.top, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Taken before the window is shown, so that the first move reported counts from the place it
    // was created at.
    shown_origin_ = origin();
    ::ShowWindow(hwnd_, SW_SHOWNORMAL);
    ::SetForegroundWindow(hwnd_);
    ::SetFocus(hwnd_);
}

MainWindow::~MainWindow() {
    keep_place();
    ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    ::DestroyWindow(hwnd_);
}

POINT MainWindow::origin() const {
    POINT at{0, 0};
    ::ClientToScreen(hwnd_, &at);
    return at;
}

void MainWindow::take_input(bool take) {
    // A repeated call must not pull the foreground and the focus back again.
    if (take == taking_) return;
    taking_ = take;
    ::EnableWindow(hwnd_, take ? TRUE : FALSE);
    if (take) {
        ::SetForegroundWindow(hwnd_);
        ::SetFocus(hwnd_);
    }
}

void MainWindow::keep_place() const {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!::GetWindowPlacement(hwnd_, &placement)) return;
    HKEY key = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, place_key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        return;  // the next start is centred again
    }
    // The place of the restored window, in work-area coordinates as it was given.
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The placement counts from the work area, first_place from the screen: with a taskbar 60 wide
    // at the left, 100 is stored as 160. A negative sum wraps in the DWORD, and read_place's cast
    // undoes that.
    const DWORD left = static_cast<DWORD>(placement.rcNormalPosition.left + work.left);
    const DWORD top = static_cast<DWORD>(placement.rcNormalPosition.top + work.top);
    ::RegSetValueExW(key, L"Left", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&left), sizeof left);
    ::RegSetValueExW(key, L"Top", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&top), sizeof top);
    ::RegCloseKey(key);
}

LRESULT CALLBACK MainWindow::procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<MainWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self == nullptr) return ::DefWindowProcW(hwnd, message, w, l);
    switch (message) {
    case WM_CLOSE: return 0;  // the program ends by its own ways out, in its windows
    case WM_MOVE: {
        // The model's windows keep their places on the program's screen.
        const POINT now = self->origin();
        if (now.x != self->shown_origin_.x || now.y != self->shown_origin_.y) {
            const int dx = now.x - self->shown_origin_.x, dy = now.y - self->shown_origin_.y;
            // Set before the call, so that a move arriving during it counts from the new place.
            // From (100, 130) to (110, 125) the callback gets 10 and -5.
            self->shown_origin_ = now;
            self->moved_(dx, dy);
        }
        return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (const auto key = pressed_key(w, ::GetKeyState(VK_SHIFT) < 0)) self->feed_(*key);
        // Keys held with Alt also go on to Windows, which keeps its own handling of them.
        return message == WM_KEYDOWN ? 0 : ::DefWindowProcW(hwnd, message, w, l);
    case WM_CHAR:
        if (const auto key = typed_key(static_cast<wchar_t>(w), false)) self->feed_(*key);
        return 0;
    default: return ::DefWindowProcW(hwnd, message, w, l);
    }
}

}  // namespace teeward::dialogs::windows
