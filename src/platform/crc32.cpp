/*
 * Computes the CRC-32 of a byte string, one table lookup per byte, with the table worked out at
 * compile time.
 */
#include "platform/crc32.hpp"

#include <array>

namespace teeward::platform {

namespace {

// The CRC of each byte value, for the byte-at-a-time loop.
constexpr std::array<std::uint32_t, 256> make_table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr auto table = make_table();

}  // namespace

// The register starts as all ones, so leading zero bytes count too; empty input gives 0.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes) c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

}  // namespace teeward::platform
