/*
 * Throws the code and path together as one IoError.
 */
#include "platform/io_error.hpp"

#include <utility>

namespace teeward::platform {

void throw_io_error(std::int16_t code, std::string path) { throw IoError(code, std::move(path)); }

}  // namespace teeward::platform
