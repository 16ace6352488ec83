#pragma once
// Saving and printing with the please-wait notice and the error recovery around
// the plain file and printer operations. A save whose retry the user gives up is
// told, and what it was to write stays in memory: the next save writes it (the
// whole set when the name file was among it), and so does leaving the set.
#include <optional>
#include <string>

#include "database/storage.hpp"
#include "platform/file_system.hpp"
#include "platform/printer.hpp"
#include "shell/daily_backup.hpp"
#include "shell/error_handler.hpp"

namespace teeward::shell {

class RecoveringStorage final : public database::Storage {
public:
    RecoveringStorage(database::ScoreDatabase& db, dialogs::Dialogs& ui, platform::FileSystem& fs,
                      ErrorHandler& handler)
        : db_(db), ui_(ui), fs_(fs), handler_(handler) {}
    void save_data_file_set() override;
    void save_score_and_day_files() override;

    // Before the set is left (E&xit program, &Load new file): writes what a given-up
    // save did not, then files the day's low scores. When the user gives up one of
    // them, the message that says what is not on the disk (the program has told
    // nothing yet), with how it goes on: `ending` when the program ends.
    std::optional<std::string> leave(bool ending);
    // Right after a load: files the day that the day file holds when no leaving of
    // the set filed it (the program was closed some other way).
    void file_unfiled_day();

private:
    enum class Unsaved { nothing, score_and_day_files, data_file_set };

    // The files of `what` written inside the error handler: done, or failed when
    // the user gave up its retry and it was not made after all.
    Outcome save(Unsaved what);
    // The low-score history update: done, or failed when its retry was given up.
    Outcome update_history();
    bool made_after_all(Unsaved what);

    database::ScoreDatabase& db_;
    dialogs::Dialogs& ui_;
    platform::FileSystem& fs_;
    ErrorHandler& handler_;
    Unsaved unsaved_ = Unsaved::nothing;
    DailyBackup daily_backup_{db_, ui_, fs_};
};

class RecoveringPrinter final : public platform::Printer {
public:
    RecoveringPrinter(platform::Printer& printer, dialogs::Dialogs& ui, ErrorHandler& handler)
        : printer_(printer), ui_(ui), handler_(handler) {}
    void print_job(std::string_view bytes) override;

private:
    platform::Printer& printer_;
    dialogs::Dialogs& ui_;
    ErrorHandler& handler_;
};

}  // namespace teeward::shell
