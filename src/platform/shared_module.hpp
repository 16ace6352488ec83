#pragma once
// Shared modules loaded while the program runs, and the folder the program was
// started from, where its modules are found.
#include <filesystem>
#include <string>
#include <string_view>

namespace teeward::platform {

// The address of symbol in the module file, loading the module for the rest of the
// process (a toolkit may leave exit handlers in it, so it is never unloaded);
// nullptr with the reason in problem when the module or the symbol is missing.
void* module_symbol(const std::filesystem::path& file, const char* symbol, std::string& problem);

// The folder of the running program's file; empty when it cannot be told.
std::filesystem::path program_folder();

// Where the program's module file lies: in the library folder of an install, relative
// to the program's folder (bin), or beside the program, as in a build tree. Empty
// when it is in neither, with the reason in problem: what the module is for, its
// file and the two folders ("the PDF writer teeward-pdf.so is not installed beside
// the program or in ...").
std::filesystem::path module_file(std::string_view file, std::string_view what, std::string& problem);

// Whether a module was built with this very program: the interface number its
// description was built with against the one expected, and its program version
// against this one; false with the reason in problem.
bool of_this_build(const std::filesystem::path& file, int interface, int expected_interface, const char* version,
                   std::string& problem);

// The description named symbol of the module file, found as module_file finds it and
// of this build; Module's members interface and version are those the module was
// built with. nullptr with the reason, one line for the user, in problem.
template <class Module>
const Module* load_module(std::string_view file, std::string_view what, const char* symbol, int expected_interface,
                          std::string& problem) {
    const std::filesystem::path path = module_file(file, what, problem);
    if (path.empty()) return nullptr;
    const auto* module = static_cast<const Module*>(module_symbol(path, symbol, problem));
    if (module == nullptr) return nullptr;
    return of_this_build(path, module->interface, expected_interface, module->version, problem) ? module : nullptr;
}

}  // namespace teeward::platform
