#pragma once
// The data file chooser: the sets of the data directory, or a new name.
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/procedures.hpp"
#include "platform/file_system.hpp"
#include "shell/error_handler.hpp"

namespace teeward::shell {

// The combined message for a set name that breaks a rule, or empty.
std::string set_name_problem(std::string_view name);

// The accepted set name (upper case, trailing blanks and NULs removed), or
// nothing when the user cancels or the listing of the data directory is refused
// (too little memory: its outcome says so).
struct DataFileChoice {
    std::optional<std::string> name = {};
    Outcome listing = {};
};

// The list holds the sets of the data directory, the one chosen last selected
// (shell/last_set_file.hpp), else the first; an empty directory lists none and
// offers the name GOLF in the field. The name accepted is remembered for the next
// start. Listing the data directory runs under the error handler.
DataFileChoice choose_data_file(dialogs::Dialogs& ui, platform::FileSystem& fs, std::string_view data_directory,
                                ErrorHandler& handler);

}  // namespace teeward::shell
