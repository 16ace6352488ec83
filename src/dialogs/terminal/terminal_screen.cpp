#include "dialogs/terminal/terminal_screen.hpp"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include <final/final.h>

#include "dialogs/terminal/terminal_restore.hpp"

namespace teeward::dialogs::terminal {
namespace {

using Clock = std::chrono::steady_clock;

// FINAL CUT's loop handles input, timers and drawing at most every 5 ms; a pass
// sooner than that only calls the user hook. One step of the program's wait runs
// the loop until it has handled input at least once since the step began.
constexpr auto round_interval = std::chrono::milliseconds(5);

class Application final : public finalcut::FApplication {
public:
    Application(const int& argc, char** argv) : FApplication(argc, argv) {}

    void one_round() {
        step_start_ = Clock::now();
        last_hook_ = Clock::time_point{};
        hooks_ = 0;
        enterLoop();
    }

protected:
    void processExternalUserEvent() override {
        // The hook ends each pass. A pass that began an interval or more after the
        // step began handled input, unless an earlier pass of the step already had:
        // the step ends at the hook after such a pass. Until then the hook waits out
        // the interval instead of spinning.
        const auto now = Clock::now();
        if (hooks_++ > 0 && last_hook_ >= step_start_ + round_interval) {
            exitLoop();
            return;
        }
        last_hook_ = now;
        if (now < step_start_ + round_interval) std::this_thread::sleep_until(step_start_ + round_interval);
    }

private:
    Clock::time_point step_start_;
    Clock::time_point last_hook_;
    int hooks_ = 0;
};

std::string capability(finalcut::Termcap name) {
    const char* value = finalcut::FTermcap::strings[static_cast<std::size_t>(name)].string;
    return value != nullptr ? value : "";
}

// The toolkit saves the cursor before it enters the alternate screen and puts it
// back after leaving it; the console does the same, so that the normal screen
// goes on below what was written there.
constexpr const char* save_cursor = "\0337";
constexpr const char* restore_cursor = "\0338";
constexpr const char* mouse_on = "\033[?1001s\033[?1000;1002;1015;1006h";
constexpr const char* mouse_off = "\033[?1000;1002;1015;1006l\033[?1001r";

// An xterm gets its cursor and mouse pointer colours from the toolkit; after a
// signal they are reset here, as the toolkit does on a normal end (through tmux or
// screen, which pass them on).
std::string xterm_colour_reset() {
    const auto& terminal = finalcut::FTermData::getInstance();
    const auto xterm_like = finalcut::FTermType::xterm | finalcut::FTermType::tmux | finalcut::FTermType::screen;
    if (!terminal.isTermType(xterm_like)) return "";
    const std::string reset = "\033]112\a\033]113\a\033]114\a";
    if (terminal.isTermType(finalcut::FTermType::tmux)) {
        std::string wrapped;
        for (const char c : reset) wrapped += c == '\033' ? std::string("\033\033") : std::string(1, c);
        return "\033Ptmux;" + wrapped + "\033\\";
    }
    if (terminal.isTermType(finalcut::FTermType::screen)) return "\033P" + reset + "\033\\";
    return reset;
}

void write_all(const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(STDOUT_FILENO, bytes.data() + written, bytes.size() - written);
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

}  // namespace

struct TerminalScreen::Toolkit {
    std::vector<char> program;
    std::vector<char*> argv;
    int argc = 1;
    std::unique_ptr<Application> application;
    std::unique_ptr<finalcut::FWidget> root;
    std::string leave;
    std::string enter;
    int input_flags = -1;  // standard input's flags while the full screen is up
    termios screen_settings{};  // the terminal's modes as the toolkit set them
    bool settings_kept = false;
};

TerminalScreen::TerminalScreen(const char* program) : program_(program != nullptr ? program : "teeward") {}

TerminalScreen::~TerminalScreen() { stop(); }

void TerminalScreen::start() {
    if (started_) return;
    keep_terminal_settings();
    auto& options = finalcut::FStartOptions::getInstance();
    options.color_change = false;           // the terminal's palette stays the user's
    options.terminal_data_request = false;  // no font and title queries

    // The toolkit reads its own options from argv: it gets the program name only.
    toolkit_ = std::make_unique<Toolkit>();
    toolkit_->program.assign(program_.begin(), program_.end());
    toolkit_->program.push_back('\0');
    toolkit_->argv = {toolkit_->program.data(), nullptr};
    toolkit_->application = std::make_unique<Application>(toolkit_->argc, toolkit_->argv.data());
    toolkit_->root = std::make_unique<finalcut::FWidget>(toolkit_->application.get());
    finalcut::FWidget::setMainWidget(toolkit_->root.get());
    toolkit_->root->show();  // initialises the terminal
    toolkit_->settings_kept = tcgetattr(STDIN_FILENO, &toolkit_->screen_settings) == 0;
    // A round waits for input itself (handle_input); the toolkit's own reads only look.
    finalcut::FKeyboard::setReadBlockingTime(0);

    toolkit_->leave = std::string(mouse_off) + capability(finalcut::Termcap::t_keypad_local) +
                      capability(finalcut::Termcap::t_exit_attribute_mode) + "\033[0 q" +
                      capability(finalcut::Termcap::t_cursor_normal) +
                      capability(finalcut::Termcap::t_exit_ca_mode) + restore_cursor + xterm_colour_reset();
    toolkit_->enter = save_cursor + capability(finalcut::Termcap::t_enter_ca_mode) +
                      capability(finalcut::Termcap::t_keypad_xmit) + mouse_on +
                      capability(finalcut::Termcap::t_cursor_invisible);
    if (finalcut::FTermLinux::isLinuxConsole()) {
        // The console's speaker: about 800 Hz for about 0.44 s, back to its own tone after.
        finalcut::FTerm::setBeep(800, 440);
        toolkit_->leave += "\033[10]\033[11]";
    }
    set_leave_sequence(toolkit_->leave);
    guard_terminal();
    take_keys();
    started_ = true;
    suspended_ = false;
}

void TerminalScreen::take_keys() {
    // The toolkit would send keys to its focused widget; the dialog model has them
    // all instead, Esc included (which the toolkit reports once it stands alone).
    auto& keyboard = finalcut::FKeyboard::getInstance();
    keyboard.setPressCommand(finalcut::FKeyboardCommand([this] {
        if (on_key) on_key(static_cast<std::uint32_t>(finalcut::FKeyboard::getInstance().getKey()));
    }));
    keyboard.setEscPressedCommand(finalcut::FKeyboardCommand([this] {
        if (on_key) on_key(static_cast<std::uint32_t>(finalcut::FKey::Escape));
    }));
    keyboard.setReleaseCommand(finalcut::FKeyboardCommand([] {}));
}

void TerminalScreen::stop() {
    if (!started_) return;
    if (suspended_) {
        // The normal screen shows the console's lines. The toolkit clears its screen
        // on the way out: it is given the alternate screen again to clear, without
        // drawing on it, and leaves it as after any other run.
        enter_full_screen();
    }
    toolkit_->root.reset();
    toolkit_->application.reset();  // the toolkit restores the terminal
    release_terminal();
    toolkit_.reset();
    started_ = false;
    suspended_ = false;
}

finalcut::FWidget& TerminalScreen::root() { return *toolkit_->root; }

ScreenSize TerminalScreen::size() const {
    const auto output = finalcut::FVTerm::getFOutput();
    return {static_cast<int>(output->getColumnNumber()), static_cast<int>(output->getLineNumber())};
}

void TerminalScreen::update() {
    if (!started_ || suspended_) return;
    toolkit_->root->updateTerminal();
    flush();
}

void TerminalScreen::flush() {
    const auto output = finalcut::FVTerm::getFOutput();
    // The toolkit hides the cursor whenever it draws (its widgets show none); it is
    // shown again here, in the same write. Hidden first, so that it is shown even
    // where the toolkit believes it shown already (after the screen was taken again).
    output->hideCursor();
    if (cursor_) {
        output->setCursor(finalcut::FPoint{cursor_->col, cursor_->row});
        output->showCursor();
    }
    output->flush();
}

void TerminalScreen::handle_input(int wait_ms) {
    if (!started_) return;
    if (suspended_) resume();
    come_back_if_continued();
    auto& keyboard = finalcut::FKeyboard::getInstance();
    const bool pending = keyboard.hasPendingInput() || keyboard.hasDataInQueue() ||
                         keyboard.hasUnprocessedInput() || finalcut::FMouseControl::getInstance().hasData();
    if (!pending) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        poll(&input, 1, wait_ms);  // a signal (a new terminal size) ends it early
    }
    toolkit_->application->one_round();
    come_back_if_continued();
}

bool TerminalScreen::holds_part_of_key() const {
    // The buffer of bytes not yet read as keys is empty when its first byte is NUL:
    // a NUL that was typed (Ctrl-Space) is read as a key at once.
    return started_ && finalcut::FKeyboard::getInstance().getKeyBuffer()[0] != '\0';
}

void TerminalScreen::come_back_if_continued() {
    if (!take_continued() || suspended_) return;
    read_size_again();
    // The terminal shows the shell's screen: everything is written to it again.
    toolkit_->root->setTerminalUpdates(finalcut::FVTerm::TerminalUpdate::Stop);
    enter_full_screen();
    toolkit_->root->setTerminalUpdates(finalcut::FVTerm::TerminalUpdate::Start);
    redraw_all();
}

void TerminalScreen::read_size_again() {
    // A stopped program is not told of a new size (the shell has the terminal then):
    // the toolkit is told as a resize tells it, and takes the size at its next round.
    if (started_) std::raise(SIGWINCH);
}

bool TerminalScreen::take_redraw_request() {
    const bool wanted = redraw_wanted_;
    redraw_wanted_ = false;
    return wanted;
}

void TerminalScreen::stop_for_shell() {
    update();
    stop_program();
}

void TerminalScreen::redraw_all() {
    if (!started_ || suspended_) return;
    finalcut::FVTerm::getFOutput()->clearTerm();
    toolkit_->root->redraw();
    toolkit_->root->putVTerm();  // every cell changed, so that all of them are written
    toolkit_->root->updateTerminal();
    flush();
    redraw_wanted_ = true;  // the windows themselves, which the service draws
}

void TerminalScreen::suspend() {
    if (!started_ || suspended_) return;
    update();
    toolkit_->root->setTerminalUpdates(finalcut::FVTerm::TerminalUpdate::Stop);
    toolkit_->input_flags = fcntl(STDIN_FILENO, F_GETFL);
    restore_terminal();
    release_terminal();
    suspended_ = true;
}

void TerminalScreen::enter_full_screen() {
    // The toolkit still believes the terminal raw: it is told otherwise first.
    finalcut::FTermios::unsetRawMode();
    finalcut::FTermios::setRawMode();
    // Raw mode alone leaves the echo on: the modes are those the full screen began with.
    if (toolkit_->settings_kept) tcsetattr(STDIN_FILENO, TCSANOW, &toolkit_->screen_settings);
    if (toolkit_->input_flags >= 0) fcntl(STDIN_FILENO, F_SETFL, toolkit_->input_flags);
    write_all(toolkit_->enter);
    guard_terminal();
    suspended_ = false;
}

void TerminalScreen::resume() {
    if (!started_ || !suspended_) return;
    enter_full_screen();
    toolkit_->root->setTerminalUpdates(finalcut::FVTerm::TerminalUpdate::Start);
    redraw_all();
}

void TerminalScreen::beep() {
    if (started_ && !suspended_) {
        finalcut::FVTerm::getFOutput()->beep();
        finalcut::FVTerm::getFOutput()->flush();
    } else {
        write_all("\a");
    }
}

}  // namespace teeward::dialogs::terminal
