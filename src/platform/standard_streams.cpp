#include "platform/standard_streams.hpp"

#include <unistd.h>

namespace teeward::platform {

// POSIX streams have no text mode: they already carry bytes as they are.
void use_binary_standard_streams() {}

bool standard_error_is_terminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace teeward::platform
