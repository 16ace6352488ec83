#pragma once
// The one error handler. Every file, device and memory operation runs inside
// run(): a failure is decided from its code and the error context of the running
// phase. A retry or a new file name repeats the operation; continuing at a fixed
// place throws Continuation, which the start-up state machine turns into its next
// state; an unrecoverable error throws Abort once the emergency save is offered.
// While the handler itself works with files (the emergency save) or the console,
// a second failure ends the program at once with its code on the console. Every
// error is written to the error log (platform/error_log.hpp) with its file and the
// system's message, which the boxes do not show.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "database/score_database.hpp"
#include "dialogs/procedures.hpp"
#include "platform/console.hpp"
#include "platform/file_system.hpp"
#include "platform/io_error.hpp"

namespace teeward::shell {

// Where the program goes on after an expected failure.
enum class Place {
    initial_state,        // discard everything, read the settings file again
    first_start,          // the data directory question
    file_modification,    // the file modification menu entry (new-file set-up when needed)
    main_menu,
};

struct Continuation {
    Place place;
};

// The program ends at once; the dialog service is not disconnected.
struct Abort {
    std::int16_t code;
};

// The user gave up the retry of a save (Cancel at its retry prompt): the files are
// as they were before it, and what it was to write is only in memory.
struct GaveUp {
    std::int16_t code;
    std::string path;  // the file that could not be written
};

// What the operation inside run() does. A save is never continued elsewhere as if
// it had been made: a missing file is the console prompt, too little memory is
// unrecoverable (the emergency save is offered), and its retry prompts can be
// given up (GaveUp).
enum class Work { reading, saving };

// The phase the program is in, which decides what some failures mean.
enum class ErrorContext {
    none,
    reading_settings,    // the settings file: a missing one is the first start
    creating_directory,  // the data directory of the first start
    choosing,            // loading a set just chosen: a missing file is a new set
    loaded,              // a set is loaded: a missing file goes back to the main menu
};

class ErrorHandler {
public:
    ErrorHandler(database::ScoreDatabase& db, dialogs::Dialogs& ui, platform::FileSystem& fs,
                 platform::Console& console)
        : db_(db), ui_(ui), fs_(fs), console_(console) {}

    void set_context(ErrorContext value) { context_ = value; }
    // The directory name as answered, for the message when it cannot be created.
    void set_directory_answer(std::string answer) { directory_answer_ = std::move(answer); }

    // Runs op until it succeeds. extension names the data file set file the
    // operation works on (".NAM" ...), so that a new base path typed at the console
    // prompt can name it again; empty when the operation concerns no such file.
    void run(std::string_view extension, const std::function<void()>& op, Work work = Work::reading);
    // Runs a print job until it is printed or given up. A printer that is not
    // ready gets the retry prompt with the spooler's reason, where Cancel gives
    // the job up; any other failure is handled as run() handles it.
    void run_print_job(const std::function<void()>& op);

private:
    void handle(const platform::IoError& error, std::string_view extension, Work work);
    void retry_prompt(std::string_view text, const platform::IoError& error, Work work);
    void file_of_no_set(const platform::IoError& error, Work work);
    void log(const platform::IoError& error, std::string_view doing) const;
    void console_prompt(std::string_view text, std::int16_t code, std::string_view extension);
    std::string file_named(const platform::IoError& error, std::string_view extension) const;
    [[noreturn]] void unrecoverable(std::int16_t code);
    [[noreturn]] void end_at_once(std::int16_t code);
    void emergency_save();

    database::ScoreDatabase& db_;
    dialogs::Dialogs& ui_;
    platform::FileSystem& fs_;
    platform::Console& console_;
    ErrorContext context_ = ErrorContext::none;
    std::string directory_answer_;
};

}  // namespace teeward::shell
