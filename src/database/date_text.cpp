/*
 * Rewrites and checks dates purely as characters, with no test of month or day, so 99/99/99 passes
 * every check; the acceptance checks do not look for item text faults, which date_refusal reports
 * separately.
 */
#include "database/date_text.hpp"

#include <algorithm>

#include "database/item_text.hpp"

namespace teeward::database {

// 01-05-1996 becomes 01/05/1996, then loses the 19 at index 6; a text without a slash fifth from
// its end keeps its length.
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
    // The month must be padded first: 1/5/96 becomes 01/5/96, which puts the second slash at index
    // 4, where this test finds it.
    if (date.size() >= 5 && date[4] == '/') date.insert(3, 1, '0');  // one-digit day
    return date;
}

bool adding_date_accepted(std::string_view answer) {
    return answer.size() >= 6 && answer.find('/') != std::string_view::npos;
}

bool score_entry_date_accepted(std::string_view answer) { return answer.size() >= 8; }

bool correction_date_accepted(std::string_view answer) { return !answer.empty(); }

std::string date_refusal(std::string_view answer) {
    switch (item_text_fault(answer)) {
        case ItemTextFault::leading_blank: return "A date cannot begin with a blank.";
        case ItemTextFault::leading_quote: return "A date cannot begin with a quotation mark.";
        case ItemTextFault::comma: return "A date cannot hold a comma.";
        case ItemTextFault::none: break;
    }
    return "";
}

}  // namespace teeward::database
