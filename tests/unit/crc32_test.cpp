// The CRC-32 of zlib, over texts of many lengths.
#include "platform/crc32.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace teeward::platform {
namespace {

// Bytes (7 i + 3) mod 256, every value among them.
std::string bytes_of(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>((i * 7 + 3) % 256);
    return text;
}

// zlib's crc32 of the first n of those bytes.
TEST(Crc32, IsZlibsOverEveryPlaceOfTheLastBytes) {
    const struct {
        std::size_t length;
        std::uint32_t crc;
    } cases[] = {{9, 0x3d351cfe},  {15, 0x7c619edc}, {16, 0x191f3d9f}, {17, 0x7ba75ee3},
                 {63, 0xb7350c2a}, {64, 0xcbd9ecf0}, {65, 0x6d195777}, {1000, 0x17bc2a46}};
    for (const auto& c : cases) EXPECT_EQ(crc32(bytes_of(c.length)), c.crc) << c.length;
    EXPECT_EQ(crc32("The quick brown fox jumps over the lazy dog"), 0x414fa339u);
}

}  // namespace
}  // namespace teeward::platform
