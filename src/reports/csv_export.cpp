#include "reports/csv_export.hpp"

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "database/exact_decimal.hpp"
#include "text/latin1.hpp"

namespace teeward::reports {
namespace {

// A spreadsheet takes a cell that begins with one of these for a formula (a
// carriage return or tab before one is skipped), so a text such as a date typed
// as =HYPERLINK(...) would run when the file is opened.
bool formula_lead(char c) { return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r'; }

// A field that holds a comma, quotation mark or line end is quoted; the bytes of
// the files are Latin-1, the field UTF-8. A text that a spreadsheet would take for
// a formula gets a leading apostrophe, which spreadsheets read as "this is text".
void put_field(std::string& out, std::string_view latin1) {
    if (!latin1.empty() && formula_lead(latin1.front())) {
        put_field(out, "'" + std::string(latin1));
        return;
    }
    const auto plain = [](unsigned char c) { return c < 0x80 && c != ',' && c != '"' && c != '\r' && c != '\n'; };
    bool all_plain = true;
    for (const char c : latin1) all_plain = all_plain && plain(static_cast<unsigned char>(c));
    if (all_plain) {  // as a rule: written as it is
        out += latin1;
        return;
    }
    const std::string text = text::latin1_to_utf8(latin1);
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// A number needs no quoting: written straight, with the fewest digits that read
// back as its value in its own width.
template <class Number>
void put_number(std::string& out, Number value) {
    char text[32];  // the longest shortest form of a double is 24 characters
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Numbers, each after a comma.
template <class... Numbers>
void put_numbers(std::string& out, Numbers... values) {
    ((out += ',', put_number(out, values)), ...);
}

void put_header(std::string& out, std::string_view names, bool world) {
    out += names;
    if (world) out += ",world_index,world_course_handicap";
    out += "\r\n";
}

// The world-rules index (estimate), tenths as a decimal, and its course handicap,
// each after a comma and empty where there is none.
void put_world(std::string& out, std::optional<int> index, std::optional<int> course_handicap) {
    out += ',';
    if (index) out += database::tenths_text(*index);
    out += ',';
    if (course_handicap) put_number(out, *course_handicap);
}

}  // namespace

std::string games_csv(const database::ScoreDatabase& db, std::span<const PlayerRecord> players) {
    std::string out;
    std::size_t games = 0;
    for (const PlayerRecord& player : players) games += player.block.games.size();
    out.reserve(64 + games * 72);
    const bool world = db.courses.held;  // then every record has its world figures
    put_header(out, "player,name,game,date,gross,rating,slope,differential,index,course_handicap,net", world);
    std::string lead;  // the slot and name, the same in each of the player's records
    for (const PlayerRecord& player : players) {
        lead.clear();
        put_number(lead, player.slot);
        lead += ',';
        put_field(lead, db.name(player.slot));
        lead += ',';
        for (std::size_t i = 0; i < player.block.games.size(); ++i) {
            const GameLine& line = player.block.games[i];
            out += lead;
            put_number(out, i + 1);
            out += ',';
            put_field(out, line.game->date);
            put_numbers(out, line.game->gross, line.game->rating, line.game->slope, player.differentials[i],
                        line.index, line.course_handicap, line.net);
            if (player.world) put_world(out, player.world->game_index[i], player.world->game_course_handicap[i]);
            out += "\r\n";
        }
    }
    return out;
}

std::string players_csv(const database::ScoreDatabase& db, std::span<const PlayerRecord> players) {
    std::string out;
    out.reserve(64 + players.size() * 48);
    const bool world = db.courses.held;  // then every record has its world figures
    put_header(out, "player,name,games,index,course_handicap,low_gross,low_net", world);
    for (const PlayerRecord& player : players) {
        put_number(out, player.slot);
        out += ',';
        put_field(out, db.name(player.slot));
        out += ',';
        put_number(out, player.block.games.size());
        put_numbers(out, player.block.current_index, player.block.current_handicap);
        out += ',';
        if (player.block.has_games) put_number(out, player.low_gross);
        out += ',';
        if (player.block.has_games) put_number(out, player.low_net);
        if (player.world) put_world(out, player.world->index, player.world->course_handicap);
        out += "\r\n";
    }
    return out;
}

}  // namespace teeward::reports
