#pragma once
// The program's icon on its windows.
namespace teeward::dialogs::desktop {

// Uses the installed icon (or the source tree's, for a program run from its
// build folder) when there is one.
void use_program_icon(const char* program);

}  // namespace teeward::dialogs::desktop
