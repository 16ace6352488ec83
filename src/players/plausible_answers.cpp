/*
 * Lets a usual answer through unasked and puts a yes or no question for the others. The dialog
 * depends on the short circuit of ||: it appears only when the range test fails.
 */
#include "players/plausible_answers.hpp"

#include <string>

#include "database/number_text.hpp"

namespace teeward::players {

namespace {

// The questions below repeat these bounds in words, so both must change together. The bounds
// themselves are usual: a rating of 50 or 90 is kept unasked.
constexpr std::int16_t highest_usual_gross = 200;
constexpr float lowest_usual_rating = 50.0f;
constexpr float highest_usual_rating = 90.0f;
constexpr float lowest_usual_slope = 55.0f;
constexpr float highest_usual_slope = 155.0f;

bool confirmed(dialogs::Dialogs& ui, const std::string& usual, double value) {
    return ui.yes_no(usual + " Keep " + database::trimmed_number_text(value));
}

}  // namespace

bool gross_score_confirmed(dialogs::Dialogs& ui, std::int16_t score) {
    return score <= highest_usual_gross || confirmed(ui, "A gross score is usually 200 or less.", score);
}

bool course_rating_confirmed(dialogs::Dialogs& ui, float rating) {
    return (rating >= lowest_usual_rating && rating <= highest_usual_rating) ||
           confirmed(ui, "A course rating is usually from 50 to 90.", rating);
}

bool course_slope_confirmed(dialogs::Dialogs& ui, float slope) {
    return (slope >= lowest_usual_slope && slope <= highest_usual_slope) ||
           confirmed(ui, "A course slope is usually from 55 to 155.", slope);
}

}  // namespace teeward::players
