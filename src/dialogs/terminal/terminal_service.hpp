#pragma once
// The terminal's screen for the dialogs. This header includes no toolkit header.
#include <memory>

#include "dialogs/screen.hpp"

namespace teeward::dialogs {

// Standard input and output are terminals.
bool terminal_available();
std::unique_ptr<Screen> make_terminal_screen(const char* program);

}  // namespace teeward::dialogs
