#pragma once
// Standard input, output and error carry the program's bytes as they are: a
// transcript, a report's CR LF lines and its form feeds go out unchanged.
namespace teeward::platform {

// Called once, first thing in main.
void use_binary_standard_streams();
// Whether standard error is a terminal (where a terminal service may be drawing).
bool standard_error_is_terminal();

}  // namespace teeward::platform
