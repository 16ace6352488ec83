// A typed gross score: the answer's text value rounded into 16 bits, never 0.
#include "database/typed_score.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace teeward::database {
namespace {

TEST(TypedScore, TheAnswersValueAsAStoredScore) {
    struct Case {
        const char* answer;
        std::optional<std::int16_t> score;
    };
    // Halves go to the even neighbour: 84.5 gives 84 and 85.5 gives 86. "0.4" has a value but
    // rounds to 0, so it is refused like a text without a number. Values just outside -32768 to
    // 32767 give no score; they are neither wrapped nor clamped.
    const Case cases[] = {
        {"85", 85},          {" 85", 85},         {"85 strokes", 85}, {"84.5", 84},
        {"85.5", 86},        {"-3", -3},          {"32767", 32767},   {"-32768", -32768},
        {"0", std::nullopt}, {"0.4", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"32768", std::nullopt}, {"-32769", std::nullopt}, {"1e9", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(typed_score(c.answer), c.score) << c.answer;
}

}  // namespace
}  // namespace teeward::database
