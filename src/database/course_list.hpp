#pragma once
// The set's course list: the courses the group plays (name, tee, course rating,
// slope, par), the playing conditions (PCC) the record keeper gave for a day, and
// the allowance of the playing handicap. The world-rules index takes its par and
// PCC from here; the group's own index uses none of it. Kept in a file of its own
// beside the set (course_list_file.hpp), so the set's other files are unchanged by
// it, and a set without one behaves as if it had none.
#include <string>
#include <vector>

#include "database/calendar_date.hpp"
#include "database/exact_decimal.hpp"

namespace teeward::database {

struct Course {
    static constexpr std::size_t text_room = 80;  // the most characters of a name or tee

    std::string name;     // 1 to text_room Latin-1 characters, none below 32 nor 127
    std::string tee;      // 0 to text_room likewise
    ExactDecimal rating;  // above 0 and below 1000, of up to 4 places
    ExactDecimal slope;   // likewise
    int par = 72;         // 1 to 999
};

// The playing conditions of one day: what the world rules take off each gross
// score of that day before its differential.
struct DayConditions {
    static constexpr int lowest = -1;
    static constexpr int highest = 3;

    CalendarDate date;
    int pcc = 0;  // lowest to highest
};

struct CourseList {
    static constexpr int default_allowance = 95;  // individual stroke play
    static constexpr int most_entries = 9999;     // courses, and days of conditions

    bool held = false;  // the set has a course list: read from its file or made since
    int allowance = default_allowance;  // percent (1 to 100) of the course handicap
    std::vector<Course> courses;
    std::vector<DayConditions> conditions;  // one at most for a day

    // The first course of this rating and slope; nullptr when there is none.
    const Course* course_rated(ExactDecimal rating, ExactDecimal slope) const {
        for (const Course& course : courses)
            if (course.rating == rating && course.slope == slope) return &course;
        return nullptr;
    }
    // The PCC of a day: 0 where none is given.
    int pcc_on(const CalendarDate& date) const {
        for (const DayConditions& day : conditions)
            if (day.date.ordinal() == date.ordinal()) return day.pcc;
        return 0;
    }
};

}  // namespace teeward::database
