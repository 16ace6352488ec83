#include "players/course_spec_questions.hpp"

#include <cmath>
#include <string>

#include "database/number_text.hpp"
#include "database/text_value.hpp"

namespace teeward::players {

namespace {

// Asks until the answer is not empty; the default is offered as number text.
float ask_value(dialogs::Dialogs& ui, const char* prompt, float default_value) {
    for (;;) {
        int outcome = dialogs::no_cancel;
        std::string answer = ui.input_box(prompt, database::number_text(default_value), outcome);
        if (!answer.empty()) return static_cast<float>(database::text_value(answer));
    }
}

}  // namespace

void course_spec_questions(shell::Context& ctx, int slot, int game) {
    database::GameRecord& record = ctx.db.game(slot, game);
    // A value too large for a float would become infinite and poison every
    // handicap computed from this game, so it is refused like a rating of 0.
    for (;;) {
        record.rating = ask_value(ctx.ui, "Course rating?", ctx.db.default_rating);
        if (record.rating != 0.0f && std::isfinite(record.rating)) break;
        ctx.ui.invalid_input();
    }
    for (;;) {
        record.slope = ask_value(ctx.ui, "Course Slope?", ctx.db.default_slope);
        if (record.slope > 0.0f && std::isfinite(record.slope)) break;
        ctx.ui.invalid_input();
    }
}

}  // namespace teeward::players
