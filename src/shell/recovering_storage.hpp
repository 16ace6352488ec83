#pragma once
// Saving and printing with the please-wait notice and the error recovery around
// the plain file and printer operations.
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
    void update_history() override;

private:
    database::ScoreDatabase& db_;
    dialogs::Dialogs& ui_;
    platform::FileSystem& fs_;
    ErrorHandler& handler_;
    DailyBackup daily_backup_{db_, ui_, fs_};
};

class RecoveringPrinter final : public platform::Printer {
public:
    RecoveringPrinter(platform::Printer& printer, ErrorHandler& handler)
        : printer_(printer), handler_(handler) {}
    void print_job(std::string_view bytes) override;

private:
    platform::Printer& printer_;
    ErrorHandler& handler_;
};

}  // namespace teeward::shell
