/*
 * Gathers, for each named player, the figures the exports give, from three sources: the report's
 * own block, the engine's differentials and, for a set with a course list, the world-rules index.
 * player_records drives the work, and the per-game lists it fills run parallel to the lines of the
 * block.
 */
#include "reports/export_records.hpp"

#include <utility>

#include "handicap/game_differentials.hpp"
#include "handicap/world_course_handicap.hpp"
#include "handicap/world_rules.hpp"

namespace teeward::reports {
namespace {

// Having no index, or no working for these figures, gives an empty result and not 0, which would
// read as a real handicap.
std::optional<int> course_handicap_of(std::optional<int> index, float rating, float slope,
                                      const database::ScoreDatabase& db) {
    if (!index) return std::nullopt;
    const auto working = handicap::world::game_course_handicap(*index, rating, slope, db.default_slope, &db.courses);
    if (!working) return std::nullopt;
    return working->course_handicap;
}

WorldFigures world_figures(const database::ScoreDatabase& db, int slot, std::size_t games, int near_year) {
    const auto working = handicap::world::world_rules_index(db, slot, near_year);
    WorldFigures figures;
    // Line i of the block is taken as game i + 1. Every pass adds one entry to each list, empty
    // where there is no figure, so positions keep matching the lines.
    for (std::size_t i = 0; i < games; ++i) {
        const int number = static_cast<int>(i) + 1;
        const auto* played = working.game(number);
        const std::optional<int> index = played ? played->index_before : std::nullopt;
        const auto& game = db.game(slot, number);
        figures.game_index.push_back(index);
        figures.game_course_handicap.push_back(course_handicap_of(index, game.rating, game.slope, db));
        figures.game_index_after.push_back(played ? played->after.index : std::nullopt);
    }
    figures.index = working.current_index();
    figures.course_handicap = course_handicap_of(figures.index, db.default_rating, db.default_slope, db);
    return figures;
}

}  // namespace

std::vector<PlayerRecord> player_records(const database::ScoreDatabase& db, int near_year) {
    std::vector<PlayerRecord> records;
    for (int slot = 1; slot <= db.highest_player && slot <= db.player_capacity; ++slot) {
        if (db.name(slot).empty()) continue;
        PlayerRecord record;
        record.slot = slot;
        record.block = player_block(db, slot);
        record.differentials = handicap::game_differentials(db, slot);
        for (const GameLine& line : record.block.games) {
            if (line.lowest) record.low_net = line.net;  // the report's lowest net, marked once
            // A low_gross of 0 stands for none yet: grosses 91, 88 and 90 set it to 91, then 88,
            // and leave it there.
            if (record.low_gross == 0 || line.game->gross < record.low_gross) record.low_gross = line.game->gross;
        }
        if (db.courses.held) record.world = world_figures(db, slot, record.block.games.size(), near_year);
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace teeward::reports
