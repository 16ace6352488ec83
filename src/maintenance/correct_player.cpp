/*
 * Lets the user pick a player and then work through that player's stored games one change at a
 * time. Each round builds a list window from the database, waits for one choice, carries it out
 * and destroys the window, so the next list shows the data as it now stands. Changes go straight
 * into the set in memory, through a reference to the game or by slot and game number, and a
 * cancelled question leaves the old value. The rounds end with Cancel in the list, or when no game
 * is left.
 */
#include "maintenance/correct_player.hpp"

#include <string>

#include "database/date_text.hpp"
#include "database/number_text.hpp"
#include "database/typed_score.hpp"
#include "maintenance/game_line.hpp"
#include "players/course_spec_questions.hpp"
#include "session/player_selection.hpp"

namespace teeward::maintenance {

namespace {

using dialogs::Align;
using dialogs::DialogEvent;
using dialogs::Handle;

// The list window: 600 wide, 300 high (17 x 15 + 8 + 1.5 x 25, halves to even).
constexpr int window_w = 600, window_h = 300;
constexpr int button_w = dialogs::list_window::button_width;
constexpr int button_h = dialogs::list_window::button_height;
constexpr int button_y = 253;
constexpr int prompt_x = 15, prompt_y = 283, prompt_w = 570, prompt_h = 17;

namespace id {
// These four are the list window's own ids, taken over so that events from the controls it creates
// can be recognised here.
constexpr dialogs::ControlId prompt = dialogs::list_window::prompt_id;
constexpr dialogs::ControlId game_list = dialogs::list_window::list_id;
constexpr dialogs::ControlId ok = dialogs::list_window::ok_id;
constexpr dialogs::ControlId cancel = dialogs::list_window::cancel_id;
// The ids of this file's own controls must differ from each other and from the list window's,
// because events are told apart by id alone, without looking at the window they come from. That is
// why the Cancel of the data-type buttons has an id of its own.
constexpr dialogs::ControlId date = 14600;
constexpr dialogs::ControlId score = 14601;
constexpr dialogs::ControlId course_specs = 14602;
constexpr dialogs::ControlId cancel_data_type = 14603;
// Beside the list's Ok and Cancel, where the window leaves room.
constexpr dialogs::ControlId rename = 14606;
constexpr dialogs::ControlId delete_game = 14607;
// The question before a game is deleted.
constexpr dialogs::ControlId delete_question = 603;
constexpr dialogs::ControlId deleted_game = 604;
constexpr dialogs::ControlId yes = 14608;
constexpr dialogs::ControlId no = 14609;
}  // namespace id

// The left and right places of the button row that Ok and Cancel leave free:
// those of the first and last data-type button.
constexpr int rename_x = 30, delete_game_x = 462;

enum class DataType { date, score, course_specs, cancel };

// What the user chose in the game list.
struct ListChoice {
    // A choice given only its kind keeps number 0, which is no game; cancel and rename are
    // returned that way.
    enum Kind { change, rename, delete_game, cancel } kind = cancel;
    int number = 0;  // the game, for change and delete_game
};

// The notification is not looked at, so for the list box this is true of any command it sends;
// callers who mean a double click must test for that as well.
bool is_command(const DialogEvent &event, dialogs::ControlId control) {
    return event.kind == dialogs::EventKind::command && event.id == control;
}

// The handles of one round's window. After ask_data_type only window, list and the new prompt are
// still good; the four button handles then name destroyed controls.
struct GameListWindow {
    Handle window = 0;
    Handle list = 0;
    Handle prompt = 0;
    Handle ok = 0;
    Handle cancel = 0;
    Handle rename = 0;
    Handle delete_game = 0;
};

// Needs a slot with at least one game, which correct_player checks before each round, so that the
// first line exists to be selected.
GameListWindow show_game_list(session::Context &ctx, int slot) {
    auto &service = ctx.ui.service();
    const auto &db = ctx.db;
    GameListWindow w;
    const auto layout =
        dialogs::create_list_window(service, "Game data for " + db.name(slot), game_list_heading, window_h);
    w.window = layout.window;
    w.list = layout.list;
    // A gross score of 0 marks the end of the stored games, so the list stops there. Lines are
    // added from game 1 without gaps, which lets wait_for_game turn a line's position into its
    // game number by adding 1.
    for (int k = 1; k <= db.games_per_player && db.game(slot, k).gross != 0; ++k)
        service.add_list_entry(w.list, game_line(k, db.game(slot, k)));
    w.prompt = service.add_static(w.window, id::prompt, prompt_x, prompt_y, prompt_w, prompt_h,
                                  Align::centred, "Select game to change data for.");
    const auto buttons = dialogs::add_list_window_buttons(service, w.window, button_y, true);
    w.ok = buttons.ok;
    w.cancel = buttons.cancel;
    w.rename = service.add_button(w.window, id::rename, rename_x, button_y, button_w, button_h, false,
                                  "&Rename player");
    w.delete_game = service.add_button(w.window, id::delete_game, delete_game_x, button_y, button_w, button_h,
                                       false, "&Delete game");
    service.set_focus(w.list);
    service.select_list(w.list, 0);
    return w;
}

// Returns only for Cancel, Rename, or an Ok, double click or Delete with a valid line selected;
// every other event is passed over. A change or delete_game choice therefore carries a number from
// 1 to game_count.
ListChoice wait_for_game(session::Context &ctx, const GameListWindow &w, int game_count) {
    auto &service = ctx.ui.service();
    for (;;) {
        const DialogEvent event = ctx.ui.wait_event();
        if (is_command(event, id::cancel)) return {ListChoice::cancel};
        if (is_command(event, id::rename)) return {ListChoice::rename};
        // A double click on a line counts as Ok.
        const bool chosen =
            is_command(event, id::ok) ||
            (is_command(event, id::game_list) && event.notification == dialogs::Notification::double_click);
        const bool deleting = is_command(event, id::delete_game);
        if (!chosen && !deleting) continue;
        // Positions count from 0: the third line gives 2 + 1 = game 3. A negative position gives a
        // number below 1 and fails the range test, so the wait goes on.
        const int number = service.list_selection(w.list) + 1;
        // With no line selected there is no game to change yet.
        if (number >= 1 && number <= game_count)
            return {chosen ? ListChoice::change : ListChoice::delete_game, number};
    }
}

// Turns the game list window into the data-type question: the list stays visible, while the button
// row and the prompt are replaced. The old controls go first because the new ones take their
// places, and the prompt its id too.
DataType ask_data_type(session::Context &ctx, GameListWindow &w) {
    auto &service = ctx.ui.service();
    service.destroy(w.ok);
    service.destroy(w.cancel);
    service.destroy(w.rename);
    service.destroy(w.delete_game);
    service.destroy(w.prompt);
    struct Button {
        dialogs::ControlId id;
        const char *caption;
    };
    // In order from left to right; the first gets the focus. A further entry also needs the loop's
    // count of 4, the spacing and the tests of the event loop below changed.
    static constexpr Button buttons[] = {{id::date, "&Date"},
                                         {id::score, "&Score"},
                                         {id::course_specs, "&Course Specs"},
                                         {id::cancel_data_type, "&Cancel"}};
    Handle date_button = 0;
    for (int i = 0; i < 4; ++i) {
        const int m = 3 * i;  // positions 0, 3, 6 and 9 tenths across the window
        // Multiplied before dividing, since m / 10 alone is 0 in whole numbers for m up to 9 and
        // would put all four buttons at 30. With a button 120 wide the places are 30, 174, 318 and
        // 462.
        const Handle handle = service.add_button(w.window, buttons[i].id, (window_w - button_w) * m / 10 + 30,
                                                 button_y, button_w, button_h, false, buttons[i].caption);
        if (i == 0) date_button = handle;
    }
    w.prompt = service.add_static(w.window, id::prompt, prompt_x, prompt_y, prompt_w, prompt_h,
                                  Align::centred, "Select data type to change.");
    service.set_focus(date_button);
    for (;;) {
        const DialogEvent event = ctx.ui.wait_event();
        if (is_command(event, id::date)) return DataType::date;
        if (is_command(event, id::score)) return DataType::score;
        if (is_command(event, id::course_specs)) return DataType::course_specs;
        if (is_command(event, id::cancel_data_type)) return DataType::cancel;
    }
}

std::string correction_prompt(const char *what, int number) {
    return std::string("New ") + what + " for game number" + database::number_text(number) + "?";
}

// Writes into the stored game itself. An answer that is not accepted brings the question back with
// the stored date as its default, and an accepted one is put into normal form before it is stored.
// The game keeps its place in the list whatever its new date.
void correct_date(session::Context &ctx, database::GameRecord &game, int number) {
    const std::string prompt = correction_prompt("date", number);
    for (;;) {
        const auto answer = ctx.ui.text_input_box(prompt, game.date, database::date_refusal);
        if (!answer) return;
        if (!database::correction_date_accepted(*answer)) continue;
        game.date = database::normalise_date(*answer);
        return;
    }
}

// An empty answer asks again here, whereas in adding a player it ends the entry of games; only
// Cancel leaves the score as it was.
void correct_score(session::Context &ctx, database::GameRecord &game, int number) {
    const std::string prompt = correction_prompt("score", number);
    for (;;) {
        const auto answer = ctx.ui.input_box(prompt, database::trimmed_number_text(game.gross));
        if (!answer) return;
        if (answer->empty()) continue;
        const auto score = database::typed_score(*answer);
        if (!score) {
            ctx.ui.invalid_input();
            continue;
        }
        game.gross = *score;
        return;
    }
}

// A new name for the player, kept to what the name file gives back and to what
// a selection list can tell apart: not empty, beginning as a new player's name
// must (not below "A"), and no other player's name.
void rename_player(session::Context &ctx, int slot) {
    auto &db = ctx.db;
    const std::string prompt = "New name for player #" + database::number_text(slot) + "?";
    for (;;) {
        const auto answer = ctx.ui.text_input_box(prompt, db.name(slot));
        if (!answer) return;
        if (answer->empty()) {
            ctx.ui.beep();
            continue;
        }
        // Compared as unsigned because a plain char may be signed: a byte such as 0xC4 would then
        // be negative and be refused, while as 196 it passes. "7" (55) is refused, "a" (97)
        // passes. The test for an empty answer has to come first, as front() needs a character.
        if (static_cast<unsigned char>(answer->front()) < 'A') {
            ctx.ui.invalid_input();
            continue;
        }
        bool taken = false;
        // The player's own slot is left out, so confirming the unchanged name is accepted. Free
        // slots have empty names and cannot match, since the answer is not empty here.
        for (int other = 1; other <= db.highest_player; ++other)
            taken = taken || (other != slot && db.name(other) == *answer);
        if (taken) {
            ctx.ui.error_box("Invalid input. That name is already in use.");
            continue;
        }
        db.name(slot) = *answer;
        return;
    }
}

// Asked over the game list with the default on No: true for Yes.
bool confirm_game_deletion(session::Context &ctx, int slot, int number) {
    // Only asks; the caller removes the game. The list window is still up beneath, but its
    // commands carry other ids and are ignored until Yes or No is chosen. The question's window is
    // destroyed on both answers.
    auto &service = ctx.ui.service();
    const auto &db = ctx.db;
    const auto &game = db.game(slot, number);
    const Handle window =
        service.create_window(dialogs::FrameKind::caption_only, "Delete game", 120, 100, 400, 110);
    service.add_static(window, id::delete_question, 0, 8, 400, 17, Align::centred,
                       "Delete game number" + database::number_text(number) + " of " + db.name(slot) + "?");
    service.add_static(
        window, id::deleted_game, 0, 27, 400, 17, Align::centred,
        "Date " + std::string(std::string_view(game.date)) + ", score" + database::number_text(game.gross));
    service.add_button(window, id::yes, 80, 70, 100, 25, false, "&Yes");
    const Handle no = service.add_button(window, id::no, 220, 70, 100, 25, true, "&No");
    service.set_focus(no);
    for (;;) {
        const DialogEvent event = ctx.ui.wait_event();
        const bool yes = is_command(event, id::yes);
        if (yes || is_command(event, id::no)) {
            service.destroy(window);
            return yes;
        }
    }
}

// Looking at game 1 is enough, because games fill the places from 1 upward and a deletion moves
// the later ones up.
bool has_games(const database::ScoreDatabase &db, int slot) { return db.game(slot, 1).gross != 0; }

void show_no_scores(session::Context &ctx, int slot) {
    ctx.ui.service().message_box(
        "No scores for player # " + database::number_text(slot) + ": " + ctx.db.name(slot), "",
        dialogs::style::no_icon + dialogs::style::ok);
}

}  // namespace

void correct_player(session::Context &ctx) {
    auto &db = ctx.db;
    const auto selection = session::select_player(ctx.ui, db, session::usual_prompt, false);
    // A chosen line that names no slot (slot 0) is treated like Cancel.
    if (selection.cancelled() || selection.slot == 0) return;
    const int slot = selection.slot;

    // Checked before any window is built, so a player without games gets the message instead of an
    // empty list.
    if (!has_games(db, slot)) {
        show_no_scores(ctx, slot);
        return;
    }

    for (;;) {
        GameListWindow w = show_game_list(ctx, slot);
        const ListChoice choice = wait_for_game(ctx, w, db.stored_game_count(slot));
        switch (choice.kind) {
            // Returns from inside the loop, so it must destroy the window itself; the other cases
            // leave the switch and reach the common destroy below it.
            case ListChoice::cancel:
                ctx.ui.service().destroy(w.window);
                return;
            case ListChoice::rename:
                rename_player(ctx, slot);
                break;
            case ListChoice::delete_game:
                // The games after it move up, as when a full list drops its oldest.
                if (confirm_game_deletion(ctx, slot, choice.number)) db.remove_game(slot, choice.number);
                break;
            case ListChoice::change: {
                // The window stays up while the new value is asked for.
                auto &game = db.game(slot, choice.number);
                switch (ask_data_type(ctx, w)) {
                    case DataType::date:
                        correct_date(ctx, game, choice.number);
                        break;
                    case DataType::score:
                        correct_score(ctx, game, choice.number);
                        break;
                    case DataType::course_specs:
                        players::course_spec_questions(ctx, slot, choice.number);
                        break;
                    case DataType::cancel:
                        break;
                }
                break;
            }
        }
        // Destroyed only now, so that the questions of this round were asked with the list in
        // view, and before the message below, which would otherwise stand over a list that is out
        // of date.
        ctx.ui.service().destroy(w.window);
        // The last game deleted: nothing is left to correct.
        if (!has_games(db, slot)) {
            show_no_scores(ctx, slot);
            return;
        }
    }
}

}  // namespace teeward::maintenance
