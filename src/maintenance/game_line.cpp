#include "maintenance/game_line.hpp"

#include "database/number_text.hpp"
#include "text/decimal_text.hpp"

namespace teeward::maintenance {

namespace {

// The blanks after a column text: w - 2 x its length, the same proportional
// spacing the list has always used (none when that comes to 0). A text too long
// for it, where the count would be negative, is still followed by one blank.
void append_padded(std::string& line, const std::string& text, int width) {
    line += text;
    const int blanks = width - 2 * static_cast<int>(text.size());
    line.append(static_cast<std::size_t>(blanks < 0 ? 1 : blanks), ' ');
}

}  // namespace

std::string rating_column_text(float rating) {
    const std::string formatted = text::fixed_text(rating, 1, 4);
    if (formatted.size() > 4) return database::number_text(rating);
    return formatted;
}

std::string game_line(int number, const database::GameRecord& game) {
    std::string line(6, ' ');
    append_padded(line, database::number_text(number), 24);
    append_padded(line, game.date, 24);
    append_padded(line, database::number_text(game.gross), 20);
    append_padded(line, rating_column_text(game.rating), 34);
    line += database::number_text(game.slope);
    return line;
}

}  // namespace teeward::maintenance
