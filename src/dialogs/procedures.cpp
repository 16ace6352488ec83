/*
 * Runs each question to the user as a plain blocking call: a procedure builds its window through
 * the dialog service, loops on events until one settles the answer, and takes the window down
 * before it returns. These loops draw on wait_event, which also looks for a termination request on
 * every turn. The input boxes all go through ask, and those for stored text reach it by way of
 * ask_storable, which repeats the question until the answer is accepted. The list window helpers
 * only build and leave the waiting to their caller. Between calls the class remembers just the
 * handle of the please-wait notice.
 */
#include "dialogs/procedures.hpp"

#include <algorithm>
#include <utility>

#include "dialogs/storable_text.hpp"
#include "platform/termination_request.hpp"

namespace teeward::dialogs {
namespace {

constexpr ControlId menu_heading_id = 998;
// A menu button's id is this base plus its entry number, so entry 1 gets 291 and the number comes
// back by subtraction.
constexpr ControlId menu_button_base = 290;
constexpr ControlId input_prompt_id = 100;
constexpr ControlId input_edit_id = 101;
constexpr ControlId input_ok_id = 1001;
constexpr ControlId input_cancel_id = 2001;
constexpr ControlId input_other_id = 3001;
constexpr ControlId title_line_base = 600;
constexpr ControlId title_ok_id = 14600;
constexpr ControlId wait_text_id = 700;
constexpr ControlId wait_please_id = 701;

// Works from the end only: blanks in front or in the middle stay, and a text of nothing but blanks
// and NULs becomes empty.
std::string strip_trailing_blanks_and_nuls(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    return text;
}

}  // namespace

ListWindow create_list_window(DialogService& service, std::string_view caption,
                              std::string_view heading, int height) {
    ListWindow w;
    w.window = service.create_window(FrameKind::caption_only, caption, 20, 5, 600, height);
    service.add_static(w.window, list_window::heading_id, 15, 8, 570, 17, Align::left, heading);
    // With a height of 400 the list runs from y 30 to 350 and 50 stay free below it. The height
    // must be above 80 for the list to have any of its own.
    w.list = service.add_list(w.window, list_window::list_id, 15, 8 + 17 + 5, 570, height - 80, false);
    return w;
}

// The braced result is evaluated left to right, so Ok is created before Cancel.
OkCancel add_list_window_buttons(DialogService& service, Handle window, int y, bool ok_is_default) {
    using namespace list_window;
    // (600 - 120) / 3 and twice that
    return {service.add_button(window, ok_id, 160, y, button_width, button_height, ok_is_default, "&Ok"),
            service.add_button(window, cancel_id, 320, y, button_width, button_height, false, "&Cancel")};
}

// Each wait ends the program's dialogs once a hang-up or a request to end has come.
DialogEvent Dialogs::wait_event() {
    for (;;) {
        // Checked before each poll, not after an event, so that the request is noticed even while
        // the user does nothing.
        platform::throw_if_termination_requested();
        if (auto event = service_.poll_event()) return *event;
    }
}

DialogEvent Dialogs::wait_command() {
    for (;;) {
        const DialogEvent event = wait_event();
        if (event.kind == EventKind::command) return event;
    }
}

// The first caption must not be empty, since the focus goes to the first button.
int Dialogs::menu(const std::vector<std::string>& captions, std::string_view caption,
                  std::string_view heading, std::optional<WayOut> last_entry, int way_out_entry) {
    int n = 0;
    std::size_t longest = 0;
    for (const auto& c : captions) {
        if (c.empty()) break;
        ++n;
        longest = std::max(longest, c.size());
    }
    // The heading pushes everything down by 15. Three entries under a heading make a window 45 * 3
    // + 15 + 50 = 200 high, with buttons at y 60, 105 and 150.
    const int h = heading.empty() ? 0 : 15;
    const Handle window =
        service_.create_window(FrameKind::caption_system_menu, caption, 200, 60, 300, 45 * n + h + 50);
    if (!heading.empty()) {
        service_.add_static(window, menu_heading_id, 5, 5, 290, 15, Align::left, heading);
    }
    // All buttons share the width the longest caption needs: 10 bytes give 90, placed at x 105.
    // With 41 bytes the width is 307 and x is -7 / 2 = -3, where rounding down would give -4.
    const int width = 7 * static_cast<int>(longest) + 20;
    const int x = (300 - width) / 2;  // truncates toward zero, as the layout expects
    std::vector<Handle> buttons;
    for (int i = 1; i <= n; ++i) {
        buttons.push_back(service_.add_button(window, static_cast<ControlId>(menu_button_base + i), x,
                                              45 * i + h, width, 30, false,
                                              captions[static_cast<std::size_t>(i - 1)]));
    }
    if (last_entry) {
        // The default of 0 lies outside 1..n and so selects the last button.
        const bool named = way_out_entry >= 1 && way_out_entry <= n;
        service_.mark_way_out(named ? buttons[static_cast<std::size_t>(way_out_entry - 1)] : buttons.back(),
                              *last_entry);
    }
    service_.set_focus(buttons.front());
    int choice = 0;
    while (choice == 0) {
        const DialogEvent event = wait_event();
        if (event.kind != EventKind::command) continue;
        // An id of 292 gives choice 2. A command with an id outside the menu's range only puts the
        // focus back on the first button, and the wait goes on.
        if (event.id > menu_button_base && event.id <= menu_button_base + n) {
            choice = event.id - menu_button_base;
        } else {
            service_.set_focus(buttons.front());
        }
    }
    for (Handle b : buttons) service_.destroy(b);
    service_.destroy(window);
    return choice;
}

std::optional<std::string> Dialogs::input_box(std::string_view prompt, std::string_view default_answer) {
    auto answer = ask(prompt, default_answer, true);
    if (!answer) return std::nullopt;
    // The text is a member of the optional, not a local of its own, so without the move it would
    // be copied.
    return std::move(answer->text);
}

std::string Dialogs::input_box_without_cancel(std::string_view prompt, std::string_view default_answer) {
    // Dereferenced without a test because ask comes back empty only through Cancel or the other
    // button, and neither is offered here.
    return std::move(ask(prompt, default_answer, false)->text);
}

std::optional<std::string> Dialogs::input_box_or(std::string_view prompt, std::string_view default_answer,
                                                 std::string_view other) {
    auto answer = ask(prompt, default_answer, false, other);
    if (!answer) return std::nullopt;
    return std::move(answer->text);
}

std::optional<std::string> Dialogs::text_input_box(std::string_view prompt, std::string_view default_answer,
                                                   const AnswerCheck& check) {
    return ask_storable(prompt, default_answer, true, check);
}

std::string Dialogs::text_input_box_without_cancel(std::string_view prompt, std::string_view default_answer,
                                                   const AnswerCheck& check) {
    return *ask_storable(prompt, default_answer, false, check);
}

// The same question again offers the same buttons too.
std::optional<std::string> Dialogs::ask_storable(std::string_view prompt, std::string_view default_answer,
                                                 bool cancel_offered, const AnswerCheck& check) {
    for (;;) {
        // Each round starts from the caller's default again, not from the refused text.
        std::optional<Typed> answer = ask(prompt, default_answer, cancel_offered);
        if (!answer) return std::nullopt;
        // A character the service reports as having no byte takes precedence; the text itself is
        // searched for control characters only when there is none.
        std::optional<char32_t> unstorable = answer->without_byte;
        if (!unstorable) unstorable = first_control_character(answer->text);
        std::string refusal = unstorable ? unstorable_character_message(*unstorable) : "";
        // The caller's check runs last, so it sees only text that has passed the storable tests.
        if (refusal.empty() && check) refusal = check(answer->text);
        if (refusal.empty()) return std::move(answer->text);
        error_box(refusal);
    }
}

std::optional<Dialogs::Typed> Dialogs::ask(std::string_view prompt, std::string_view default_answer,
                                           bool cancel_offered, std::string_view other) {
    const Handle window = service_.create_window(FrameKind::caption_only, "Input Box", 150, 50, 400, 150);
    service_.add_static(window, input_prompt_id, 0, 8, 400, 70, Align::centred, prompt);
    const Handle edit = service_.add_edit(window, input_edit_id, 10, 86, 380, 24);
    service_.set_text(edit, default_answer);
    service_.select_edit_text(edit, 0, static_cast<int>(default_answer.size()));
    // Ok alone is centred, (400 - 50) / 2 = 175. With Cancel the two buttons take 100 to 150 and
    // 250 to 300, which leaves 100 on either side.
    service_.add_button(window, input_ok_id, cancel_offered ? 100 : 175, 120, 50, 24, true, "Ok");
    if (cancel_offered) service_.add_button(window, input_cancel_id, 250, 120, 50, 24, false, "Cancel");
    // Beside the Ok of a box without Cancel, which keeps its place.
    if (!other.empty()) service_.add_button(window, input_other_id, 250, 120, 100, 24, false, other);
    service_.set_focus(edit);
    // Empty while undecided, then true to keep the text or false to drop it.
    std::optional<bool> ok;
    while (!ok) {
        const DialogEvent event = wait_event();
        if (event.kind == EventKind::command && event.id == input_ok_id) {
            ok = true;
        } else if (event.kind == EventKind::command && cancel_offered && event.id == input_cancel_id) {
            ok = false;
        } else if (event.kind == EventKind::command && !other.empty() && event.id == input_other_id) {
            ok = false;
        } else if (event.kind == EventKind::key && event.id == enter_key) {
            ok = true;
        }
    }
    // The edit field has to be read before its window is destroyed. It is read after Cancel too,
    // and the result is then thrown away.
    Typed answer{strip_trailing_blanks_and_nuls(service_.get_text(edit)),
                 service_.character_without_byte(edit)};
    service_.destroy(window);
    if (!*ok) return std::nullopt;
    return answer;
}

// Three lines give a height of (561 + 455 + 5) / 10 = 102, with the lines at y 8, 27 and 45 and
// the button at 72.
void Dialogs::title_box(std::string_view caption, const std::vector<TitleLine>& lines) {
    const int count = static_cast<int>(lines.size());
    // 18.7 pixels a line, rounded half up, in tenths to keep the decimals exact.
    const int height = (187 * count + 455 + 5) / 10;
    const Handle window = service_.create_window(FrameKind::caption_only, caption, 20, 5, 600, height);
    for (int i = 1; i <= count; ++i) {
        const auto& line = lines[static_cast<std::size_t>(i - 1)];
        service_.add_static(window, static_cast<ControlId>(title_line_base + i), 0,
                            (187 * (i - 1) + 80 + 5) / 10, 600, 17, line.align, line.text);
    }
    const Handle ok = service_.add_button(window, title_ok_id, 275, height - 30, 50, 25, true, "Ok");
    service_.set_focus(ok);
    // The Ok button is the only control created here that can be pressed, so the command's id is
    // not looked at.
    while (wait_event().kind != EventKind::command) {
    }
    service_.destroy(window);
}

void Dialogs::error_box(std::string_view message) {
    service_.beep();
    service_.message_box(message, "Error", style::exclamation + style::ok);
}

bool Dialogs::yes_no(std::string_view question) {
    return service_.message_box(std::string(question) + "?", "", style::question + style::yes_no) ==
           MessageButton::yes;
}

// error_box beeps as well, so this signal sounds twice.
void Dialogs::invalid_input() {
    service_.beep();
    error_box("Invalid input. Redo.");
}

void Dialogs::please_wait(std::string_view message) {
    // Taking down an earlier notice first keeps at most one on screen; otherwise its handle would
    // be overwritten and it could no longer be closed.
    close_please_wait();
    please_wait_ = service_.create_window(FrameKind::caption_only, "", 150, 50, 200, 100);
    service_.add_static(please_wait_, wait_text_id, 0, 8, 200, 50, Align::centred, message);
    service_.add_static(please_wait_, wait_please_id, 0, 66, 200, 50, Align::centred, "Please Wait.");
    service_.show_now();  // the program works under it without polling
}

void Dialogs::close_please_wait() {
    if (please_wait_ == 0) return;
    service_.destroy(please_wait_);
    // Zero marks that no notice is up, which makes a second close do nothing.
    please_wait_ = 0;
}

}  // namespace teeward::dialogs
