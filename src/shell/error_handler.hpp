#pragma once
// The one error handler. Every file, device and memory operation runs inside
// run(), given what a failure means at that call (a Call): a failure is decided
// from its code and that meaning. A retry or a new file name repeats the operation;
// an expected failure ends it with an Outcome, which the caller switches on (the
// start-up state machine turns it into its next state); an unrecoverable error
// throws Abort once the emergency save is offered, as the program ends there. The
// handler never closes its caller's please-wait notice, except when it ends the
// program. While the handler itself works with files (the emergency save) or the
// console, a second failure ends the program at once with its code on the console.
// Every error is written to the error log (platform/error_log.hpp) with its file
// and the system's message, which the boxes do not show.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "database/score_database.hpp"
#include "dialogs/procedures.hpp"
#include "platform/console.hpp"
#include "platform/file_system.hpp"
#include "platform/io_error.hpp"

namespace teeward::shell {

// The program ends at once; the dialog service is not disconnected.
struct Abort {
    std::int16_t code;
};

// What the operation inside run() does. A save is never continued elsewhere as if
// it had been made: a missing file is the console prompt, too little memory is
// unrecoverable (the emergency save is offered), and its retry prompts can be
// given up (Outcome::failed).
enum class Work { reading, saving };

// What a missing file means where it is read.
enum class Missing {
    asked,    // the console prompt asks for a new base path (unrecoverable outside the set's files)
    outcome,  // Outcome::missing, nothing told: the caller knows what it means
};

// What the failures the handler would retry or ask about mean at a call.
enum class Failing {
    recovered,  // the retry prompts and the console prompt
    outcome,    // Outcome::failed, nothing told: the caller says what failed
};

// What a failure means where an operation is called.
struct Call {
    Work work = Work::reading;
    // The file of the data file set the operation works on (".NAM" ...), so that a
    // new base path typed at the console prompt can name it again, and so that a
    // file in its place that is not one gives the set up; empty when the operation
    // concerns no such file (the settings file, a directory, the printer).
    std::string_view extension = {};
    Missing missing = Missing::asked;
    Failing failing = Failing::recovered;
    std::string_view phase = "none";  // where the program is, for the error log
};

// How an operation run inside the handler ended, when it did not end the program.
struct Outcome {
    enum Kind {
        done,     // it succeeded, perhaps after retries or a new file name
        missing,  // Missing::outcome: its file is not there
        // A save or print job whose retry the user gave up (Cancel), or any failure
        // of a call with Failing::outcome: nothing of it was done.
        failed,
        // A reading the program cannot go on with: too little memory, or a file in
        // a set's file's place that is not one (a pipe, a device, a folder, far too
        // large). `told` says which, for the caller to show once it has closed its
        // notice; the program then starts over (a print job is given up).
        refused,
    };
    Kind kind = done;
    std::int16_t code = 0;  // the failure's code
    std::string path = {};  // failed: the file that could not be written
    std::string told = {};  // refused: the error box's text
};

class ErrorHandler {
public:
    ErrorHandler(database::ScoreDatabase& db, dialogs::Dialogs& ui, platform::FileSystem& fs,
                 platform::Console& console)
        : db_(db), ui_(ui), fs_(fs), console_(console) {}

    // Runs op until it succeeds or a failure ends it as the call says.
    Outcome run(const Call& call, const std::function<void()>& op);
    // Runs a print job until it is printed or given up. A printer that is not
    // ready gets the retry prompt with the spooler's reason, where Cancel gives
    // the job up; any other failure is handled as run() handles a reading.
    Outcome run_print_job(std::string_view phase, const std::function<void()>& op);

private:
    // The outcome that ends the operation, or nothing when it is repeated.
    std::optional<Outcome> handle(const platform::IoError& error, const Call& call);
    std::optional<Outcome> retry_prompt(std::string_view text, const platform::IoError& error, const Call& call);
    std::optional<Outcome> file_of_no_set(const platform::IoError& error, const Call& call);
    void log(const platform::IoError& error, std::string_view doing, std::string_view phase) const;
    void console_prompt(std::string_view text, std::int16_t code, const Call& call);
    std::string file_named(const platform::IoError& error, std::string_view extension) const;
    [[noreturn]] void unrecoverable(std::int16_t code, std::string_view phase);
    [[noreturn]] void end_at_once(std::int16_t code);
    void emergency_save(std::string_view phase);

    database::ScoreDatabase& db_;
    dialogs::Dialogs& ui_;
    platform::FileSystem& fs_;
    platform::Console& console_;
};

}  // namespace teeward::shell
