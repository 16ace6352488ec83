#pragma once
// The scripted service's actions: a screen that shows nothing and takes the user's
// actions from a script, one line each time the program waits, handing them to the
// dialog model. It writes the `wait` lines of the transcript, the lines it took.
#include <string>

#include "dialogs/screen.hpp"
#include "dialogs/script/script.hpp"
#include "dialogs/script/script_console.hpp"
#include "dialogs/script/transcript.hpp"

namespace teeward::dialogs {

class ScriptScreen final : public Screen {
public:
    ScriptScreen(std::istream& script, std::ostream& transcript)
        : script_(script), transcript_(transcript), console_(script_, transcript_) {}

    bool open(DialogModel&) override { return true; }
    void close() override {}
    // Notes a message box newly shown: its answer's line is told from then on.
    void draw(DialogModel& model) override;
    void wait_for_input(DialogModel& model) override;
    void beep() override {}
    platform::Console* console() override { return &console_; }
    void finish(int status, std::string_view reason) override { transcript_.end(status, reason); }

    // The script line that answered the message box last shown: the one of its
    // action, or of the keys pressed ahead that answered it.
    int answer_line() const { return answer_line_; }
    // The transcript, which the observer of the operations writes too.
    Transcript& transcript() { return transcript_; }

private:
    void take_in_window(DialogModel& model, Handle window);
    void take_in_message_box(DialogModel& model, const Element& box);
    void feed_keys(DialogModel& model, const ScriptAction& action);

    Script script_;
    Transcript transcript_;
    ScriptConsole console_;
    int key_line_ = 0;  // the script line of the keys last pressed
    int answer_line_ = 0;
    bool message_box_shown_ = false;
};

}  // namespace teeward::dialogs
