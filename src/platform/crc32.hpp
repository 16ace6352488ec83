#pragma once
// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320), with which a commit
// record tells a file's new content from any other.
#include <cstdint>
#include <string_view>

namespace teeward::platform {

std::uint32_t crc32(std::string_view bytes);

}  // namespace teeward::platform
