/*
 * Passes console output to the transcript and takes each line read from the script, where a verb
 * other than `console` ends the program through refuse.
 */
#include "dialogs/script/script_console.hpp"

namespace teeward::dialogs {

void ScriptConsole::write(std::string_view text) {
    transcript_.write({{"op", "console_out"}, {"text", dialogs::text(text)}});
}

std::string ScriptConsole::read_line() {
    const ScriptAction action = script_.take("a line on the console");
    if (action.verb != Verb::console) script_.refuse(action, "the program reads the console");
    transcript_.write({{"op", "console_in"}, {"text", dialogs::text(action.text)}});
    return action.text;
}

}  // namespace teeward::dialogs
