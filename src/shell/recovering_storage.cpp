#include "shell/recovering_storage.hpp"

#include "database/data_files.hpp"

namespace teeward::shell {

// Each save is one commit inside run(): a retry repeats all of it, and a new base
// path typed at the console prompt names every file of it again.
void RecoveringStorage::save_data_file_set() {
    daily_backup_.before_save();
    ui_.please_wait("Saving data to disk.");
    handler_.run(database::name_ext, [&] { database::save_data_file_set(fs_, db_); });
    ui_.close_please_wait();
}

void RecoveringStorage::save_score_and_day_files() {
    daily_backup_.before_save();
    ui_.please_wait("Saving data to disk.");
    handler_.run(database::score_ext, [&] { database::save_score_and_day_files(fs_, db_); });
    ui_.close_please_wait();
}

void RecoveringStorage::update_history() {
    handler_.run(database::history_ext, [&] { database::update_history(fs_, db_); });
}

void RecoveringPrinter::print_job(std::string_view bytes) {
    handler_.run_print_job([&] { printer_.print_job(bytes); });
}

}  // namespace teeward::shell
