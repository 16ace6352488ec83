#pragma once
// Shared modules loaded while the program runs, and the folder the program was
// started from, where its modules are found.
#include <filesystem>
#include <string>

namespace teeward::platform {

// The address of symbol in the module file, loading the module for the rest of the
// process (a toolkit may leave exit handlers in it, so it is never unloaded);
// nullptr with the reason in problem when the module or the symbol is missing.
void* module_symbol(const std::filesystem::path& file, const char* symbol, std::string& problem);

// The folder of the running program's file; empty when it cannot be told.
std::filesystem::path program_folder();

}  // namespace teeward::platform
