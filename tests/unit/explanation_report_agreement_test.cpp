/*
 * Builds 200 random score databases and checks that explain, index_history and player_block agree
 * on the same players. random_set fills each database from one shared generator, so every draw
 * shifts the sets that come after it. The test walks the named slots, compares the current index
 * and handicap as printed text, then goes through the games and compares their own figures and the
 * index that follows them. after and last_word cut the printed figures out of the longer texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "database/number_text.hpp"
#include "database/score_database.hpp"
#include "handicap/explanation.hpp"
#include "handicap/index_history.hpp"
#include "reports/explanation_text.hpp"
#include "reports/player_block.hpp"

namespace {

using teeward::database::ScoreDatabase;
using teeward::database::trimmed_number_text;

// The caller has to name T, because a braced list gives nothing to deduce it from. The list must
// not be empty: size() - 1 would wrap round to the largest size_t.
template <class T>
T pick(std::mt19937& random, const std::vector<T>& values) {
    return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
}

int between(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// A set of random players and games. Few ratings and slopes, so that equal keys,
// also with different slopes, come often; now and then a game without a slope.
ScoreDatabase random_set(std::mt19937& random) {
    ScoreDatabase db;
    db.create_tables(static_cast<std::int16_t>(between(random, 1, 8)), static_cast<std::int16_t>(between(random, 1, 30)));
    db.default_slope = pick<float>(random, {113, 120, 130.5f});
    db.handicap_fraction = pick<float>(random, {0.8f, 0.85f, 1.0f});
    for (int slot = 1; slot <= db.player_capacity; ++slot) {
        if (between(random, 1, 5) == 1) continue;  // a free slot
        db.name(slot) = "P" + std::to_string(slot);
        db.highest_player = static_cast<std::int16_t>(slot);
        // Zero can be drawn, which gives a named player without games; the test handles that case
        // apart.
        const int games = between(random, 0, db.games_per_player);
        for (int k = 1; k <= games; ++k) {
            auto& game = db.game(slot, k);
            game.gross = static_cast<std::int16_t>(between(random, 62, 110));
            // The day runs from 11 at game 1 to 29 at game 19 and drops back to 10 at game 20, so
            // the dates do not always rise with the game number.
            game.date = "12/" + std::to_string(10 + k % 20) + "/96";
            game.rating = pick<float>(random, {68.0f, 69.8f, 70.5f, 71.2f, 72.0f});
            game.slope = between(random, 1, 20) == 1 ? 0.0f : pick<float>(random, {113, 118, 125, 131, 140});
        }
    }
    return db;
}

// Compares the bits, so 0 and -0 count as different here although == calls them equal.
bool same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// The text after "label" up to the end of its line.
std::string after(const std::string& text, const std::string& label, const std::string& end = "\n") {
    const auto at = text.find(label);
    // A missing label comes back as a text naming it, so the comparison fails with a readable
    // message instead of substr throwing.
    if (at == std::string::npos) return "(no " + label + ")";
    const auto from = at + label.size();
    return text.substr(from, text.find(end, from) - from);
}

// Without a blank, npos + 1 wraps to 0 and the whole line is returned.
std::string last_word(const std::string& line) { return line.substr(line.find_last_of(' ') + 1); }

TEST(ExplanationAndHistory, AgreeWithTheLongFormReportOnRandomSets) {
    std::mt19937 random(19961221);
    int players = 0;
    for (int set = 0; set < 200; ++set) {
        const ScoreDatabase db = random_set(random);
        for (int slot = 1; slot <= db.highest_player; ++slot) {
            if (db.name(slot).empty()) continue;
            ++players;
            const int n = db.stored_game_count(slot);
            const std::string what = "set " + std::to_string(set) + " slot " + std::to_string(slot);
            const auto current = teeward::handicap::explain(db, slot, n);
            const auto history = teeward::handicap::index_history(db, slot);
            // Fatal on purpose: back() and the k - 1 subscripts below rely on this size.
            ASSERT_EQ(history.games.size(), static_cast<std::size_t>(n)) << what;
            const auto block = teeward::reports::player_block(db, slot);
            if (n == 0) {
                EXPECT_EQ(current.next.index.index, 0.0f) << what;
                continue;
            }

            // The current index and handicap, as the header shows them and as the
            // explanation ends.
            const std::string shown = after(block.header, "Current Index=", " ");
            const std::string text = teeward::reports::exact_explanation_text(db, current);
            EXPECT_EQ(trimmed_number_text(current.next.index.index), shown) << what;
            EXPECT_EQ(last_word(after(text, "Handicap index:")), shown) << what << "\n" << text;
            // The plain form gives the same index, to a tenth.
            std::string plain = teeward::reports::explanation_text(db, current);
            std::replace(plain.begin(), plain.end(), '\n', ' ');  // its sentences wrapped anywhere
            if (current.next.index.counted > 0) {
                const std::string label = "is the handicap index, ";
                const auto at = plain.find(label);
                ASSERT_NE(at, std::string::npos) << what << "\n" << plain;
                // stod stops at the first character that cannot belong to the number, so the
                // sentence's punctuation after the index does no harm. Comparing numbers also lets
                // 1.0 match 1.
                EXPECT_EQ(std::stod(plain.substr(at + label.size())), std::stod(shown)) << what << "\n" << plain;
            } else {
                EXPECT_NE(plain.find("There is no index yet"), std::string::npos) << what << "\n" << plain;
            }
            EXPECT_EQ(trimmed_number_text(current.course.course_handicap), after(block.header, ")=")) << what;
            EXPECT_EQ(trimmed_number_text(history.games.back().index), shown) << what;

            for (int k = 1; k <= n; ++k) {
                const auto& line = block.games[static_cast<std::size_t>(k - 1)];
                const auto e = teeward::handicap::explain(db, slot, k);
                // Game k's own handicap and net score, as its line shows them.
                EXPECT_EQ(e.game.course_handicap, line.course_handicap) << what << " game " << k;
                EXPECT_EQ(e.net.net, line.net) << what << " game " << k;
                EXPECT_TRUE(same(e.game.index, line.index)) << what << " game " << k;
                // The last game has no following line; its index was compared with the header
                // above.
                if (k == n) continue;
                // The index after game k is the one the next game's line shows.
                const float next_line = block.games[static_cast<std::size_t>(k)].index;
                EXPECT_TRUE(same(e.next.index.index, next_line)) << what << " after game " << k;
                EXPECT_TRUE(same(history.games[static_cast<std::size_t>(k - 1)].index, next_line))
                    << what << " after game " << k;
            }
        }
    }
    // On average 4.5 slots, four in five of them used, over 200 sets make about 720 players, well
    // above this bound. Players without games are counted too.
    EXPECT_GT(players, 500);  // the sets are not all empty
}

}  // namespace
