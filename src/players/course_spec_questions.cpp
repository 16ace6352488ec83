#include "players/course_spec_questions.hpp"

#include <optional>
#include <string>

#include "database/float_value.hpp"
#include "database/number_text.hpp"
#include "database/text_value.hpp"

namespace teeward::players {

namespace {

// Asks until the answer is not empty; the default is offered as number text. A
// value beyond the range of a float gives nothing.
std::optional<float> ask_value(dialogs::Dialogs& ui, const char* prompt, float default_value) {
    for (;;) {
        const std::string answer = ui.input_box_without_cancel(prompt, database::number_text(default_value));
        if (answer.empty()) continue;
        return database::float_value(database::text_value(answer));
    }
}

}  // namespace

void course_spec_questions(session::Context& ctx, int slot, int game) {
    database::GameRecord& record = ctx.db.game(slot, game);
    for (;;) {
        const std::optional<float> rating = ask_value(ctx.ui, "Course rating?", ctx.db.default_rating);
        if (rating && *rating != 0.0f) {
            record.rating = *rating;
            break;
        }
        ctx.ui.invalid_input();
    }
    for (;;) {
        const std::optional<float> slope = ask_value(ctx.ui, "Course Slope?", ctx.db.default_slope);
        if (slope && *slope > 0.0f) {
            record.slope = *slope;
            break;
        }
        ctx.ui.invalid_input();
    }
}

}  // namespace teeward::players
