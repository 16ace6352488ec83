#include "maintenance/settings_questions.hpp"

#include <string>

#include "database/float_value.hpp"
#include "database/number_text.hpp"
#include "database/text_value.hpp"
#include "maintenance/course_list_menu.hpp"
#include "maintenance/file_modification_menu.hpp"

namespace teeward::maintenance {

namespace {

std::string ask(session::Context& ctx, std::string_view prompt, std::string_view default_answer) {
    return ctx.ui.input_box_without_cancel(prompt, default_answer);
}

}  // namespace

void course_questions(session::Context& ctx, bool offer_course_list) {
    auto& db = ctx.db;
    for (;;) {
        const std::string offered = database::trimmed_number_text(db.default_rating);
        std::string answer;
        if (offer_course_list) {
            const auto typed = ctx.ui.input_box_or("Course rating?", offered, "Course &list");
            if (!typed) {
                course_list_menu(ctx);
                continue;
            }
            answer = *typed;
        } else {
            answer = ask(ctx, "Course rating?", offered);
        }
        // An answer of 0 (or none) keeps the rating; only a new set has none yet.
        // A value beyond a float's range is refused like a missing rating.
        const auto rating = database::float_value(database::text_value(answer));
        if (rating && *rating != 0) db.default_rating = *rating;
        if (rating && db.default_rating != 0) break;
        ctx.ui.beep();
    }
    for (;;) {
        // A slope below 1 is kept and offered again.
        const auto slope = database::float_value(database::text_value(
            ask(ctx, "Course slope?", database::trimmed_number_text(db.default_slope))));
        if (slope) db.default_slope = *slope;
        if (slope && db.default_slope >= 1) break;
        ctx.ui.beep();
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
    // is followed by the setting as it stood before.
    const std::string offered = database::number_text(100.0 * db.handicap_fraction);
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
