/*
 * Fills a score database with values computed from the slot and game numbers alone, so that each
 * call with the same base path builds the same data.
 */
#pragma once
// The largest set the tables allow, 511 players x 31 games, every game stored, made
// in memory for the benchmarks.
#include <cstdint>
#include <string>

#include "database/score_database.hpp"

namespace teeward::bench {

inline database::ScoreDatabase largest_set(const std::string& base) {
    database::ScoreDatabase db;
    db.base_path = base;
    db.today_date = "07/04/96";
    db.create_tables(511, 31);
    db.default_rating = 70.3f;
    db.default_slope = 113.0f;
    db.handicap_fraction = 0.85f;
    db.page_heading = "Pine Valley Golf Club, men's section";
    for (int slot = 1; slot <= db.player_capacity; ++slot) {
        db.name(slot) = "Player number " + std::to_string(slot) + ", \"Club\"";
        for (int number = 1; number <= db.games_per_player; ++number) {
            database::GameRecord& game = db.game(slot, number);
            // Gross scores run from 68 to 107; slot 1, game 1 gives 68 + 10 = 78.
            game.gross = static_cast<std::int16_t>(68 + (slot * 7 + number * 3) % 40);
            // The month stays within 1 to 9, so the "0" before it makes two digits, and the day
            // within 10 to 28, which each month has. Game 9 gives "01/19/96".
            game.date = "0" + std::to_string(1 + number % 9) + "/" + std::to_string(10 + number % 19) + "/96";
            game.rating = 68.0f + static_cast<float>(number % 10) * 0.3f;
            game.slope = 110.0f + static_cast<float>(slot % 30);
        }
    }
    // SetCommand::players stops at highest_player, so a lower value would hide filled slots from
    // it.
    db.highest_player = db.player_capacity;
    db.season_gross = {68, 1};
    db.season_net = {60, 2};
    db.today_gross = {70, 3};
    db.today_net = {62, 4};
    return db;
}

}  // namespace teeward::bench
