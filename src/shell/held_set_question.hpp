#pragma once
// What the user does with a data file set that another program holds for changes.
#include <optional>
#include <string_view>

#include "dialogs/procedures.hpp"
#include "platform/set_lock.hpp"

namespace teeward::shell {

enum class HeldSetChoice {
    read_only,     // load it to see the reports, changing nothing
    try_again,     // the other program may have ended
    other_file,    // back to the data file chooser
};

// Says who holds the set (as its lock file tells, when it does), then asks.
HeldSetChoice ask_about_held_set(dialogs::Dialogs& ui, std::string_view base_path,
                                 const std::optional<platform::LockHolder>& holder);

}  // namespace teeward::shell
