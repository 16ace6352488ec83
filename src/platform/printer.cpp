// The printer of this machine.
#include "platform/printer.hpp"

#include <cstdlib>

#include "platform/printers.hpp"

namespace teeward::platform {

std::unique_ptr<Printer> make_system_printer() {
    if (const char* file = std::getenv("TEEWARD_PRINTER"); file != nullptr && *file != '\0') {
        return make_file_printer(file);
    }
    const char* queue = std::getenv("TEEWARD_PRINTER_QUEUE");
    return make_spooler_printer(queue != nullptr ? queue : "");
}

}  // namespace teeward::platform
