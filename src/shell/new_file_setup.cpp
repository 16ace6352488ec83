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

std::optional<Capacities> ask_capacities(dialogs::Dialogs& ui) {
    std::int16_t players = 0;
    while (players == 0) {
        const auto answer = ui.input_box(
            "This is a new file.\rSome basic information is needed to create a new file.\r"
            "Maxium number of players in file?",
            "");
        if (!answer) return std::nullopt;
        players = capacity_of(*answer);
    }
    std::int16_t games = 0;
    while (games == 0) {
        games = capacity_of(ui.input_box_without_cancel("Number of games to store for each player? ", "30"));
    }
    return Capacities{players, games};
}

}  // namespace teeward::shell
