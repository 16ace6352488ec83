/*
 * Edits the course list in ctx.db.courses through a menu that comes back after each action until
 * Done is chosen. An action asks all its questions first and touches the list only after the last
 * answer, so Cancel on the way changes nothing. Each input box gets a check that returns a refusal
 * text, empty for a good answer; numbers and dates are then read again from the accepted text by
 * the same reader.
 */
#include "maintenance/course_list_menu.hpp"

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/calendar_date.hpp"
#include "database/exact_decimal.hpp"
#include "platform/system_date.hpp"
#include "players/course_choice.hpp"

namespace teeward::maintenance {

namespace {

using database::Course;
using database::CourseList;
using database::DayConditions;

// The numbers follow the order of menu_captions, starting at 1, because the menu's result is cast
// straight to this type; a caption moved or added needs the same step here.
enum class Choice { add = 1, change, remove, conditions, allowance, done };

const std::vector<std::string> menu_captions = {
    "&Add a course",
    "C&hange a course",
    "&Delete a course",
    "&Playing conditions of a day",
    "A&llowance of the playing handicap",
    "D&one",
};

// Takes off blanks at the front only: a blank after the figure stays and makes whole_number refuse
// the answer. The result is a view into the caller's text and lives no longer than it.
std::string_view without_leading_blanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

// A rating or slope as the course list holds it; nothing for any other answer.
std::optional<database::ExactDecimal> figure_of(std::string_view answer) {
    const auto value = database::read_exact_decimal(without_leading_blanks(answer), 3);
    if (!value || value->units <= 0) return std::nullopt;
    return value;
}

// A whole number from low to high; nothing for any other answer.
std::optional<int> whole_number(std::string_view answer, int low, int high) {
    answer = without_leading_blanks(answer);
    const bool negative = answer.starts_with('-');
    if (negative) answer.remove_prefix(1);
    // A lone minus is empty by now and is refused. With at most 4 digits the value stays at 9999
    // or less, so it cannot overflow an int.
    if (answer.empty() || answer.size() > 4) return std::nullopt;
    int value = 0;
    for (const char c : answer) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // The sign is put back before the range check: for -1 to 3, the answer " -1" loses its blank
    // and minus, becomes 1, then -1, and is accepted, while "-2" is refused.
    if (negative) value = -value;
    if (value < low || value > high) return std::nullopt;
    return value;
}

// An empty result means the answer is accepted. It asks figure_of itself, so a text that passes
// here is sure to give a value when course_questions_of reads it again.
std::string figure_refusal(std::string_view answer, const char* what) {
    return figure_of(answer) ? ""
                             : std::string("The ") + what +
                                   " is a number above 0 and below 1000 with up to 4 decimals, such as 71.2.";
}

// The questions of one course, with its figures offered; nothing when one is
// cancelled, and the course stays as it was.
std::optional<Course> course_questions_of(session::Context& ctx, const Course& offered) {
    Course course = offered;
    const auto name = ctx.ui.text_input_box("Name of the course?", offered.name, [](std::string_view answer) {
        if (answer.empty()) return std::string("A course needs a name.");
        if (answer.size() > Course::text_room) return std::string("A name has at most 80 characters.");
        return std::string();
    });
    if (!name) return std::nullopt;
    course.name = *name;
    const auto tee = ctx.ui.text_input_box("Tee of the course?\r(it may be left empty)", offered.tee,
                                           [](std::string_view answer) {
                                               return answer.size() > Course::text_room
                                                          ? std::string("A tee has at most 80 characters.")
                                                          : std::string();
                                           });
    if (!tee) return std::nullopt;
    course.tee = *tee;
    const auto rating = ctx.ui.text_input_box("Course rating of the course?",
                                              database::exact_decimal_text(offered.rating),
                                              [](std::string_view answer) { return figure_refusal(answer, "course rating"); });
    if (!rating) return std::nullopt;
    // figure_of is dereferenced without a test: this relies on the box handing back only text that
    // its check accepted. A check looser than the reader would leave an empty optional here.
    course.rating = *figure_of(*rating);
    const auto slope = ctx.ui.text_input_box("Slope of the course?", database::exact_decimal_text(offered.slope),
                                             [](std::string_view answer) { return figure_refusal(answer, "slope"); });
    if (!slope) return std::nullopt;
    course.slope = *figure_of(*slope);
    const auto par = ctx.ui.text_input_box("Par of the course?", std::to_string(offered.par), [](std::string_view answer) {
        return whole_number(answer, 1, 999) ? std::string() : std::string("The par is a whole number from 1 to 999.");
    });
    if (!par) return std::nullopt;
    course.par = *whole_number(*par, 1, 999);
    return course;
}

void add_course(session::Context& ctx) {
    CourseList& list = ctx.db.courses;
    // Checked before the questions, so nobody answers five of them for a course that has no room.
    if (static_cast<int>(list.courses.size()) >= CourseList::most_entries) {
        ctx.ui.error_box("The course list is full.");
        return;
    }
    // A new course is offered the set's default rating and slope, where they can be held.
    Course offered;
    // A default that has no exact decimal, or is 0 or less, is passed over; the figure a fresh
    // Course starts with is offered instead.
    if (const auto rating = database::exact_decimal_of(ctx.db.default_rating); rating && rating->units > 0)
        offered.rating = *rating;
    if (const auto slope = database::exact_decimal_of(ctx.db.default_slope); slope && slope->units > 0)
        offered.slope = *slope;
    if (const auto course = course_questions_of(ctx, offered)) {
        list.courses.push_back(*course);
        list.held = true;
    }
}

// The course chosen from the list, or -1 (none, or Cancel).
int chosen_course(session::Context& ctx, std::string_view prompt) {
    if (ctx.db.courses.courses.empty()) {
        ctx.ui.error_box("No courses in the list!");
        return -1;
    }
    return players::choose_course(ctx, "Course List", prompt);
}

void change_course(session::Context& ctx) {
    const int chosen = chosen_course(ctx, "Select the course to change and click on Ok.");
    if (chosen < 0) return;
    // The reference stays good because the questions neither add nor remove courses. The entry is
    // assigned in one step after the last answer and keeps its place in the list.
    Course& course = ctx.db.courses.courses[static_cast<std::size_t>(chosen)];
    if (const auto changed = course_questions_of(ctx, course)) course = *changed;
}

void delete_course(session::Context& ctx) {
    const int chosen = chosen_course(ctx, "Select the course to delete and click on Ok.");
    if (chosen < 0) return;
    auto& courses = ctx.db.courses.courses;
    // No goes back to the menu without a change. The courses after an erased one move down by one,
    // so an index taken before must not be used again.
    if (!ctx.ui.yes_no("Delete " + players::course_line(courses[static_cast<std::size_t>(chosen)]))) return;
    courses.erase(courses.begin() + chosen);
}

// MM/DD/YYYY, as the file writes a day.
std::string day_text(const database::CalendarDate& day) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", day.month, day.day, day.year);
    return text;
}

// Looks for the day's entry first, then lets the PCC decide: 0 removes the entry, another value
// changes it or adds a new one. A listed day is therefore not added a second time.
void day_conditions(session::Context& ctx) {
    CourseList& list = ctx.db.courses;
    // Taken once, so that the check in the box and the reading after it use the same year, even if
    // the system's year changes while the box is open.
    const int near_year = database::year_of_system_date(platform::system_date());
    const auto day_answer = ctx.ui.text_input_box(
        "Day of the playing conditions?\r(MM/DD/YYYY)", "", [near_year](std::string_view answer) {
            return database::calendar_date(without_leading_blanks(answer), near_year)
                       ? std::string()
                       : std::string("The day is a date of the calendar, MM/DD/YYYY, such as 12/21/1996.");
        });
    if (!day_answer) return;
    const database::CalendarDate day = *database::calendar_date(without_leading_blanks(*day_answer), near_year);
    // An index equal to the size means that the day has no entry yet; the branches below test for
    // that.
    std::size_t at = list.conditions.size();
    for (std::size_t i = 0; i < list.conditions.size(); ++i)
        if (list.conditions[i].date.ordinal() == day.ordinal()) at = i;
    // A day without an entry is offered 0, the same value that takes a day off the list, so
    // keeping the offered answer adds nothing.
    const int current = at < list.conditions.size() ? list.conditions[at].pcc : 0;
    const auto pcc_answer = ctx.ui.text_input_box(
        "PCC of " + day_text(day) + "?\r(-1 to 3; 0 takes the day off the list)", std::to_string(current),
        [](std::string_view answer) {
            return whole_number(answer, DayConditions::lowest, DayConditions::highest)
                       ? std::string()
                       : std::string("The PCC is a whole number from -1 to 3.");
        });
    if (!pcc_answer) return;
    const int pcc = *whole_number(*pcc_answer, DayConditions::lowest, DayConditions::highest);
    if (pcc == 0) {
        if (at < list.conditions.size()) list.conditions.erase(list.conditions.begin() + static_cast<std::ptrdiff_t>(at));
    } else if (at < list.conditions.size()) {
        // This comes before the test for a full list, so the PCC of a listed day can still be
        // changed when there is no room for another.
        list.conditions[at].pcc = pcc;
    } else if (static_cast<int>(list.conditions.size()) >= CourseList::most_entries) {
        ctx.ui.error_box("The list of playing conditions is full.");
        return;
    } else {
        list.conditions.push_back({day, pcc});
    }
    list.held = true;
}

void allowance_question(session::Context& ctx) {
    CourseList& list = ctx.db.courses;
    const auto answer = ctx.ui.text_input_box(
        "Allowance of the playing handicap, in percent?\r(a whole number from 1 to 100)",
        std::to_string(list.allowance), [](std::string_view typed) {
            return whole_number(typed, 1, 100) ? std::string()
                                               : std::string("The allowance is a whole number from 1 to 100.");
        });
    if (!answer) return;
    list.allowance = *whole_number(*answer, 1, 100);
    list.held = true;
}

}  // namespace

void course_list_menu(session::Context& ctx) {
    for (;;) {
        using enum Choice;
        // A number that matches no case just brings the menu back, as does the end of each action;
        // only done leaves the loop.
        switch (static_cast<Choice>(ctx.ui.menu(menu_captions, "Course List", "For the world-rules index (estimate)",
                                                dialogs::WayOut::back))) {
            case add: add_course(ctx); break;
            case change: change_course(ctx); break;
            case remove: delete_course(ctx); break;
            case conditions: day_conditions(ctx); break;
            case allowance: allowance_question(ctx); break;
            case done: return;
        }
    }
}

}  // namespace teeward::maintenance
