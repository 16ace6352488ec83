// The interactive dialog service on Windows. The scripted service is the only one
// this build has so far.
#include "dialogs/service_module.hpp"

namespace teeward::dialogs {

std::unique_ptr<DialogService> open_interactive_service(std::string_view, platform::FileSystem&, const char*,
                                                        std::string& problem) {
    problem = "the interactive dialog service is not built in; use --ui=script for scripted runs";
    return nullptr;
}

}  // namespace teeward::dialogs
