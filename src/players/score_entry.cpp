#include "players/score_entry.hpp"

#include <cstdint>
#include <optional>
#include <string>

#include "database/date_text.hpp"
#include "database/low_records.hpp"
#include "database/number_text.hpp"
#include "database/typed_score.hpp"
#include "handicap/handicap.hpp"
#include "players/course_spec_questions.hpp"

namespace teeward::players {

namespace {

using database::number_text;

// The gross score, or nothing on Cancel. An answer that gives no score (a score of
// 0 would also become a season low of 0) is refused like any answer that is no number.
std::optional<std::int16_t> ask_score(dialogs::Dialogs& ui, const std::string& name) {
    const std::string prompt = "Player: " + name + "\rWhat is your score for this game? ";
    for (;;) {
        const std::optional<std::string> answer = ui.input_box(prompt, "");
        if (!answer) return std::nullopt;
        if (answer->empty()) continue;
        if (const auto score = database::typed_score(*answer)) return score;
        ui.invalid_input();
    }
}

// The date as typed; today's date is offered and always accepted.
std::string ask_date(dialogs::Dialogs& ui, const std::string& prompt, const std::string& today) {
    for (;;) {
        std::string answer = ui.text_input_box_without_cancel(prompt, today, database::date_refusal);
        if (answer.empty()) continue;
        if (database::score_entry_date_accepted(answer)) return answer;
        ui.invalid_input();
    }
}

}  // namespace

void enter_score(session::Context& ctx, int slot) {
    database::ScoreDatabase& db = ctx.db;
    const auto player = static_cast<std::int16_t>(slot);
    const std::string name = db.name(slot);

    const std::optional<std::int16_t> score = ask_score(ctx.ui, name);
    if (!score) return;

    const int k = db.next_game_number(slot);  // a full list drops its oldest game here
    database::update_record(db.season_gross, *score, player);
    course_spec_questions(ctx, slot, k);
    db.game(slot, k).gross = *score;

    // The handicap for this game comes from the games before it, at its own slope.
    const std::int16_t handicap = handicap::compute(db, slot, k).course_handicap;
    const std::int16_t net = handicap::net_score(*score, handicap, db.handicap_fraction);
    database::update_record(db.season_net, net, player);

    const std::string prompt = name + "'s handicap for this game is " + number_text(handicap) +
                               "\r" + name + "'s net score is" + number_text(net) + "\r" +
                               "Date of game is?";
    const std::string date = ask_date(ctx.ui, prompt, db.today_date);
    db.game(slot, k).date = database::normalise_date(date);
    if (date == db.today_date) {
        database::update_record(db.today_gross, *score, player);
        database::update_record(db.today_net, net, player);
    }

    const handicap::Handicap next = handicap::compute(db, slot, k + 1);
    ctx.ui.service().message_box("Your current slope index is " + number_text(next.index) + ".\r" +
                                     "Your handicap for your next game will be " +
                                     number_text(next.course_handicap) + " on the default course.",
                                 "Player report", dialogs::style::no_icon + dialogs::style::ok);

    ctx.storage.save_score_and_day_files();
}

}  // namespace teeward::players
