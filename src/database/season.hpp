#pragma once
// A new season: the reset of the low scores, and which games the recompute of the
// low-score records may take after it.
//
// After a reset a game counts for the records only when
//   1. it was not stored at the reset: the slot's first games, as many as it held
//      then (SeasonStart), never count again, whatever their dates say (a game of
//      the reset's own day, a future date typed by mistake), and
//   2. its date is a calendar day (month/day/year, the year of two or four digits)
//      on or after the reset's day: a game brought in later from an earlier round
//      was played before the reset too. A two-digit year is the year ending in
//      those digits nearest the reset's year (1976 to 2075 for a reset in 2026); a
//      date that reads as no day is not known to follow the reset and does not count.
// Before any reset every game counts.
#include <optional>
#include <string>
#include <string_view>

#include "database/score_database.hpp"

namespace teeward::database {

// A calendar day as year x 10000 + month x 100 + day, from "M/D/Y" with a month
// and day of one or two digits and a year of two digits (the one nearest
// near_year) or four; nothing when the text reads as no day.
std::optional<long> calendar_day(std::string_view date, int near_year);

// Sets the four records to the no-score mark (their holders stay) and starts the
// season on today's date, its century from the system date (MM-DD-YYYY): every
// game stored now is of the season before.
void start_new_season(ScoreDatabase& db, std::string_view system_date);

// Which games the recompute takes: rule 1 and 2 above.
class SeasonGames {
public:
    explicit SeasonGames(const ScoreDatabase& db);
    bool counts(int slot, int number) const;

private:
    const ScoreDatabase& db_;
    long first_day_ = 0;  // the reset's day; 0 when there was no reset
    int reset_year_ = 0;
};

}  // namespace teeward::database
