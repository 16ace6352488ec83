// A game's date holds any text as it was given, whether in place or elsewhere.
#include "database/game_date.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace teeward::database {
namespace {

// Texts on both sides of what is held in place.
std::vector<std::string> texts() {
    // Two lengths come from held_in_place itself, the longest text that fits and one character
    // more, so the list still covers both sides if that limit changes.
    return {"", "1", "12/01/96", "12/01/1996 x", std::string(GameDate::held_in_place, 'a'),
            std::string(GameDate::held_in_place + 1, 'b'), "December the fifth, nineteen ninety-six",
            std::string(300, 'c')};
}

TEST(GameDate, HoldsEveryTextAsGiven) {
    for (const std::string& text : texts()) {
        const GameDate date(text);
        EXPECT_EQ(std::string_view(date), text);
        EXPECT_EQ(std::string(date), text);
        EXPECT_EQ(date.size(), text.size());
        EXPECT_EQ(date.empty(), text.empty());
        EXPECT_EQ(std::string(date.begin(), date.end()), text);
        EXPECT_EQ("(" + date + ")", "(" + text + ")");
        EXPECT_EQ(date + ")", text + ")");
    }
}

// Each ordered pair is tried, equal texts included, so an assignment meets a short text replaced
// by a long one, a long one by a short one, and two of the same kind.
TEST(GameDate, CopiesMovesAndAssignmentsBetweenAnyTwoTexts) {
    for (const std::string& first : texts()) {
        for (const std::string& second : texts()) {
            GameDate date(first);
            const GameDate other(second);
            date = other;
            EXPECT_EQ(date, second);
            EXPECT_EQ(other, second);

            GameDate moved(first);
            GameDate taken(second);
            moved = std::move(taken);
            EXPECT_EQ(moved, second);
            const GameDate constructed(std::move(moved));
            EXPECT_EQ(constructed, second);

            GameDate from_text(first);
            // The second assignment, from a C string, finds the same text already held; none of
            // the texts contains a null character, so c_str() gives it whole.
            from_text = second;
            EXPECT_EQ(from_text, second);
            from_text = second.c_str();
            EXPECT_EQ(from_text, second);
        }
    }
}

TEST(GameDate, TakesPartOfItsOwnText) {
    for (const std::string& text : texts()) {
        GameDate date(text);
        const GameDate& same = date;
        date = same;
        EXPECT_EQ(date, text);
        // Offset 1 lies past the end of the empty text, where substr would throw, so it is
        // skipped; for "1" it gives the empty part.
        for (const std::size_t from : {std::size_t{0}, std::size_t{1}, text.size() / 2}) {
            if (from > text.size()) continue;
            GameDate part(text);
            // The view points into the date's own characters, so assign must not free or overwrite
            // them before it has taken the part.
            part.assign(part.view().substr(from));
            EXPECT_EQ(part, text.substr(from));
        }
    }
}

}  // namespace
}  // namespace teeward::database
