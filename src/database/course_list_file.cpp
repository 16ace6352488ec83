/*
 * Writes the course list as lines of text and reads it back under strict checks. The lines carry
 * no labels, so writer and reader must keep the same order, with each count standing before its
 * entries. Reading goes through one cursor that takes a line at a time and throws at the first
 * value out of form or range. The loader puts a list into the database only after the whole text
 * has passed.
 */
#include "database/course_list_file.hpp"

#include <cstdint>

#include "platform/io_error.hpp"

namespace teeward::database {

namespace {

void add_line(std::string& out, std::string_view text) {
    out += text;
    out += "\r\n";
}

// Every line of the text in turn; the text must end with a line end.
class Lines {
public:
    // Holds views only, so the text and the path must outlive this object.
    Lines(std::string_view text, std::string_view path) : text_(text), path_(path) {}

    [[noreturn]] void damaged() const { throw platform::IoError(platform::code::damaged_file, std::string(path_)); }

    std::string_view next() {
        const auto end = text_.find("\r\n");
        if (end == std::string_view::npos) damaged();  // ended early, or without a line end
        const std::string_view line = text_.substr(0, end);
        text_.remove_prefix(end + 2);
        return line;
    }
    bool at_end() const { return text_.empty(); }

    // A whole number of at most `digits` digits (a "-" before them allowed) within low..high.
    int number(int digits, int low, int high) {
        const auto value = read_exact_decimal(next(), digits);
        // Values are held in units of 1 / scale, so a remainder means a fraction: 72.5 is refused
        // here.
        if (!value || value->units % ExactDecimal::scale != 0) damaged();
        const std::int64_t whole = value->units / ExactDecimal::scale;
        if (whole < low || whole > high) damaged();
        return static_cast<int>(whole);
    }
    // A rating or slope: above 0 and below 1000.
    ExactDecimal measure() {
        // The limit of 3 digits is what keeps the value below 1000; only the lower bound needs a
        // test.
        const auto value = read_exact_decimal(next(), 3);
        if (!value || value->units <= 0) damaged();
        return *value;
    }
    std::string text(std::size_t least) {
        const std::string_view line = next();
        if (line.size() < least || line.size() > Course::text_room) damaged();
        for (const char c : line) {
            // Where char is signed, Latin-1 characters from 128 up would be negative and fail the
            // test for codes below 32.
            const auto code = static_cast<unsigned char>(c);
            if (code < 32 || code == 127) damaged();
        }
        return std::string(line);
    }
    CalendarDate date() {
        // Only the form this program writes.
        const std::string_view line = next();
        // The near year of 0 has no effect: with one or two digits for month and day, a text of 10
        // characters can only be MM/DD/YYYY, whose year has four digits.
        const auto date = calendar_date(line, 0);
        if (line.size() != 10 || !date) damaged();
        return *date;
    }

private:
    std::string_view text_;
    std::string_view path_;
};

std::string date_text(const CalendarDate& date) {
    char text[16];
    const auto two = [&](int at, int value) {
        text[at] = static_cast<char>('0' + value / 10 % 10);
        text[at + 1] = static_cast<char>('0' + value % 10);
    };
    two(0, date.month);
    text[2] = '/';
    two(3, date.day);
    text[5] = '/';
    // The year goes out as two pairs, each helper call keeping the last two digits of its value:
    // 2024 gives 20 from 2024 / 100, then 24.
    two(6, date.year / 100);
    two(8, date.year);
    // The length is given because the buffer has no terminating null.
    return std::string(text, 10);
}

}  // namespace

std::string course_list_file_text(const CourseList& list) {
    std::string out;
    add_line(out, std::to_string(list.allowance));
    add_line(out, std::to_string(list.courses.size()));
    for (const Course& course : list.courses) {
        add_line(out, course.name);
        add_line(out, course.tee);
        add_line(out, exact_decimal_text(course.rating));
        add_line(out, exact_decimal_text(course.slope));
        add_line(out, std::to_string(course.par));
    }
    add_line(out, std::to_string(list.conditions.size()));
    for (const DayConditions& day : list.conditions) {
        add_line(out, date_text(day.date));
        add_line(out, std::to_string(day.pcc));
    }
    return out;
}

CourseList read_course_list(std::string_view text, std::string_view path) {
    Lines in(text, path);
    CourseList list;
    // Set even for a list with no courses, since data_file_set_files writes the file only for a
    // held list.
    list.held = true;
    list.allowance = in.number(3, 1, 100);
    const int courses = in.number(4, 0, CourseList::most_entries);
    for (int i = 0; i < courses; ++i) {
        Course course;
        course.name = in.text(1);
        course.tee = in.text(0);
        course.rating = in.measure();
        course.slope = in.measure();
        course.par = in.number(3, 1, 999);
        list.courses.push_back(std::move(course));
    }
    const int days = in.number(4, 0, CourseList::most_entries);
    for (int i = 0; i < days; ++i) {
        DayConditions day;
        day.date = in.date();
        day.pcc = in.number(1, DayConditions::lowest, DayConditions::highest);
        // pcc_on returns the first match, so a second value for a day would never be used; the
        // file is refused instead.
        for (const DayConditions& earlier : list.conditions)
            if (earlier.date.ordinal() == day.date.ordinal()) in.damaged();  // two values for one day
        list.conditions.push_back(day);
    }
    // Lines left over mean that the counts do not match the contents.
    if (!in.at_end()) in.damaged();
    return list;
}

void load_course_list(platform::FileSystem& fs, ScoreDatabase& db, Reading reading) {
    std::string path = db.base_path;
    path += course_list_ext;
    // Cleared before reading, so that neither a missing nor a damaged file leaves the courses of
    // an earlier load in place.
    db.courses = CourseList{};
    std::string text;
    if (reading == Reading::as_is) {
        if (!fs.exists(path)) return;
        text = fs.read_file(path);
    } else {
        try {
            text = fs.read_recovered(db.base_path, path);
        } catch (const platform::IoError& error) {
            // In this reading a missing list shows only as an error, which is taken as having no
            // list; other errors go on to the caller.
            if (error.code() == platform::code::file_not_found) return;
            throw;
        }
    }
    db.courses = read_course_list(text, path);
}

}  // namespace teeward::database
