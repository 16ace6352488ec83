/*
 * Tells the user that another program holds the set, then turns the answer to a three-way menu
 * into a HeldSetChoice. It only asks; acting on the choice is left to the caller.
 */
#include "shell/held_set_question.hpp"

#include <string>
#include <vector>

namespace teeward::shell {

namespace {

constexpr std::string_view caption = "Data file set in use";

// The switch below goes by position, counted from 1, so reordering these entries means changing
// its cases too.
const std::vector<std::string> choices = {"&Open read-only", "&Try again", "&Choose another file", ""};

}  // namespace

HeldSetChoice ask_about_held_set(dialogs::Dialogs& ui, std::string_view base_path,
                                 const std::optional<platform::LockHolder>& holder) {
    // No holder and a holder with an empty description end in the same wording.
    std::string who = holder ? platform::holder_description(*holder) : std::string();
    if (who.empty()) who = "its lock file does not say who";
    ui.beep();
    ui.service().message_box(std::string(base_path) + " is in use: another program holds it for changes (" + who +
                                 ").\rOnly one program at a time can change a data file set. This one can open it "
                                 "read-only, to see and print its reports, or try again once the other has ended.",
                             caption, dialogs::style::exclamation + dialogs::style::ok);
    switch (ui.menu(choices, caption, "")) {
        case 1: return HeldSetChoice::read_only;
        case 2: return HeldSetChoice::try_again;
        // Takes the third entry and any other number, so an unexpected answer never opens the set.
        default: return HeldSetChoice::other_file;
    }
}

}  // namespace teeward::shell
