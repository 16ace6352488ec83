#pragma once
// The full screen: FINAL CUT's application, the one root widget every window is
// a child of, and the waits between the program's polls.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/terminal/cell_layout.hpp"

namespace finalcut {
class FWidget;
}

namespace teeward::dialogs::terminal {

class TerminalScreen {
public:
    explicit TerminalScreen(const char* program);
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    // Takes over the terminal: raw input, the alternate screen, the mouse.
    void start();
    // Gives the terminal back as it was.
    void stop();
    bool started() const { return started_; }

    finalcut::FWidget& root();
    ScreenSize size() const;

    // Draws what has changed.
    void update();
    // Where the terminal's visible cursor stands after each drawing; none hides it.
    void place_cursor(std::optional<CellPoint> cell) { cursor_ = cell; }
    // Waits until input arrives or at most wait_ms, then lets the toolkit handle
    // it: the mouse, a changed terminal size, timers, drawing. Keys go to on_key,
    // never to a widget. After the program was stopped (Ctrl-Z, SIGTSTP) and has
    // continued, the full screen is taken again and drawn whole.
    void handle_input(int wait_ms);
    // Every key read, as the toolkit's key code (finalcut::FKey).
    std::function<void(std::uint32_t)> on_key;
    // The toolkit holds the first bytes of a key it cannot tell yet: an Esc alone,
    // which is the Esc key once no more bytes follow it, or the start of a sequence.
    // Making a window modal throws such bytes away (the toolkit empties its buffer).
    bool holds_part_of_key() const;
    // Clears the terminal and draws everything again.
    void redraw_all();
    // The terminal's size is read again at the next round (handle_input) and the
    // windows laid out for it, as after a resize: on continuing and on Ctrl-L.
    void read_size_again();
    // Gives the terminal back and stops, as a shell's Ctrl-Z does; handle_input takes
    // it again once the program continues.
    void stop_for_shell();
    // The terminal showed another screen meanwhile (the program was stopped): every
    // window is to be drawn again. True once per time.
    bool take_redraw_request();

    // The console: leaves the full screen for the normal one with the terminal's
    // own line editing, and comes back to it with everything drawn again.
    void suspend();
    void resume();
    bool suspended() const { return suspended_; }

    void beep();

private:
    void enter_full_screen();
    void take_keys();
    void come_back_if_continued();
    // Writes what was drawn, the cursor in its place.
    void flush();

    struct Toolkit;
    std::string program_;
    std::unique_ptr<Toolkit> toolkit_;
    bool started_ = false;
    bool suspended_ = false;
    bool redraw_wanted_ = false;
    std::optional<CellPoint> cursor_;
};

}  // namespace teeward::dialogs::terminal
