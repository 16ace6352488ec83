/*
 * Looks up a symbol through the dynamic loader and the executable's folder through /proc, each
 * telling a failure by a null or empty result.
 */
#include "platform/shared_module.hpp"

#include <dlfcn.h>

#include <system_error>

namespace teeward::platform {

void* module_symbol(const std::filesystem::path& file, const char* symbol, std::string& problem) {
    // RTLD_NOW makes unresolved functions fail here, with a reason, not at a later call;
    // RTLD_LOCAL keeps the module's names out of later lookups.
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* reason = ::dlerror();
        problem = reason != nullptr ? reason : "cannot load " + file.string();
        return nullptr;
    }
    ::dlerror();
    void* address = ::dlsym(module, symbol);
    if (address == nullptr) problem = file.string() + " is not a module of this program (no " + symbol + ")";
    return address;
}

std::filesystem::path program_folder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace teeward::platform
