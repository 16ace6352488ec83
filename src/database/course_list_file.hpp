#pragma once
// The course list's file (base path + ".CRS"), one value a line, each line ended
// by CR LF, texts in Latin-1:
//   the allowance, a whole percent: 95
//   the number of courses, then five lines for each: name, tee, course rating,
//     slope, par (70.5, 120, 72: a rating or slope of up to 4 decimal places)
//   the number of days with playing conditions, then two lines for each: the day
//     as MM/DD/YYYY and its PCC (-1 to 3)
// Nothing follows. A file that is not so is a damaged file (13), refused whole.
#include <string>
#include <string_view>

#include "database/course_list.hpp"
#include "database/data_files.hpp"
#include "database/score_database.hpp"
#include "platform/file_system.hpp"

namespace teeward::database {

inline constexpr std::string_view course_list_ext = ".CRS";

std::string course_list_file_text(const CourseList& list);
// The list the text holds, held; throws IoError 13 naming path when it is not as
// written above.
CourseList read_course_list(std::string_view text, std::string_view path);
// Reads the set's course list when its file exists; without it the set has none
// (db.courses not held). Read as_recovered, the file is the one an interrupted
// save would leave.
void load_course_list(platform::FileSystem& fs, ScoreDatabase& db, Reading reading = Reading::as_is);

}  // namespace teeward::database
