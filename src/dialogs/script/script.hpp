#pragma once
// The script as the service reads it: line by line, only when the program waits,
// so that a script on standard input can be typed while the program runs.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/dialog_types.hpp"
#include "dialogs/script/script_action.hpp"

namespace teeward::dialogs {

class Script {
public:
    explicit Script(std::istream& in) : in_(in) {}

    // The next action. `waiting` says what the program waits for ("an action in
    // window 3 \"Input Box\"", "a line on the console"); it goes into the reason
    // when the script has run out (ServiceEnded 3).
    ScriptAction take(std::string_view waiting);

    // Ends the program because the action does not fit (ServiceEnded 4).
    [[noreturn]] void refuse(const ScriptAction& action, std::string_view why);

private:
    [[noreturn]] void end(int status, std::string reason);

    std::istream& in_;
    int line_ = 0;
    // Once the script has ended, every later action ends the program the same way.
    std::optional<ServiceEnded> ended_;
};

}  // namespace teeward::dialogs
