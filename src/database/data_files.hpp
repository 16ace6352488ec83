#pragma once
// The three files of a data file set (base path + ".NAM", ".SCR", ".HLD") and the
// low-score history (".LSD", with its temporary copy ".TEM"). Each load moves one
// file whole, each save the files it writes as one unit, named from db.base_path;
// all throw platform::IoError on any failure (62 when a file ends early), so the
// caller can repeat them after recovery.
#include <string>
#include <string_view>
#include <vector>

#include "database/score_database.hpp"
#include "platform/file_system.hpp"

namespace teeward::database {

inline constexpr std::string_view name_ext = ".NAM";
inline constexpr std::string_view score_ext = ".SCR";
inline constexpr std::string_view day_ext = ".HLD";
inline constexpr std::string_view history_ext = ".LSD";
inline constexpr std::string_view history_temp_ext = ".TEM";
// The start of the season, written by the first reset of the low scores and with
// every save of the score file after it (season_start_file.cpp).
inline constexpr std::string_view season_start_ext = ".RST";

// How a load reads its file: as it is, or as finishing a save that a crash
// interrupted would leave it, without finishing it (for a reader that never writes).
enum class Reading { as_is, as_recovered };

// Reads capacities, creates the tables, then settings and names.
void load_name_file(platform::FileSystem& fs, ScoreDatabase& db, Reading reading = Reading::as_is);
// Season records and every slot's games (a rating of exactly 1 becomes the default).
void load_score_file(platform::FileSystem& fs, ScoreDatabase& db, Reading reading = Reading::as_is);
// Today's records, only when the file's date equals db.today_date.
void load_day_file(platform::FileSystem& fs, ScoreDatabase& db, Reading reading = Reading::as_is);

std::string name_file_text(const ScoreDatabase& db);
std::string score_file_text(const ScoreDatabase& db);
std::string day_file_text(const ScoreDatabase& db);
// The season start file: the reset's day (MM/DD/YYYY), then for each slot from 1 to
// the highest player number the number of its games stored before the reset, each
// line ended by CR LF.
std::string season_start_file_text(const ScoreDatabase& db);
// Reads the season start file when it exists; without it no reset is in effect.
// A file that is not as written is a damaged file (13).
void load_season_start(platform::FileSystem& fs, ScoreDatabase& db);

// The name, score and day files with their new contents, the season start file
// after a reset and the course list when the set has one (course_list_file.hpp).
std::vector<platform::NewFile> data_file_set_files(const ScoreDatabase& db);
// The three files replace the old ones as one unit: after a failure, or a crash and
// the recovery of the next load, the set on the disk is wholly old or wholly new.
void save_data_file_set(platform::FileSystem& fs, const ScoreDatabase& db);
// The score and day files (and the season start file after a reset), as one unit
// likewise.
void save_score_and_day_files(platform::FileSystem& fs, const ScoreDatabase& db);
// Finishes a save of the set that a crash interrupted, and removes what it left.
void recover_data_file_set(platform::FileSystem& fs, const ScoreDatabase& db);

// Files today's low scores into the history: nothing when today's low gross holds
// the no-score mark; today's record replaces a record of the same date in place.
void update_history(platform::FileSystem& fs, const ScoreDatabase& db);
// Files the day of the day file when it is not today and its records are not in the
// history as they are in the day file (the set was not left on that day, so no
// update_history filed them). Changes nothing else.
void file_unfiled_day(platform::FileSystem& fs, ScoreDatabase& db);

}  // namespace teeward::database
