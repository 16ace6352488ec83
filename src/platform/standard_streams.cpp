#include "platform/standard_streams.hpp"

namespace teeward::platform {

// POSIX streams have no text mode: they already carry bytes as they are.
void use_binary_standard_streams() {}

}  // namespace teeward::platform
