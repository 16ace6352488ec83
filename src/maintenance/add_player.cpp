#include "maintenance/add_player.hpp"

#include <optional>
#include <string>
#include <utility>

#include "database/date_text.hpp"
#include "database/float_value.hpp"
#include "database/number_text.hpp"
#include "database/rounding.hpp"
#include "database/text_value.hpp"

namespace teeward::maintenance {

namespace {

using database::number_text;

constexpr char cr = '\r';

// The lowest free slot, 0 when every slot is in use.
int lowest_free_slot(const database::ScoreDatabase& db) {
    for (int slot = 1; slot <= db.player_capacity; ++slot)
        if (db.name(slot).empty()) return slot;
    return 0;
}

// The slot the user chooses; nothing when the question is cancelled.
std::optional<int> player_number_question(session::Context& ctx, int free_slot) {
    auto& db = ctx.db;
    std::string prompt;
    if (db.highest_player != 0)
        prompt = "Highest player number now in use is" + number_text(db.highest_player) + "." + cr;
    prompt += "Player number?";
    for (;;) {
        const auto answer = ctx.ui.input_box(prompt, database::trimmed_number_text(free_slot));
        if (!answer) return std::nullopt;
        if (answer->empty()) continue;
        const double value = database::text_value(*answer);
        // Compared before rounding, so 50.3 is too high for 50 slots.
        if (value > db.player_capacity) {
            ctx.ui.error_box("Number is too high. Maximum player number is" +
                             number_text(db.player_capacity));
            continue;
        }
        const double slot = database::round_half_even(value);
        if (value == 0 || slot < 1) {
            ctx.ui.invalid_input();
            continue;
        }
        if (!db.name(static_cast<int>(slot)).empty()) {
            ctx.ui.error_box("Invalid input. That number is already in use.");
            continue;
        }
        return static_cast<int>(slot);
    }
}

// The new player's name; nothing when the question is cancelled.
std::optional<std::string> name_question(session::Context& ctx) {
    for (;;) {
        std::optional<std::string> name = ctx.ui.text_input_box("Player's name?", "");
        if (!name) return std::nullopt;
        if (name->empty()) {
            ctx.ui.beep();
            continue;
        }
        // A name begins with a letter or a character above "A": not with a digit, a
        // blank or punctuation below it. Upper-casing changes no code below "A", so
        // the first byte is compared as it is.
        if (static_cast<unsigned char>(name->front()) < 'A') {
            ctx.ui.invalid_input();
            continue;
        }
        return name;
    }
}

// The gross score of game k; nothing when the adding ends (Cancel, an empty
// answer, or a score that rounds to 0).
std::optional<std::int16_t> score_question(session::Context& ctx, const std::string& name, int k) {
    const std::string prompt = "Input scores for " + name + " in order (first scores first)." + cr +
                               "Press ENTER with no input or Click on Cancel when finished." + cr +
                               "Player's score number" + number_text(k) + "?";
    for (;;) {
        const auto answer = ctx.ui.input_box(prompt, "");
        if (!answer || answer->empty()) return std::nullopt;
        const auto score = database::to_int16(database::text_value(*answer));
        if (!score) {  // would not fit a 16-bit score
            ctx.ui.invalid_input();
            continue;
        }
        if (*score == 0) return std::nullopt;
        return *score;
    }
}

// A course rating or slope of one game, without Cancel: empty answers are asked
// again silently, values below the limit with the invalid-input warning.
float course_value_question(session::Context& ctx, const std::string& prompt, float default_value,
                            bool accepted(float)) {
    for (;;) {
        const std::string answer = ctx.ui.input_box_without_cancel(prompt, number_text(default_value));
        if (answer.empty()) continue;
        const auto value = database::float_value(database::text_value(answer));
        if (value && accepted(*value)) return *value;
        ctx.ui.invalid_input();
    }
}

std::string date_question(session::Context& ctx, const std::string& name, int k) {
    const std::string prompt =
        "Date (in format MM/DD/YY) of game" + number_text(k) + " for " + name + "?";
    for (;;) {
        const std::string answer = ctx.ui.text_input_box_without_cancel(prompt, "", database::date_refusal);
        if (database::adding_date_accepted(answer)) return database::normalise_date(answer);
    }
}

}  // namespace

void add_player(session::Context& ctx) {
    auto& db = ctx.db;
    const int free_slot = lowest_free_slot(db);
    if (free_slot == 0) {
        ctx.ui.error_box("All" + number_text(db.player_capacity) +
                         " slots in use. Cannot add new players.");
        return;
    }
    const auto slot = player_number_question(ctx, free_slot);
    if (!slot) return;
    const auto name = name_question(ctx);
    if (!name) return;

    // The slot is in use from here on, with or without games.
    db.name(*slot) = *name;
    if (*slot > db.highest_player) db.highest_player = static_cast<std::int16_t>(*slot);

    for (int k = 1; k <= db.games_per_player; ++k) {
        const auto score = score_question(ctx, *name, k);
        if (!score) return;
        // Stored whole after its last question, so that a program ended in the middle
        // of a game (a hang-up saves the set) keeps no half of it.
        database::GameRecord game;
        game.gross = *score;
        game.rating = course_value_question(
            ctx, "Course rating for game" + number_text(k) + " for " + *name + "?",
            db.default_rating, [](float rating) { return rating >= 1; });
        game.slope = course_value_question(
            ctx, "Course Slope for game" + number_text(k) + " for " + *name + "?",
            db.default_slope, [](float slope) { return slope > 0; });
        game.date = date_question(ctx, *name, k);
        db.game(*slot, k) = std::move(game);
    }
}

}  // namespace teeward::maintenance
