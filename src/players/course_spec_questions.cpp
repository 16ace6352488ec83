#include "players/course_spec_questions.hpp"

#include <optional>
#include <string>

#include "database/float_value.hpp"
#include "database/number_text.hpp"
#include "database/text_value.hpp"
#include "players/plausible_answers.hpp"

namespace teeward::players {

namespace {

// Asks until the answer is not empty. The default is offered as number text when
// the question would take it, and nothing is offered otherwise (a set whose
// default is 0). A value beyond the range of a float gives nothing.
std::optional<float> ask_value(dialogs::Dialogs& ui, const char* prompt, float default_value, bool offered) {
    const std::string default_answer = offered ? database::number_text(default_value) : "";
    for (;;) {
        const std::string answer = ui.input_box_without_cancel(prompt, default_answer);
        if (answer.empty()) continue;
        return database::float_value(database::text_value(answer));
    }
}

bool rating_accepted(float rating) { return rating != 0.0f; }
bool slope_accepted(float slope) { return slope > 0.0f; }

}  // namespace

void course_spec_questions(session::Context& ctx, int slot, int game) {
    database::GameRecord& record = ctx.db.game(slot, game);
    const float default_rating = ctx.db.default_rating;
    for (;;) {
        const std::optional<float> rating =
            ask_value(ctx.ui, "Course rating?", default_rating, rating_accepted(default_rating));
        if (!rating || !rating_accepted(*rating)) {
            ctx.ui.invalid_input();
        } else if (course_rating_confirmed(ctx.ui, *rating)) {
            record.rating = *rating;
            break;
        }
    }
    const float default_slope = ctx.db.default_slope;
    for (;;) {
        const std::optional<float> slope =
            ask_value(ctx.ui, "Course Slope?", default_slope, slope_accepted(default_slope));
        if (!slope || !slope_accepted(*slope)) {
            ctx.ui.invalid_input();
        } else if (course_slope_confirmed(ctx.ui, *slope)) {
            record.slope = *slope;
            break;
        }
    }
}

}  // namespace teeward::players
