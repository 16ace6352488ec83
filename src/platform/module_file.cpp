// Finding the program's modules: the same rule on every system, for every module.
#include "platform/shared_module.hpp"

#include <cstring>
#include <system_error>

namespace teeward::platform {

std::filesystem::path module_file(std::string_view file, std::string_view what, std::string& problem) {
    // The library folder of an install, relative to the program's folder (bin); in a
    // build tree the modules lie beside the program.
    const std::filesystem::path folder = program_folder();
    const std::filesystem::path installed = folder / TEEWARD_MODULE_FOLDER;
    std::error_code error;
    for (const std::filesystem::path& path : {installed / file, folder / file}) {
        if (std::filesystem::exists(path, error)) return path;
    }
    problem = std::string(what) + " " + std::string(file) + " is not installed beside the program or in " +
              installed.lexically_normal().string();
    return {};
}

bool of_this_build(const std::filesystem::path& file, int interface, int expected_interface, const char* version,
                   std::string& problem) {
    if (interface == expected_interface && std::strcmp(version, TEEWARD_VERSION) == 0) return true;
    problem = file.string() + " belongs to another build of the program";
    return false;
}

}  // namespace teeward::platform
