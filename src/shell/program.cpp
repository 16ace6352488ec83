#include "shell/program.hpp"

#include <vector>

#include "database/data_files.hpp"
#include "database/date_text.hpp"
#include "maintenance/file_modification_menu.hpp"
#include "platform/system_date.hpp"
#include "players/players_menu.hpp"
#include "reports/player_report.hpp"
#include "session/context.hpp"
#include "shell/data_file_chooser.hpp"
#include "shell/error_handler.hpp"
#include "shell/new_file_setup.hpp"
#include "shell/recovering_storage.hpp"
#include "shell/settings_file.hpp"

namespace teeward::shell {
namespace {

// The states of the program between connecting and its end. The error handler's
// continuations are states too.
enum class State {
    initial_state,
    first_start,
    choosing,
    loading,
    file_modification,
    main_menu,
    ended,
};

State state_for(Place place) {
    switch (place) {
    case Place::initial_state: return State::initial_state;
    case Place::first_start: return State::first_start;
    case Place::file_modification: return State::file_modification;
    case Place::main_menu: return State::main_menu;
    }
    return State::initial_state;
}

// The main menu's buttons, in the order of its entries.
enum class MainMenuChoice {
    load_new_file = 1,
    file_modification,
    players_menu,
    display_player_data,
    lowest_scores,
    exit_program,
};

const std::vector<std::string> main_menu_entries = {
    "&Load new file",        "File &Modification Menu",  "&Player's Menu",
    "&Display player data",  "&See/reset lowest score",  "E&xit program",
    "",
};

class Program {
public:
    Program(dialogs::DialogService& service, platform::FileSystem& fs, platform::Printer& printer)
        : service_(service),
          fs_(fs),
          ui_(service),
          handler_(db_, ui_, fs, service.console()),
          storage_(db_, ui_, fs, handler_),
          printer_(printer, handler_),
          backups_(fs, db_),
          ctx_{db_, ui_, storage_, printer_, backups_} {}

    ProgramEnd run();

private:
    State step(State state);
    State initial_state();
    State after_settings(std::string directory);
    State first_start();
    State choosing();
    State loading();
    State file_modification();
    State main_menu();
    State end_normally(std::string reason);

    dialogs::DialogService& service_;
    platform::FileSystem& fs_;
    database::ScoreDatabase db_;
    dialogs::Dialogs ui_;
    ErrorHandler handler_;
    RecoveringStorage storage_;
    RecoveringPrinter printer_;
    database::BackupShelf backups_;
    session::Context ctx_;
    ProgramEnd end_;
};

ProgramEnd Program::run() {
    if (service_.connect("HELLO", 1) > 0) {
        service_.beep();
        return {1, "the dialog service is not available"};
    }
    ui_.title_box("", {{"Presenting"}, {""}, {"Teeward"}, {"Version 4.3"}});
    State state = State::initial_state;
    try {
        while (state != State::ended) {
            try {
                state = step(state);
            } catch (const Continuation& continuation) {
                state = state_for(continuation.place);
            }
        }
    } catch (const Abort& abort) {
        return {1, "error " + std::to_string(abort.code)};
    }
    return end_;
}

State Program::step(State state) {
    switch (state) {
    case State::initial_state: return initial_state();
    case State::first_start: return first_start();
    case State::choosing: return choosing();
    case State::loading: return loading();
    case State::file_modification: return file_modification();
    case State::main_menu: return main_menu();
    case State::ended: break;
    }
    return State::ended;
}

State Program::initial_state() {
    ui_.close_please_wait();
    db_.discard();
    return after_settings(read_settings_file(fs_, handler_));
}

State Program::after_settings(std::string directory) {
    db_.data_directory = std::move(directory);
    handler_.set_context(ErrorContext::none);
    db_.season_gross.value = db_.season_net.value = database::no_score;
    db_.today_gross.value = db_.today_net.value = database::no_score;
    db_.today_date = database::today_from_system_date(platform::system_date());
    return State::choosing;
}

State Program::first_start() {
    auto directory = shell::first_start(fs_, ui_, handler_);
    if (!directory) return end_normally("cancelled at the data directory question");
    return after_settings(std::move(*directory));
}

State Program::choosing() {
    handler_.set_context(ErrorContext::choosing);
    auto name = choose_data_file(ui_, db_.data_directory, handler_);
    if (!name) return end_normally("cancelled in the data file chooser");
    db_.base_path = db_.data_directory + *name;
    return State::loading;
}

State Program::loading() {
    ui_.please_wait("Loading data file");
    // A save that a crash interrupted is finished first, so the set is whole.
    handler_.run(database::name_ext, [&] {
        database::recover_data_file_set(fs_, db_);
        database::load_name_file(fs_, db_);
    });
    handler_.run(database::score_ext, [&] {
        database::load_score_file(fs_, db_);
        database::load_season_start(fs_, db_);
    });
    ui_.close_please_wait();
    handler_.set_context(ErrorContext::loaded);
    handler_.run(database::day_ext, [&] { database::load_day_file(fs_, db_); });
    return State::main_menu;
}

State Program::file_modification() {
    if (db_.player_capacity == 0) {
        if (!new_file_setup(ui_, db_, handler_)) return State::choosing;
        maintenance::course_questions(ctx_);
    }
    maintenance::file_modification_menu(ctx_);
    return State::main_menu;
}

State Program::main_menu() {
    using enum MainMenuChoice;
    const auto choice =
        static_cast<MainMenuChoice>(ui_.menu(main_menu_entries, "Main Menu", "Current file: " + db_.base_path));
    if (choice == load_new_file || choice == exit_program) storage_.update_history();
    if (db_.highest_player == 0 && (choice == players_menu || choice == display_player_data)) {
        ui_.error_box("No players in file!");
        return State::main_menu;
    }
    switch (choice) {
    case load_new_file: return State::initial_state;
    case file_modification: return State::file_modification;
    case players_menu: players::players_menu(ctx_); break;
    case display_player_data: reports::player_report(ctx_); break;
    case lowest_scores: players::lowest_scores(ctx_); break;
    case exit_program: return end_normally("exit program");
    }
    return State::main_menu;
}

State Program::end_normally(std::string reason) {
    service_.disconnect();
    end_ = {0, std::move(reason)};
    return State::ended;
}

}  // namespace

ProgramEnd run_program(dialogs::DialogService& service, platform::FileSystem& fs,
                       platform::Printer& printer) {
    Program program(service, fs, printer);
    return program.run();
}

}  // namespace teeward::shell
