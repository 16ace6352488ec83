#include "reports/printed_run.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "database/number_text.hpp"
#include "database/rounding.hpp"
#include "reports/line_printer.hpp"
#include "reports/number_forms.hpp"
#include "reports/player_block.hpp"

namespace teeward::reports {
namespace {

constexpr int page_width = 80;
constexpr std::size_t line_room = 96;  // a printed line and its line end, with room to spare
constexpr int heading_lines = 3;       // the heading and two empty lines
constexpr int long_form_page = 56;     // games + lines counted on the page
constexpr int short_form_page = 51;    // lines counted on the page
constexpr int short_form_width = 70;   // a short-form line ends past this column
constexpr std::size_t piece = 65536;   // bytes handed on at a time by write_printed_run

// The columns of a game line after the date, each a number form of at most
// form_room characters written at its column.
struct GameColumn {
    int column;
    char* (*write)(char* out, const GameLine& line);
};

constexpr int score_column = 11;  // where the date's column ends
constexpr GameColumn game_columns[] = {
    {score_column, [](char* out, const GameLine& line) { return put_printed_number(out, line.game->gross); }},
    {21, [](char* out, const GameLine& line) { return put_printed_number(out, line.course_handicap); }},
    {31,
     [](char* out, const GameLine& line) {
         out = database::put_number_text(out, line.net);
         if (line.lowest) *out++ = '*';
         return out;
     }},
    {43, [](char* out, const GameLine& line) { return put_five_character_form(out, line.game->rating); }},
    {60, [](char* out, const GameLine& line) { return put_five_character_form(out, line.game->slope); }},
    {72, [](char* out, const GameLine& line) { return put_signed_six_character_form(out, line.index); }},
};

// A game line from its first column as the tabs print it when each text ends
// before the next column, which is the rule: the blanks are laid first and every
// text written over them. Nothing (the end is out) when a text runs into the next
// column, where the tabs break the line. out has room for line_room characters.
// The three whole numbers are 16-bit, at most 7 characters with their blank or
// mark, and always end before the next column; only a form can run into it.
char* put_game_line(char* out, const GameLine& line) {
    const database::GameRecord& game = *line.game;
    if (game.date.size() > score_column - 1) return out;
    std::fill_n(out, page_width, ' ');
    std::copy(game.date.begin(), game.date.end(), out);
    database::put_number_text(out + game_columns[0].column - 1, game.gross);
    database::put_number_text(out + game_columns[1].column - 1, line.course_handicap);
    char* end = database::put_number_text(out + game_columns[2].column - 1, line.net);
    if (line.lowest) *end = '*';
    end = put_five_character_form(out + game_columns[3].column - 1, game.rating);
    if (end > out + game_columns[4].column - 1) return out;
    end = put_five_character_form(out + game_columns[4].column - 1, game.slope);
    if (end > out + game_columns[5].column - 1) return out;
    return put_signed_six_character_form(out + game_columns[5].column - 1, line.index);
}

class Pages {
public:
    Pages(const database::ScoreDatabase& db, bool short_form, LinePrinter printer = {})
        : db_(db), short_form_(short_form), printer_(std::move(printer)) {}

    void heading_block() {
        const auto length = static_cast<double>(db_.page_heading.size());
        const double centred = database::round_half_even((page_width - length) / 2);
        printer_.print_at(centred < 1 ? 1 : static_cast<int>(centred), db_.page_heading);
        printer_.end_line();
        printer_.end_line();
        printer_.end_line();
        count_ = heading_lines;
    }

    void player(int slot) {
        const int n = db_.stored_game_count(slot);
        printer_.end_line();
        printer_.end_line();
        count_ += 2;
        if (short_form_ ? count_ > short_form_page : n + count_ > long_form_page) {
            printer_.form_feed();
            heading_block();
        }
        fill_player_block(db_, slot, block_);
        block(block_);
    }

    // Enough for the pages as a rule: a line per game and a few around each player.
    void reserve(std::span<const std::int16_t> slots) {
        std::size_t lines = 0;
        for (const std::int16_t slot : slots) {
            if (slot >= 1 && slot <= db_.player_capacity) lines += static_cast<std::size_t>(db_.stored_game_count(slot)) + 8;
        }
        printer_.reserve(line_room * (lines + heading_lines));
    }

    void run(std::span<const std::int16_t> slots) {
        heading_block();
        for (const std::int16_t slot : slots) {
            if (slot < 1 || slot > db_.player_capacity || db_.name(slot).empty()) continue;
            player(slot);
        }
        printer_.end_line();
        printer_.form_feed();
    }

    LinePrinter& printer() { return printer_; }

private:
    void block(const PlayerBlock& block) {
        if (!block.has_games) {
            printer_.print(block.no_scores_text);
            printer_.end_line();
            count_ += 1;
            return;
        }
        printer_.print(block.header);
        printer_.end_line();
        printer_.end_line();
        count_ += 2;
        if (short_form_) {
            short_form(block);
        } else {
            long_form(block);
        }
    }

    // Items one after another; the line ends after the item that passes column 70
    // and otherwise stays open for whatever is printed next.
    void short_form(const PlayerBlock& block) {
        for (const auto& line : block.games) {
            printer_.print_written(short_form_item_room, [&](char* out) { return put_short_form_item(out, line); });
            if (printer_.position() > short_form_width) {
                printer_.end_line();
                count_ += 1;
            }
        }
    }

    void long_form(const PlayerBlock& block) {
        printer_.print_at(1, "  Date");
        printer_.print_at(11, "Score");
        printer_.print_at(19, "Handicap");
        printer_.print_at(29, "Net Score");
        printer_.print_at(40, "Course Rating");
        printer_.print_at(57, "Course Slope");
        printer_.print_at(73, "Index");
        printer_.end_line();
        count_ += 2;  // the column header counts as two lines
        for (const auto& line : block.games) {
            bool written = false;
            printer_.print_written(line_room, [&](char* out) {
                char* const end = put_game_line(out, line);
                written = end != out;
                return end;
            });
            if (!written) {
                printer_.print_at(1, line.game->date);
                for (const GameColumn& c : game_columns) print_at(c.column, [&](char* out) { return c.write(out, line); });
            }
            printer_.end_line();
            count_ += 1;
        }
    }

    // Each column's text is written straight onto the page; none is longer than
    // the room of a form.
    template <class Write>
    void print_at(int column, Write write) {
        printer_.tab(column);
        printer_.print_written(form_room, write);
    }

    const database::ScoreDatabase& db_;
    const bool short_form_;
    LinePrinter printer_;
    PlayerBlock block_;  // each player's in turn
    int count_ = 0;
};

}  // namespace

std::string printed_run(const database::ScoreDatabase& db, std::span<const std::int16_t> slots,
                        bool short_form) {
    Pages pages(db, short_form);
    pages.reserve(slots);
    pages.run(slots);
    return pages.printer().take_bytes();
}

void write_printed_run(const database::ScoreDatabase& db, std::span<const std::int16_t> slots, bool short_form,
                       const std::function<void(std::string_view)>& write) {
    Pages pages(db, short_form, LinePrinter(write, piece));
    pages.run(slots);
    pages.printer().flush();
}

}  // namespace teeward::reports
