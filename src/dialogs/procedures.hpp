#pragma once
// The program's own dialog procedures, built on the dialog service. Each creates
// its window, waits for the user, removes the window and returns; only the
// please-wait notice stays up until it is closed.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/dialog_service.hpp"

namespace teeward::dialogs {

// The message refusing an answer, or "" when the answer is accepted.
using AnswerCheck = std::function<std::string(std::string_view answer)>;

struct TitleLine {
    std::string text;
    Align align = Align::centred;
};

// The list window layout shared by the game list and the long-form report: the
// window at 20, 5, 600 wide; a left-aligned column heading; an unsorted list that
// leaves room for the heading above and two button heights below. Each window adds
// its entries, its prompt and its buttons where it wants them.
namespace list_window {
inline constexpr ControlId heading_id = 601;
inline constexpr ControlId prompt_id = 602;
inline constexpr ControlId list_id = 15001;
inline constexpr ControlId ok_id = 14604;
inline constexpr ControlId cancel_id = 14605;
inline constexpr int button_width = 120;
inline constexpr int button_height = 25;
}  // namespace list_window

struct ListWindow {
    Handle window = 0;
    Handle list = 0;
};

struct OkCancel {
    Handle ok = 0;
    Handle cancel = 0;
};

ListWindow create_list_window(DialogService& service, std::string_view caption,
                              std::string_view heading, int height);
// "&Ok" and "&Cancel" at x 160 and 320.
OkCancel add_list_window_buttons(DialogService& service, Handle window, int y, bool ok_is_default);

class Dialogs {
public:
    explicit Dialogs(DialogService& service) : service_(service) {}
    DialogService& service() { return service_; }

    // Captions end at the first empty one; returns 1..n of the button pressed. The
    // last entry is the way out given (Esc and the close box press it), if any; or
    // entry way_out_entry (1..n), when a menu has entries after its way out.
    int menu(const std::vector<std::string>& captions, std::string_view caption,
             std::string_view heading, std::optional<WayOut> last_entry = std::nullopt, int way_out_entry = 0);
    // The input box with Ok and Cancel: the answer, or nothing on Cancel. Trailing
    // blanks and NULs are removed from an answer, leading blanks kept.
    std::optional<std::string> input_box(std::string_view prompt, std::string_view default_answer);
    // The same with Ok alone, so that there is always an answer.
    std::string input_box_without_cancel(std::string_view prompt, std::string_view default_answer);
    // The same with one more button beside Ok (other, a way to something more, such
    // as "Course &list"): the answer, or nothing when that button was pressed.
    std::optional<std::string> input_box_or(std::string_view prompt, std::string_view default_answer,
                                            std::string_view other);
    // The input box for a text that is stored (a name, the heading, a date, the
    // data directory): an answer holding a character that cannot be stored
    // (dialogs/storable_text.hpp), or one that check refuses, gets the error box
    // with the reason and the same question again. Cancel is returned at once.
    std::optional<std::string> text_input_box(std::string_view prompt, std::string_view default_answer,
                                              const AnswerCheck& check = {});
    std::string text_input_box_without_cancel(std::string_view prompt, std::string_view default_answer,
                                              const AnswerCheck& check = {});
    void title_box(std::string_view caption, const std::vector<TitleLine>& lines);
    void error_box(std::string_view message);  // beeps first
    // Asks the question with "?" appended; true for Yes.
    bool yes_no(std::string_view question);
    void invalid_input();  // beep, then the error box "Invalid input. Redo."
    // Shows the message with "Please Wait." until close_please_wait or the next notice.
    void please_wait(std::string_view message);
    void close_please_wait();
    void beep() { service_.beep(); }

    // Polls until an event arrives.
    DialogEvent wait_event();
    // Polls until a command event arrives; key events are passed over.
    DialogEvent wait_command();

private:
    struct Typed {
        std::string text;
        std::optional<char32_t> without_byte;
    };
    // Nothing on Cancel, which is offered only when cancel_offered, or on the other
    // button, which is offered only when named (and then without Cancel).
    std::optional<Typed> ask(std::string_view prompt, std::string_view default_answer, bool cancel_offered,
                             std::string_view other = {});
    std::optional<std::string> ask_storable(std::string_view prompt, std::string_view default_answer,
                                            bool cancel_offered, const AnswerCheck& check);

    DialogService& service_;
    Handle please_wait_ = 0;
};

}  // namespace teeward::dialogs
