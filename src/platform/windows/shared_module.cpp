// Modules on Windows are DLLs. The dialog service is linked into the program here
// (src/dialogs/windows/), so only an optional writer would ever be loaded.
#include "platform/shared_module.hpp"

#include <windows.h>

#include "platform/windows/wide_text.hpp"

namespace teeward::platform {

void* module_symbol(const std::filesystem::path& file, const char* symbol, std::string& problem) {
    HMODULE module = ::LoadLibraryW(file.wstring().c_str());
    const std::string name = windows::narrow(file.wstring());
    if (module == nullptr) {
        problem = "cannot load " + name + " (Windows error " + std::to_string(::GetLastError()) + ")";
        return nullptr;
    }
    void* address = reinterpret_cast<void*>(::GetProcAddress(module, symbol));
    if (address == nullptr) problem = name + " is not a module of this program (no " + symbol + ")";
    return address;
}

std::filesystem::path program_folder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(2 * name.size());  // cut short: a longer path
    }
}

}  // namespace teeward::platform
