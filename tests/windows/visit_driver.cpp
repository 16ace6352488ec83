// Drives Teeward's Windows dialog service through a visit, as a user's clicks and
// keys would, by the program's own windows and controls:
//
//     visit_driver STEPS PROGRAM [ARGS...]
//
// STEPS holds one action a line. For a visit, "window KEY" first, the window the
// action is for:
// "W<handle>" for a window of the program (by its handle in the scripted visit's
// transcript; a handle not seen before is a window not seen before) or "M" for a
// new message box; then "click CAPTION" (BM_CLICK on the button), "answer TEXT" (the
// field's text replaced by typing, then Enter), "enter" (Enter on the window) or
// "screenshot NAME" (the window's place on the screen is written to standard output
// as "screenshot NAME X Y W H", and the driver goes on once a line is read back).
// For keys: "new CAPTION" (a window of that caption not seen before), "keys NAMES"
// (Return, Escape, Tab, Up, Down, Home, End, alt+LETTER or one character each),
// "type TEXT" (its characters) and "close" (the close box), all on that window.
//
// "press NAMES" are keys as "keys" names them, typed on the keyboard (SendInput): they
// reach the program only while it has the focus.
//
// Every step waits, up to a minute, for the window it needs: the one enabled window
// of the program's class that belongs to the program and has a button (a notice
// over work has none). Each window found must have a caption and a close box, be
// owned by the program's main window, its one window without an owner, and have the
// focus of the desktop (the foreground). At the end the driver waits
// for the program to end and exits with its status (125 when a step fails).
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr auto longest_wait = std::chrono::seconds(60);
constexpr auto poll_interval = std::chrono::milliseconds(20);
constexpr int step_failed = 125;

std::wstring wide(const std::string& text) {
    std::wstring out(text.size() + 1, L'\0');
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, out.data(), static_cast<int>(out.size()));
    out.resize(n > 0 ? n - 1 : 0);
    return out;
}

