#include "platform/pdf_module.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "platform/shared_module.hpp"

namespace teeward::platform {

const PdfModule* load_pdf_module(std::string& problem) {
    if (!TEEWARD_HAVE_PDF) {
        problem = "the PDF writer is not built in: this build was configured with TEEWARD_PDF=OFF";
        return nullptr;
    }
    // The library folder of an install, relative to the program's folder (bin); in a
    // build tree the module lies beside the program.
    const std::filesystem::path folder = program_folder();
    std::filesystem::path path = folder / TEEWARD_MODULE_FOLDER / pdf_module_file;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) path = folder / pdf_module_file;
    if (!std::filesystem::exists(path, error)) {
        problem = "the PDF writer " + std::string(pdf_module_file) + " is not installed beside the program or in " +
                  (folder / TEEWARD_MODULE_FOLDER).lexically_normal().string();
        return nullptr;
    }
    const auto* module = static_cast<const PdfModule*>(module_symbol(path, "teeward_pdf_module", problem));
    if (module == nullptr) return nullptr;
    if (module->interface != pdf_module_interface || std::strcmp(module->version, TEEWARD_VERSION) != 0) {
        problem = path.string() + " belongs to another build of the program";
        return nullptr;
    }
    return module;
}

std::optional<Paper> paper_named(std::string_view name) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "a4") return Paper::a4;
    if (lower == "letter") return Paper::letter;
    return std::nullopt;
}

}  // namespace teeward::platform
