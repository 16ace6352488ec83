#pragma once
// What a front end does for the program's dialogs: it draws the dialog model and
// feeds it the user's input, nothing more. The operations (dialog_service.hpp) change
// the model as the program asks and call these; the key rules, the layout and the
// waits are theirs and the model's, the same for every screen.
#include <string_view>

#include "dialogs/dialog_model.hpp"
#include "platform/console.hpp"

namespace teeward::dialogs {

class Screen {
public:
    virtual ~Screen() = default;

    // Readies the screen to show the model's windows; false when it cannot (no
    // display), which the program is told by connect.
    virtual bool open(DialogModel& model) = 0;
    // Every window shown goes; open may come again.
    virtual void close() = 0;

    // Brings what is shown up to the model: what changed since the last draw (the
    // elements' revisions), the top window taking the keys.
    virtual void draw(DialogModel& model) = 0;
    // Waits a moment (at most about a quarter of a second) for the user and hands
    // what they do to the model as UserInput (DialogModel::feed).
    virtual void wait_for_input(DialogModel& model) = 0;

    // The speaker: about 800 Hz for about 0.44 s.
    virtual void beep() = 0;
    // The error handler's text console where the screen has one of its own (the
    // terminal, the script); none, and the program asks its lines in an input box.
    virtual platform::Console* console() = 0;
    // The program ends with this exit status; the screen records or tidies up.
    virtual void finish(int status, std::string_view reason) = 0;
};

}  // namespace teeward::dialogs
