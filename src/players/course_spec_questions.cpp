#include "players/course_spec_questions.hpp"

#include <cstddef>
#include <optional>
#include <string>

#include "database/exact_decimal.hpp"
#include "database/float_value.hpp"
#include "database/number_text.hpp"
#include "database/text_value.hpp"
#include "players/course_choice.hpp"

namespace teeward::players {

namespace {

// Asks until the answer is not empty; the default is offered as number text. A
// value beyond the range of a float gives nothing.
std::optional<float> ask_value(dialogs::Dialogs& ui, const char* prompt, const std::string& offered) {
    for (;;) {
        const std::string answer = ui.input_box_without_cancel(prompt, offered);
        if (answer.empty()) continue;
        return database::float_value(database::text_value(answer));
    }
}

float as_float(database::ExactDecimal value) {
    return static_cast<float>(static_cast<double>(value.units) / database::ExactDecimal::scale);
}

}  // namespace

void course_spec_questions(session::Context& ctx, int slot, int game) {
    database::GameRecord& record = ctx.db.game(slot, game);
    // A set with a course list offers its courses first: the one chosen fills the
    // questions' answers, which can still be changed; Cancel offers the defaults.
    std::string offered_rating = database::number_text(ctx.db.default_rating);
    std::string offered_slope = database::number_text(ctx.db.default_slope);
    if (ctx.db.courses.held && !ctx.db.courses.courses.empty()) {
        const int chosen = choose_course(ctx, "Courses", "Select the course played, or Cancel to type its rating and slope.");
        if (chosen >= 0) {
            const database::Course& course = ctx.db.courses.courses[static_cast<std::size_t>(chosen)];
            // As the defaults are offered: the number text of the value a typed answer gives.
            offered_rating = database::number_text(as_float(course.rating));
            offered_slope = database::number_text(as_float(course.slope));
        }
    }
    for (;;) {
        const std::optional<float> rating = ask_value(ctx.ui, "Course rating?", offered_rating);
        if (rating && *rating != 0.0f) {
            record.rating = *rating;
            break;
        }
        ctx.ui.invalid_input();
    }
    for (;;) {
        const std::optional<float> slope = ask_value(ctx.ui, "Course Slope?", offered_slope);
        if (slope && *slope > 0.0f) {
            record.slope = *slope;
            break;
        }
        ctx.ui.invalid_input();
    }
}

}  // namespace teeward::players
