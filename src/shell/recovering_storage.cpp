#include "shell/recovering_storage.hpp"

#include "database/data_files.hpp"
#include "session/read_only.hpp"

namespace teeward::shell {

// Each save is one commit inside run(): a retry repeats all of it, and a new base
// path typed at the console prompt names every file of it again.
// A set open read-only is never written: its changes are refused where they are
// asked for, and its day is filed by the program that holds it.
void RecoveringStorage::save_data_file_set() {
    if (session::refuse_change(db_, ui_)) return;
    ui_.please_wait("Saving data to disk.");
    handler_.run(database::name_ext, [&] { database::save_data_file_set(fs_, db_); });
    ui_.close_please_wait();
}

void RecoveringStorage::save_score_and_day_files() {
    if (session::refuse_change(db_, ui_)) return;
    ui_.please_wait("Saving data to disk.");
    handler_.run(database::score_ext, [&] { database::save_score_and_day_files(fs_, db_); });
    ui_.close_please_wait();
}

void RecoveringStorage::update_history() {
    if (db_.read_only) return;
    handler_.run(database::history_ext, [&] { database::update_history(fs_, db_); });
}

void RecoveringPrinter::print_job(std::string_view bytes) {
    handler_.run("", [&] { printer_.print_job(bytes); });
}

}  // namespace teeward::shell
