#include "database/date_text.hpp"

#include <algorithm>
#include <optional>

#include "database/item_text.hpp"

namespace teeward::database {

std::string today_from_system_date(std::string_view system_date) {
    std::string date(system_date);
    std::replace(date.begin(), date.end(), '-', '/');
    // MM/DD/YYYY: keep everything up to the "/" before the four-digit year, then
    // the year's last two digits.
    if (date.size() >= 5 && date[date.size() - 5] == '/') date.erase(date.size() - 4, 2);
    return date;
}

std::string normalise_date(std::string_view typed) {
    std::string date(typed);
    if (date.size() >= 2 && date[1] == '/') date.insert(0, 1, '0');  // one-digit month
    if (date.size() >= 5 && date[4] == '/') date.insert(3, 1, '0');  // one-digit day
    return date;
}

bool adding_date_accepted(std::string_view answer) {
    return answer.size() >= 6 && answer.find('/') != std::string_view::npos;
}

bool score_entry_date_accepted(std::string_view answer) { return answer.size() >= 8; }

bool correction_date_accepted(std::string_view answer) { return !answer.empty(); }

namespace {

// The digits at the front of text, taken off it; nothing when there are none or
// more than max_digits.
std::optional<int> take_number(std::string_view& text, std::size_t max_digits) {
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    if (n == 0 || n > max_digits) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < n; ++i) value = value * 10 + (text[i] - '0');
    text.remove_prefix(n);
    return value;
}

bool take_slash(std::string_view& text) {
    if (!text.starts_with('/')) return false;
    text.remove_prefix(1);
    return true;
}

int days_in_month(int month, int year, bool two_digit_year) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month != 2) return days[month - 1];
    const bool leap = two_digit_year ? year % 4 == 0
                                     : (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
}

std::string refusal(std::string_view answer, const char* forms) {
    switch (item_text_fault(answer)) {
        case ItemTextFault::leading_blank: return "A date cannot begin with a blank.";
        case ItemTextFault::leading_quote: return "A date cannot begin with a quotation mark.";
        case ItemTextFault::comma: return "A date cannot hold a comma.";
        case ItemTextFault::none: break;
    }
    if (answer.empty() || is_calendar_date(answer)) return "";
    return std::string("That is not a date. Type a calendar date as ") + forms + ", such as 12/25/96.";
}

}  // namespace

bool is_calendar_date(std::string_view answer) {
    std::string_view rest = answer;
    const auto month = take_number(rest, 2);
    if (!month || !take_slash(rest)) return false;
    const auto day = take_number(rest, 2);
    if (!day || !take_slash(rest)) return false;
    const std::size_t year_digits = rest.size();
    const auto year = take_number(rest, 4);
    if (!year || !rest.empty() || (year_digits != 2 && year_digits != 4)) return false;
    return *month >= 1 && *month <= 12 && *day >= 1 &&
           *day <= days_in_month(*month, *year, year_digits == 2);
}

std::string date_refusal(std::string_view answer) {
    return refusal(answer, "mm/dd/yy, m/d/yy or mm/dd/yyyy");
}

std::string score_entry_date_refusal(std::string_view answer) {
    return refusal(answer, "mm/dd/yy or mm/dd/yyyy");
}

}  // namespace teeward::database
