#include "shell/program.hpp"

#include <memory>
#include <vector>

#include "database/course_list_file.hpp"
#include "database/data_files.hpp"
#include "database/date_text.hpp"
#include "maintenance/file_modification_menu.hpp"
#include "platform/io_error.hpp"
#include "platform/system_date.hpp"
#include "players/players_menu.hpp"
#include "reports/player_report.hpp"
#include "session/context.hpp"
#include "session/read_only.hpp"
#include "shell/data_file_chooser.hpp"
#include "shell/error_handler.hpp"
#include "shell/held_set_question.hpp"
#include "shell/new_file_setup.hpp"
#include "shell/recovering_storage.hpp"
#include "shell/settings_file.hpp"

namespace teeward::shell {
namespace {

// The states of the program between connecting and its end. Each phase says at
// its calls what a failure means there and goes on by the outcome.
enum class State {
    initial_state,
    first_start,
    choosing,
    loading,
    file_modification,
    main_menu,
    ended,
};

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
          printer_(printer, ui_, handler_),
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
    bool take_set();
    Outcome load_chosen_set();
    void load_held_set();
    State file_modification();
    State main_menu();
    State start_over(const Outcome& refused);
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
    std::unique_ptr<platform::SetGuard> hold_;  // the set is this program's to change while it lives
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
        while (state != State::ended) state = step(state);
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
    hold_.reset();
    db_.discard();
    std::string directory;
    // A missing settings file is the program's first start.
    const Outcome read = handler_.run({.missing = Missing::outcome, .phase = "reading settings"},
                                      [&] { directory = read_settings_file(fs_); });
    if (read.kind == Outcome::missing) return State::first_start;
    if (read.kind == Outcome::refused) return start_over(read);
    return after_settings(std::move(directory));
}

State Program::after_settings(std::string directory) {
    db_.data_directory = std::move(directory);
    db_.season_gross.value = db_.season_net.value = database::no_score;
    db_.today_gross.value = db_.today_net.value = database::no_score;
    db_.today_date = database::today_from_system_date(platform::system_date());
    return State::choosing;
}

State Program::first_start() {
    const auto answer = ask_data_directory(fs_, ui_);
    if (!answer) return end_normally("cancelled at the data directory question");
    // Whatever keeps the folder from being made is told, and the question comes again.
    const Outcome made = handler_.run({.failing = Failing::outcome, .phase = "creating directory"},
                                      [&] { make_data_directory(fs_, *answer); });
    if (made.kind == Outcome::refused) return start_over(made);
    if (made.kind == Outcome::failed) {
        ui_.error_box("Unable to create subdirectory " + *answer + ". Try another name.");
        return State::first_start;
    }
    const std::string directory = *answer + "\\";
    const Outcome written = handler_.run({}, [&] { write_settings_file(fs_, directory); });
    if (written.kind == Outcome::refused) return start_over(written);
    return after_settings(directory);
}

State Program::choosing() {
    auto choice = choose_data_file(ui_, fs_, db_.data_directory, handler_);
    if (choice.listing.kind == Outcome::refused) return start_over(choice.listing);
    if (!choice.name) return end_normally("cancelled in the data file chooser");
    db_.base_path = db_.data_directory + *choice.name;
    return State::loading;
}

State Program::loading() {
    if (!take_set()) return State::choosing;
    ui_.please_wait("Loading data file");
    const Outcome loaded = load_chosen_set();
    ui_.close_please_wait();
    switch (loaded.kind) {
    case Outcome::done: break;
    // No name file: a new set; no score file: a set without games yet. The file
    // modification menu sets it up.
    case Outcome::missing: return State::file_modification;
    case Outcome::refused: return start_over(loaded);
    case Outcome::failed: break;  // a reading is never given up
    }
    if (db_.read_only) return State::main_menu;
    // Without a day file the day's low-score records stay empty.
    const Outcome day = handler_.run({.extension = database::day_ext, .missing = Missing::outcome, .phase = "loaded"},
                                     [&] { database::load_day_file(fs_, db_); });
    if (day.kind == Outcome::refused) return start_over(day);
    if (day.kind == Outcome::done) storage_.file_unfiled_day();
    return State::main_menu;
}

// The name and score files of the set just chosen (and, for a set held by another
// program, its day file), each inside the error handler, where a missing one is an
// outcome of its own.
Outcome Program::load_chosen_set() {
    const auto chosen = [](std::string_view extension) {
        return Call{.extension = extension, .missing = Missing::outcome, .phase = "choosing"};
    };
    if (db_.read_only) return handler_.run(chosen(database::name_ext), [&] { load_held_set(); });
    // A save that a crash interrupted is finished first, so the set is whole.
    const Outcome names = handler_.run(chosen(database::name_ext), [&] {
        database::recover_data_file_set(fs_, db_);
        database::load_name_file(fs_, db_);
    });
    if (names.kind != Outcome::done) return names;
    return handler_.run(chosen(database::score_ext), [&] {
        database::load_score_file(fs_, db_);
        database::load_season_start(fs_, db_);
        database::load_course_list(fs_, db_);
    });
}

// Holds the set for changes, or asks what to do while another program holds it;
// false when the user goes back to the chooser. A holder that has ended holds
// nothing: the system let its lock go.
bool Program::take_set() {
    hold_.reset();  // a set loaded again (after a cancelled new-file set-up) is taken again
    for (;;) {
        platform::SetHold hold = fs_.hold_set(db_.base_path);
        if (hold.guard) {
            hold_ = std::move(hold.guard);
            db_.read_only = false;
            return true;
        }
        switch (ask_about_held_set(ui_, db_.base_path, hold.holder)) {
            case HeldSetChoice::read_only: db_.read_only = true; return true;
            case HeldSetChoice::try_again: break;
            case HeldSetChoice::other_file: return false;
        }
    }
}

// A set that another program holds is read whole between two of its saves, through
// a save that a crash interrupted (which only the holder finishes), all within one
// operation: a failure lets the saves go on before the error handler asks anything,
// and its retry reads the whole set again.
void Program::load_held_set() {
    using database::Reading;
    const auto staying = fs_.stay_commits(db_.base_path);
    database::load_name_file(fs_, db_, Reading::as_recovered);
    database::load_score_file(fs_, db_, Reading::as_recovered);
    try {
        database::load_day_file(fs_, db_, Reading::as_recovered);
    } catch (const platform::IoError& error) {
        // Without a day file the today records stay empty, as the holder's load leaves them.
        if (error.code() != platform::code::file_not_found) throw;
    }
}

State Program::file_modification() {
    if (session::refuse_change(ctx_)) return State::main_menu;
    if (db_.player_capacity == 0) {
        const auto capacities = ask_capacities(ui_);
        if (!capacities) return State::choosing;
        const Outcome made = handler_.run(
            {.phase = "choosing"}, [&] { db_.create_tables(capacities->players, capacities->games); });
        if (made.kind == Outcome::refused) return start_over(made);  // too little memory for the tables
        maintenance::course_questions(ctx_);
    }
    maintenance::file_modification_menu(ctx_);
    return State::main_menu;
}

State Program::main_menu() {
    using enum MainMenuChoice;
    const auto choice =
        static_cast<MainMenuChoice>(ui_.menu(main_menu_entries, "Main Menu", "Current file: " + db_.base_path,
                                                   dialogs::WayOut::program));
    if (choice == load_new_file || choice == exit_program) {
        // A save or the day's filing given up here is told: Exit ends the program
        // all the same (status 1), with the files as they were; Load new file
        // keeps the set loaded.
        if (const auto not_saved = storage_.leave(choice == exit_program)) {
            ui_.error_box(*not_saved);
            if (choice == load_new_file) return State::main_menu;
            service_.disconnect();
            end_ = {1, "exit program: not everything was saved"};
            return State::ended;
        }
    }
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

// A reading the program cannot go on with is told once the notice is closed, and
// everything is read again from the settings file.
State Program::start_over(const Outcome& refused) {
    ui_.close_please_wait();
    ui_.error_box(refused.told);
    return State::initial_state;
}

State Program::end_normally(std::string reason) {
    service_.disconnect();
    // run() returns end_ once the state is ended, so the reason has to be stored here.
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
