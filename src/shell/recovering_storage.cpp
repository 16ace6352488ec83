#include "shell/recovering_storage.hpp"

#include <algorithm>
#include <vector>

#include "database/data_files.hpp"
#include "session/read_only.hpp"

namespace teeward::shell {

namespace {

std::string not_saved_message(const GaveUp& gave_up) {
    return "The change is not saved: " + gave_up.path +
           " could not be written. It is kept, and written with the next change or when the set is left.";
}

// The files a save writes, with their new contents.
std::vector<platform::NewFile> files_of(const database::ScoreDatabase& db, bool whole_set) {
    std::vector<platform::NewFile> files = database::data_file_set_files(db);
    if (!whole_set) files.erase(files.begin());  // the name file
    return files;
}

}  // namespace

// A save given up after its commit point is made all the same: the next load, and
// any reader of the set, find the new files through the commit record, and the next
// save finishes the renames. So it is not told as lost.
bool RecoveringStorage::made_after_all(Unsaved what) {
    try {
        for (const platform::NewFile& file : files_of(db_, what == Unsaved::data_file_set)) {
            if (fs_.read_recovered(db_.base_path, file.path) != file.bytes) return false;
        }
        return true;
    } catch (const platform::IoError&) {
        return false;  // what cannot be read back is not known to be there
    }
}

// Each save is one commit inside run(): a retry repeats all of it, and a new base
// path typed at the console prompt names every file of it again. A save that waits
// since one was given up is written with this one. A set open read-only is never
// written: its changes are refused where they are asked for, and its day is filed
// by the program that holds it.
void RecoveringStorage::save(Unsaved what) {
    what = std::max(what, unsaved_);
    daily_backup_.before_save();
    ui_.please_wait("Saving data to disk.");
    try {
        if (what == Unsaved::data_file_set) {
            handler_.run(database::name_ext, [&] { database::save_data_file_set(fs_, db_); }, Work::saving);
        } else {
            handler_.run(database::score_ext, [&] { database::save_score_and_day_files(fs_, db_); }, Work::saving);
        }
    } catch (const GaveUp&) {
        if (!made_after_all(what)) throw;
    }
    ui_.close_please_wait();
    unsaved_ = Unsaved::nothing;
}

void RecoveringStorage::save_data_file_set() {
    if (session::refuse_change(db_, ui_)) return;
    try {
        save(Unsaved::data_file_set);
    } catch (const GaveUp& gave_up) {
        unsaved_ = Unsaved::data_file_set;
        ui_.error_box(not_saved_message(gave_up));
    }
}

void RecoveringStorage::save_score_and_day_files() {
    if (session::refuse_change(db_, ui_)) return;
    try {
        save(Unsaved::score_and_day_files);
    } catch (const GaveUp& gave_up) {
        unsaved_ = std::max(unsaved_, Unsaved::score_and_day_files);
        ui_.error_box(not_saved_message(gave_up));
    }
}

void RecoveringStorage::update_history() {
    if (db_.read_only) return;
    handler_.run(database::history_ext, [&] { database::update_history(fs_, db_); }, Work::saving);
}

void RecoveringStorage::file_unfiled_day() {
    if (db_.read_only) return;
    try {
        handler_.run(database::history_ext, [&] { database::file_unfiled_day(fs_, db_); }, Work::saving);
    } catch (const GaveUp&) {
        ui_.error_box("An earlier day's low scores are not filed in " + db_.base_path +
                      std::string(database::history_ext) + "; they are filed when the set is next loaded.");
    }
}

std::optional<std::string> RecoveringStorage::leave(bool ending) {
    const std::string how = ending ? "The program ends" : "The set stays loaded";
    try {
        if (unsaved_ != Unsaved::nothing) save(unsaved_);
    } catch (const GaveUp& gave_up) {
        return how + " without the changes that could not be saved (" + gave_up.path +
               " could not be written): the files of " + db_.base_path + " are as they were before them.";
    }
    try {
        update_history();
    } catch (const GaveUp&) {
        return how + " without filing today's low scores in " + db_.base_path + std::string(database::history_ext) +
               "; they are filed when the set is next loaded.";
    }
    return std::nullopt;
}

void RecoveringPrinter::print_job(std::string_view bytes) {
    handler_.run_print_job([&] { printer_.print_job(bytes); });
}

}  // namespace teeward::shell
