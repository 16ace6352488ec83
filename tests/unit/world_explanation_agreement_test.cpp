/*
 * Checks two reports against each other on random players: the index the JSON history gives after
 * a game must be the one the prose working names. For every generated set, history_json runs once
 * over all named slots, while world_rules_index runs once per slot and its result feeds one text
 * per game. The index is cut back out of that text and compared with the JSON number and with the
 * working itself. Counters kept on the way show at the end that the sets reached the caps and the
 * exceptional scores.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "database/calendar_date.hpp"
#include "database/exact_decimal.hpp"
#include "database/score_database.hpp"
#include "handicap/world_rules.hpp"
#include "reports/history_json.hpp"
#include "reports/world_explanation_text.hpp"

namespace {

using teeward::database::ScoreDatabase;
namespace world = teeward::handicap::world;

int between(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// The list must hold at least one value: with none, size() - 1 would wrap round to the largest
// size_t.
template <class T>
T pick(std::mt19937& random, const std::vector<T>& values) {
    return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
}

// Random players whose games spread over three years, now and then out of date
// order, with a sudden low or high score (exceptional scores, caps), a game without
// a slope, a date that is no calendar date; half the sets have a course list with
// playing conditions on some of the days.
ScoreDatabase random_set(std::mt19937& random) {
    ScoreDatabase db;
    // Up to 40 games a player, as a low index, and with it a cap, needs 20 differentials first.
    db.create_tables(static_cast<std::int16_t>(between(random, 1, 6)), static_cast<std::int16_t>(between(random, 1, 40)));
    // Not 0 in any set, so the games stored below without a slope still have one to be worked out
    // with.
    db.default_slope = pick<float>(random, {113, 120, 130.5f});
    const bool courses = between(random, 0, 1) == 1;
    db.courses.held = courses;
    if (courses) {
        db.courses.allowance = pick<int>(random, {95, 100, 85});
        db.courses.courses.push_back({"Pine Hills", "White", {712000}, {1250000}, 72});
        // A step is at most 9 days, so the list gets at least four entries (days 1, 10, 19, 28),
        // and stopping at 28 keeps the day valid in whatever month is drawn.
        for (int day = 1; day <= 28; day += between(random, 1, 9))
            db.courses.conditions.push_back({{1996, between(random, 1, 12), day}, between(random, -1, 3)});
    }
    for (int slot = 1; slot <= db.player_capacity; ++slot) {
        // The name stays empty, which is how the test below tells a free slot, and highest_player
        // stays at the last slot filled.
        if (between(random, 1, 6) == 1) continue;  // a free slot
        db.name(slot) = "P" + std::to_string(slot);
        db.highest_player = static_cast<std::int16_t>(slot);
        const int games = between(random, 0, db.games_per_player);
        const int base = between(random, 65, 100);
        for (int k = 1; k <= games; ++k) {
            auto& game = db.game(slot, k);
            const int swing = between(random, 1, 12);
            // The lower bound does act: 65 - 4 - 15 = 46 is raised to 55.
            game.gross = static_cast<std::int16_t>(std::clamp(
                base + between(random, -4, 6) + (swing == 1 ? -15 : swing == 2 ? 25 : 0), 55, 150));
            // The year does not fall as k grows, so only month and day put games out of order. Of
            // 30 games, 1 to 9 are in 95, 10 to 19 in 96, 20 to 29 in 97 and the last in 98.
            const int year = 95 + (k * 3) / std::max(games, 1);
            const int month = between(random, 1, 12), day = between(random, 1, 28);
            game.date = between(random, 1, 60) == 1
                            ? std::string("13/40/96")
                            : (month < 10 ? "0" : "") + std::to_string(month) + "/" + (day < 10 ? "0" : "") +
                                  std::to_string(day) + "/" + std::to_string(year);
            game.rating = pick<float>(random, {68.0f, 69.8f, 70.5f, 71.2f, 72.0f, 71.55f});
            game.slope = between(random, 1, 20) == 1 ? 0.0f : pick<float>(random, {113, 118, 125, 131, 140});
        }
    }
    return db;
}

// The index the working's last sentence gives, or "" when it gives none.
std::string explained_index(const std::string& text) {
    std::string flat = text;
    std::replace(flat.begin(), flat.end(), '\n', ' ');  // its sentences wrapped anywhere
    const std::string label = teeward::reports::world_index_words;
    const auto at = flat.find(label);
    if (at == std::string::npos) return "";
    const auto from = at + label.size();
    // The number ends at a full stop with a space after it, so its decimal point does not cut it
    // short: "13.2. At" gives "13.2".
    return flat.substr(from, flat.find(". ", from) - from);
}

TEST(WorldExplanationAndHistory, EveryIndexOfTheHistoryIsTheOneTheWorkingGives) {
    std::mt19937 random(20200101);
    int games = 0, indexes = 0, soft = 0, hard = 0, exceptional = 0, lows = 0;
    for (int set = 0; set < 150; ++set) {
        const ScoreDatabase db = random_set(random);
        std::vector<int> slots;
        for (int slot = 1; slot <= db.highest_player; ++slot)
            if (!db.name(slot).empty()) slots.push_back(slot);
        const auto history = nlohmann::json::parse(teeward::reports::history_json(db, slots, 1996));
        // The loop pairs history[p] with slots[p], so the sizes have to match before it starts.
        ASSERT_EQ(history.size(), slots.size());
        for (std::size_t p = 0; p < slots.size(); ++p) {
            const int slot = slots[p];
            const auto working = world::world_rules_index(db, slot, 1996);
            const auto& player = history[p];
            ASSERT_EQ(player["games"].size(), static_cast<std::size_t>(db.stored_game_count(slot)));
            for (const auto& game : player["games"]) {
                ++games;
                // This is the stored game number, not the place in the order of play;
                // working.game() and the text take the same number.
                const int k = game["game"];
                const std::string what = "set " + std::to_string(set) + " slot " + std::to_string(slot) + " game " +
                                         std::to_string(k);
                const std::string text = teeward::reports::world_explanation_text(db, slot, working, k);
                const std::string shown = explained_index(text);
                if (game["world_index"].is_null()) {
                    EXPECT_EQ(shown, "") << what << "\n" << text;
                    continue;
                }
                ++indexes;
                // Stops here on an empty string, for which std::stod would throw.
                ASSERT_NE(shown, "") << what << "\n" << text;
                // Both as tenths: the history's number and the working's text.
                EXPECT_EQ(std::lround(game["world_index"].get<double>() * 10), std::lround(std::stod(shown) * 10))
                    << what << "\n" << text;
                EXPECT_EQ(teeward::database::tenths_text(*working.game(k)->after.index), shown) << what;
                const auto& step = working.game(k)->after;
                soft += step.soft_cap;
                hard += step.hard_cap;
                lows += step.low.has_value();
                // The sentence is only required when there is a reduction; for the two caps below,
                // its absence is checked as well.
                if (working.game(k)->exceptional != 0) {
                    ++exceptional;
                    EXPECT_NE(text.find("is an exceptional score"), std::string::npos) << what << "\n" << text;
                }
                EXPECT_EQ(step.soft_cap, text.find("(the soft cap)") != std::string::npos) << what << "\n" << text;
                EXPECT_EQ(step.hard_cap, text.find("(the hard cap)") != std::string::npos) << what << "\n" << text;
                for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
                    end = text.find('\n', at);
                    EXPECT_LE(end - at, 70u) << what << ": " << text.substr(at, end - at);
                }
            }
            // The current index is the one after the last game played.
            const std::string current = explained_index(teeward::reports::world_explanation_text(db, slot, working, 0));
            // Game 0 asks for the current index; a player who has none must get a text that names
            // none.
            EXPECT_EQ(current, working.current_index() ? teeward::database::tenths_text(*working.current_index()) : "");
        }
    }
    std::printf("%d games, %d world-rules indexes, %d low indexes, %d soft caps, %d hard caps, %d exceptional\n",
                games, indexes, lows, soft, hard, exceptional);
    // The sets reach every part of the working.
    EXPECT_GT(indexes, 1000);
    // Without these, a generator that no longer produced caps or exceptional scores would leave
    // their checks above passing with nothing tested.
    EXPECT_GT(soft, 0);
    EXPECT_GT(hard, 0);
    EXPECT_GT(exceptional, 0);
}

}  // namespace