std::wstring text_of(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring class_of(HWND hwnd) {
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    return name;
}

// A control of a standard class, whatever the case and version prefix of its name
// (the common controls 6 name theirs "6.0...!Edit").
bool is_class(HWND hwnd, const std::wstring& kind) {
    const std::wstring name = class_of(hwnd);
    const std::size_t bang = name.rfind(L'!');
    return ::lstrcmpiW(name.substr(bang == std::wstring::npos ? 0 : bang + 1).c_str(), kind.c_str()) == 0;
}

struct Search {
    DWORD process;
    std::vector<HWND> found;
};

// The program's enabled, visible windows.
std::vector<HWND> enabled_windows(DWORD process) {
    Search search{process, {}};
    ::EnumWindows(
        [](HWND hwnd, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hwnd, &owner);
            if (owner == s->process && class_of(hwnd) == L"TeewardWindow" && ::IsWindowVisible(hwnd) &&
                ::IsWindowEnabled(hwnd)) {
                s->found.push_back(hwnd);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> children(HWND window) {
    std::vector<HWND> all;
    ::EnumChildWindows(
        window,
        [](HWND hwnd, LPARAM data) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(data)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    return all;
}

// A window the program waits in has a button; a notice shown over work has only texts.
bool takes_input(HWND window) {
    for (HWND child : children(window)) {
        if (is_class(child, L"Button")) return true;
    }
    return false;
}

// The program's visible windows that no window owns: its main window alone.
std::vector<HWND> unowned_windows(DWORD process) {
    Search search{process, {}};
    ::EnumWindows(
        [](HWND hwnd, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hwnd, &owner);
            if (owner == s->process && ::IsWindowVisible(hwnd) && ::GetWindow(hwnd, GW_OWNER) == nullptr) {
                s->found.push_back(hwnd);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring without_ampersands(std::wstring text) {
    std::erase(text, L'&');
    return text;
}

class Visit {
public:
    explicit Visit(PROCESS_INFORMATION program) : program_(program) {}

    bool step(const std::string& verb, const std::string& text) {
        if (verb == "window") return find_window(text);
        if (verb == "screenshot") {
            // The program's screen: its main window with the window on it, drawn whole
            // first (the program paints the windows and their controls now).
            const HWND main = ::GetWindow(current_, GW_OWNER);
            ::RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
            ::RedrawWindow(current_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
            RECT r{};
            ::GetWindowRect(main != nullptr ? main : current_, &r);
            std::cout << "screenshot " << text << ' ' << r.left << ' ' << r.top << ' ' << r.right - r.left << ' '
                      << r.bottom - r.top << std::endl;
            std::string answer;
            return static_cast<bool>(std::getline(std::cin, answer));
        }
        if (verb == "click") return until([&] { return click(wide(text)); }, "a button " + text);
        if (verb == "answer") return until([&] { return answer(wide(text)); }, "an edit field");
        if (verb == "enter") return send_key(WM_KEYDOWN, VK_RETURN, 1);
        if (verb == "new") return find_new_window(wide(text));
        if (verb == "keys") return press(text, false);
        if (verb == "press") return press(text, true);
        if (verb == "type") {
            for (wchar_t c : wide(text)) {
                if (!send_key(WM_CHAR, c, 1)) return false;
            }
            return true;
        }
        if (verb == "close") {
            ::SendMessageW(current_, WM_CLOSE, 0, 0);
            return true;
        }
        std::cerr << "visit_driver: unknown step " << verb << "\n";
        return false;
    }

    // What every window of the program is: captioned, with a close box, owned by the
    // main window, and the one the keyboard's keys go to.
    bool check_window(HWND hwnd) {
        const auto style = static_cast<DWORD>(::GetWindowLongPtrW(hwnd, GWL_STYLE));
        if ((style & WS_CAPTION) != WS_CAPTION || (style & WS_SYSMENU) == 0 || text_of(hwnd).empty()) {
            std::wcerr << L"visit_driver: \"" << text_of(hwnd) << L"\" has no caption or no close box\n";
            return false;
        }
        const HWND owner = ::GetWindow(hwnd, GW_OWNER);
        const std::vector<HWND> unowned = unowned_windows(program_.dwProcessId);
        if (owner == nullptr || class_of(owner) != L"TeewardScreen" || unowned.size() != 1 || unowned[0] != owner) {
            std::wcerr << L"visit_driver: \"" << text_of(hwnd) << L"\" is not owned by the one main window ("
                       << unowned.size() << L" windows without an owner)\n";
            return false;
        }
        return until([&] { return ::GetForegroundWindow() == hwnd; }, "foreground for the window");
    }

    int end() {
        if (::WaitForSingleObject(program_.hProcess, 60'000) != WAIT_OBJECT_0) {
            std::cerr << "visit_driver: the program did not end\n";
            return step_failed;
        }
        DWORD status = 0;
        ::GetExitCodeProcess(program_.hProcess, &status);
        return static_cast<int>(status);
    }

private:
    // Tries the action until it finds its control, up to a minute.
    template <typename Action>
    bool until(Action action, const std::string& what) {
        const auto deadline = std::chrono::steady_clock::now() + longest_wait;
        while (std::chrono::steady_clock::now() < deadline) {
            if (action()) return true;
            std::this_thread::sleep_for(poll_interval);
        }
        std::cerr << "visit_driver: no " << what << " within a minute\n";

        return false;
    }

    // Waits for the window of the key: a known one again, or one not seen before.
    bool find_window(const std::string& key) {
        const auto known = key == "M" ? known_.end() : known_.find(key);
        const auto deadline = std::chrono::steady_clock::now() + longest_wait;
        while (std::chrono::steady_clock::now() < deadline) {
            const std::vector<HWND> shown = enabled_windows(program_.dwProcessId);
            if (shown.size() == 1 && takes_input(shown.front())) {
                const HWND hwnd = shown.front();
                const bool fits = known != known_.end() ? hwnd == known->second : !seen_.contains(hwnd);
                if (fits) {
                    std::wcerr << L"visit_driver: window " << wide(key) << L" \"" << text_of(hwnd) << L"\"\n";
                    current_ = hwnd;
                    seen_.insert(hwnd);
                    if (key != "M") known_[key] = hwnd;
                    return check_window(hwnd);
                }
            }
            if (::WaitForSingleObject(program_.hProcess, 0) == WAIT_OBJECT_0) break;
            std::this_thread::sleep_for(poll_interval);
        }
        std::cerr << "visit_driver: no window " << key << " within a minute\n";
        return false;
    }

    // Waits for a window of that caption not seen before.
    bool find_new_window(const std::wstring& caption) {
        const auto deadline = std::chrono::steady_clock::now() + longest_wait;
        while (std::chrono::steady_clock::now() < deadline) {
            const std::vector<HWND> shown = enabled_windows(program_.dwProcessId);
            if (shown.size() == 1 && takes_input(shown.front()) && !seen_.contains(shown.front()) &&
                text_of(shown.front()) == caption) {
                std::wcerr << L"visit_driver: new window \"" << caption << L"\"\n";  // where a failure came
                current_ = shown.front();
                seen_.insert(current_);
                return check_window(current_);
            }
            std::this_thread::sleep_for(poll_interval);
        }
        std::wcerr << L"visit_driver: no new window \"" << caption << L"\" within a minute\n";
        return false;
    }

    // Keys by name (Return, Escape, Tab, Up, Down, Home, End), Alt with a letter
    // (alt+c), or one character, each sent as the keyboard's message for it.
    bool press(const std::string& names, bool keyboard) {
        static const std::map<std::string, WPARAM> named{{"Return", VK_RETURN}, {"Escape", VK_ESCAPE},
                                                         {"Tab", VK_TAB},       {"Up", VK_UP},
                                                         {"Down", VK_DOWN},     {"Home", VK_HOME},
                                                         {"End", VK_END}};
        std::size_t at = 0;
        while (at < names.size()) {
            std::size_t end = names.find(' ', at);
            if (end == std::string::npos) end = names.size();
            const std::string key = names.substr(at, end - at);
            at = end + 1;
            bool sent = false;
            if (keyboard) {
                sent = type_on_keyboard(key, named);
            } else if (const auto found = named.find(key); found != named.end()) {
                sent = send_key(WM_KEYDOWN, found->second, 1);
            } else if (key.size() == 5 && key.starts_with("alt+")) {
                sent = send_key(WM_SYSCHAR, static_cast<WPARAM>(key[4]), 1 | (1 << 29));
            } else if (key.size() == 1) {
                sent = send_key(WM_CHAR, static_cast<WPARAM>(key[0]), 1);
            } else {
                std::cerr << "visit_driver: no key " << key << "\n";
            }
            if (!sent) return false;
        }
        return true;
    }

    // A key goes where the keyboard's would: to the window with the program's
    // keyboard focus when it is sent, which may already be the next window's.
    bool send_key(UINT message, WPARAM w, LPARAM l) {
        const auto deadline = std::chrono::steady_clock::now() + longest_wait;
        while (std::chrono::steady_clock::now() < deadline) {
            GUITHREADINFO thread{};
            thread.cbSize = sizeof thread;
            if (::GetGUIThreadInfo(program_.dwThreadId, &thread)) {
                const HWND target = thread.hwndFocus != nullptr ? thread.hwndFocus : thread.hwndActive;
                DWORD_PTR result = 0;
                // Fails when the window went in the meantime: then again, to the next one.
                if (target != nullptr && ::SendMessageTimeoutW(target, message, w, l, SMTO_NORMAL, 60'000, &result)) {
                    return true;
                }
            }
            std::this_thread::sleep_for(poll_interval);
        }
        std::cerr << "visit_driver: no window has the keyboard focus\n";
        return false;
    }

    // One key as the keyboard gives it, to whichever window has the desktop's focus.
    static bool type_on_keyboard(const std::string& key, const std::map<std::string, WPARAM>& named) {
        WORD code = 0;
        if (const auto found = named.find(key); found != named.end()) {
            code = static_cast<WORD>(found->second);
        } else if (key.size() == 1) {
            code = static_cast<WORD>(LOBYTE(::VkKeyScanW(static_cast<wchar_t>(key[0]))));
        } else {
            std::cerr << "visit_driver: no key " << key << " on the keyboard\n";
            return false;
        }
        INPUT strokes[2]{};
        for (INPUT& stroke : strokes) {
            stroke.type = INPUT_KEYBOARD;
            stroke.ki.wVk = code;
        }
        strokes[1].ki.dwFlags = KEYEVENTF_KEYUP;
        return ::SendInput(2, strokes, sizeof(INPUT)) == 2;
    }

    bool click(const std::wstring& caption) {
        for (HWND child : children(current_)) {
            if (is_class(child, L"Button") && without_ampersands(text_of(child)) == without_ampersands(caption)) {
                ::SendMessageW(child, BM_CLICK, 0, 0);
                return true;
            }
        }
        return false;
    }

    // The field's text replaced as a user does it: a click in it, End, Backspace over
    // what is there, the new text, Enter.
    bool answer(const std::wstring& text) {
        for (HWND child : children(current_)) {
            if (!is_class(child, L"Edit")) continue;
            ::SendMessageW(child, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            ::SendMessageW(child, WM_LBUTTONUP, 0, 0);
            ::SendMessageW(child, WM_KEYDOWN, VK_END, 1);
            // Asked of the field itself: GetWindowText gives only captions of another program's windows.
            for (auto n = ::SendMessageW(child, WM_GETTEXTLENGTH, 0, 0); n > 0; --n) {
                ::SendMessageW(child, WM_KEYDOWN, VK_BACK, 1);
            }
            for (wchar_t c : text) ::SendMessageW(child, WM_CHAR, c, 1);
            ::SendMessageW(child, WM_KEYDOWN, VK_RETURN, 1);
            return true;
        }
        return false;
    }

    PROCESS_INFORMATION program_;
    HWND current_ = nullptr;
    std::map<std::string, HWND> known_;
    std::set<HWND> seen_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: visit_driver STEPS PROGRAM [ARGS...]\n";
        return 2;
    }
    std::wstring command;
    for (int i = 2; i < argc; ++i) command += (i > 2 ? L" \"" : L"\"") + wide(argv[i]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION program{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &program)) {
        std::cerr << "visit_driver: cannot start the program (" << ::GetLastError() << ")\n";
        return step_failed;
    }
    Visit visit(program);
    std::ifstream steps(argv[1]);
    for (std::string line; std::getline(steps, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::size_t blank = line.find(' ');
        const std::string verb = line.substr(0, blank);
        const std::string text = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (!visit.step(verb, text)) {
            ::TerminateProcess(program.hProcess, step_failed);
            return step_failed;
        }
    }
    return visit.end();
}
