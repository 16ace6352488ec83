#include "maintenance/settings_questions.hpp"

#include <optional>
#include <string>

#include "database/float_value.hpp"
#include "database/number_text.hpp"
#include "database/text_value.hpp"
#include "maintenance/file_modification_menu.hpp"
#include "players/plausible_answers.hpp"

namespace teeward::maintenance {

namespace {

std::string ask(session::Context& ctx, std::string_view prompt, std::string_view default_answer) {
    return ctx.ui.input_box_without_cancel(prompt, default_answer);
}

// The answer's number, or nothing when it is beyond a float's range.
std::optional<float> typed_value(const std::string& answer) {
    return database::float_value(database::text_value(answer));
}

}  // namespace

// Each setting stays as it was until an answer is taken, and only a value the
// question takes is offered: a new set, whose settings are 0, offers nothing.
// A refused answer gets the reason and the question again.
void course_questions(session::Context& ctx) {
    auto& db = ctx.db;
    for (;;) {
        // An empty answer keeps the rating there is; a negative one is taken.
        const std::string answer = ask(
            ctx, "Course rating?", db.default_rating != 0 ? database::trimmed_number_text(db.default_rating) : "");
        if (answer.empty() && db.default_rating != 0) break;
        const auto rating = typed_value(answer);
        if (!rating || *rating == 0) {
            ctx.ui.error_box("The course rating must be a number other than 0, such as 70.5.");
            continue;
        }
        if (!players::course_rating_confirmed(ctx.ui, *rating)) continue;
        db.default_rating = *rating;
        break;
    }
    for (;;) {
        const std::string answer = ask(
            ctx, "Course slope?", db.default_slope >= 1 ? database::trimmed_number_text(db.default_slope) : "");
        const auto slope = typed_value(answer);
        if (!slope || *slope < 1) {
            ctx.ui.error_box("The course slope must be a number of 1 or more, such as 113.");
            continue;
        }
        if (!players::course_slope_confirmed(ctx.ui, *slope)) continue;
        db.default_slope = *slope;
        break;
    }
}

void page_heading_question(session::Context& ctx) {
    auto& db = ctx.db;
    for (;;) {
        db.page_heading = ctx.ui.text_input_box_without_cancel(
            "You need a page heading for the top of printed pages.\rPage Heading?", db.page_heading);
        if (!db.page_heading.empty()) return;
        ctx.ui.error_box("You must input a heading to be printed on the pages.");
    }
}

void handicap_percentage_question(session::Context& ctx) {
    auto& db = ctx.db;
    // The fraction stays as it was until an answer is accepted, so a refused answer
    // is followed by the setting as it stood before; a new set's 0, which the
    // question refuses, is not offered.
    const double current = 100.0 * db.handicap_fraction;
    const std::string offered = current > 0 && current <= 100 ? database::number_text(current) : "";
    for (;;) {
        const std::string answer =
            ask(ctx, "Percentage of handicap to take from gross score to get net score?", offered);
        if (answer.empty()) continue;
        const double percentage = database::text_value(answer);
        if (percentage <= 0 || percentage > 100) {
            ctx.ui.invalid_input();
            continue;
        }
        db.handicap_fraction = static_cast<float>(percentage / 100);
        return;
    }
}

}  // namespace teeward::maintenance
