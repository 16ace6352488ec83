#include "database/season.hpp"

#include <cstdio>
#include <optional>

#include "database/calendar_date.hpp"

namespace teeward::database {

std::optional<long> calendar_day(std::string_view date, int near_year) {
    // Any day of 1 to 31 in a month, as the season has always read its dates.
    const auto written = read_written_date(date);
    if (!written || written->month < 1 || written->month > 12 || written->day < 1 || written->day > 31)
        return std::nullopt;
    const int year = written->two_digit_year ? nearest_year(written->year, near_year) : written->year;
    return year * 10000L + written->month * 100L + written->day;
}

void start_new_season(ScoreDatabase& db, std::string_view system_date) {
    for (LowRecord* record : {&db.season_gross, &db.season_net, &db.today_gross, &db.today_net})
        record->value = no_score;

    // Today is the set's today (taken at its load); only its century comes from the
    // system date, which may have passed midnight since.
    const int system_year = year_of_system_date(system_date);
    const long day = calendar_day(db.today_date, system_year).value_or(system_year * 10000L + 101);
    char text[40];
    std::snprintf(text, sizeof text, "%02ld/%02ld/%04ld", day / 100 % 100, day % 100, day / 10000);
    db.season_start.date = text;

    db.season_start.games_before.assign(static_cast<std::size_t>(db.player_capacity) + 1, 0);
    for (int slot = 1; slot <= db.highest_player; ++slot)
        db.season_start.games_before[static_cast<std::size_t>(slot)] =
            static_cast<std::int16_t>(db.stored_game_count(slot));
}

SeasonGames::SeasonGames(const ScoreDatabase& db) : db_(db) {
    if (!db.season_start.in_effect()) return;
    // Written by start_new_season or checked when read: MM/DD/YYYY.
    first_day_ = calendar_day(db.season_start.date, 0).value_or(0);
    reset_year_ = static_cast<int>(first_day_ / 10000);
    if (first_day_ == 0) first_day_ = 99991231;  // cannot be: then no game counts
}

bool SeasonGames::counts(int slot, int number) const {
    if (first_day_ == 0) return true;
    if (number <= db_.season_start.stored_before(slot)) return false;
    const auto day = calendar_day(std::string_view(db_.game(slot, number).date), reset_year_);
    return day && *day >= first_day_;
}

}  // namespace teeward::database
