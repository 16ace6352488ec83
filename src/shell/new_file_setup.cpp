#include "shell/new_file_setup.hpp"

#include "database/rounding.hpp"
#include "database/text_value.hpp"

namespace teeward::shell {
namespace {

// A capacity answer: its text value rounded half to even, accepted from 1 to
// 32767 (larger values do not fit the 16-bit capacities).
std::int16_t capacity_of(const std::string& answer) {
    const auto value = database::to_int16(database::text_value(answer));
    return value && *value > 0 ? *value : 0;
}

}  // namespace

bool new_file_setup(dialogs::Dialogs& ui, database::ScoreDatabase& db, ErrorHandler& handler) {
    std::int16_t players = 0;
    int outcome = 0;  // left as the last question left it, so Cancel stays offered
    while (players == 0) {
        const std::string answer = ui.input_box(
            "This is a new file.\rSome basic information is needed to create a new file.\r"
            "Maxium number of players in file?",
            "", outcome);
        if (outcome == dialogs::outcome_cancel) return false;
        players = capacity_of(answer);
    }
    std::int16_t games = 0;
    while (games == 0) {
        outcome = dialogs::no_cancel;
        games = capacity_of(ui.input_box("Number of games to store for each player? ", "30", outcome));
    }
    handler.run("", [&] { db.create_tables(players, games); });
    return true;
}

}  // namespace teeward::shell
