#pragma once
// The three files of a data file set (base path + ".NAM", ".SCR", ".HLD") and the
// low-score history (".LSD", with its temporary copy ".TEM"). Each function moves
// one file whole, named from db.base_path, and throws platform::IoError on any
// failure (62 when a file ends early), so the caller can repeat it after recovery.
#include <string>
#include <string_view>

#include "database/score_database.hpp"
#include "platform/file_system.hpp"

namespace teeward::database {

inline constexpr std::string_view name_ext = ".NAM";
inline constexpr std::string_view score_ext = ".SCR";
inline constexpr std::string_view day_ext = ".HLD";
inline constexpr std::string_view history_ext = ".LSD";
inline constexpr std::string_view history_temp_ext = ".TEM";

// Reads capacities, creates the tables, then settings and names.
void load_name_file(platform::FileSystem& fs, ScoreDatabase& db);
// Season records and every slot's games (a rating of exactly 1 becomes the default).
void load_score_file(platform::FileSystem& fs, ScoreDatabase& db);
// Today's records, only when the file's date equals db.today_date.
void load_day_file(platform::FileSystem& fs, ScoreDatabase& db);

std::string name_file_text(const ScoreDatabase& db);
std::string score_file_text(const ScoreDatabase& db);
std::string day_file_text(const ScoreDatabase& db);

void save_name_file(platform::FileSystem& fs, const ScoreDatabase& db);
void save_score_file(platform::FileSystem& fs, const ScoreDatabase& db);
void save_day_file(platform::FileSystem& fs, const ScoreDatabase& db);

// Files today's low scores into the history: nothing when today's low gross holds
// the no-score mark; today's record replaces a record of the same date in place.
void update_history(platform::FileSystem& fs, const ScoreDatabase& db);

}  // namespace teeward::database
