#include "shell/recovering_storage.hpp"

#include <algorithm>
#include <vector>

#include "database/data_files.hpp"
#include "session/read_only.hpp"

namespace teeward::shell {

namespace {

std::string not_saved_message(const Outcome& given_up) {
    return "The change is not saved: " + given_up.path +
           " could not be written. It is kept, and written with the next change or when the set is left.";
}

// The files a save writes, with their new contents.
std::vector<platform::NewFile> files_of(const database::ScoreDatabase& db, bool whole_set) {
    std::vector<platform::NewFile> files = database::data_file_set_files(db);
    if (!whole_set) files.erase(files.begin());  // the name file
    return files;
}

// A save runs as one: it never goes on elsewhere as if it had been made.
Call saving(std::string_view extension) {
    return {.work = Work::saving, .extension = extension, .phase = "loaded"};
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
Outcome RecoveringStorage::save(Unsaved what) {
    what = std::max(what, unsaved_);
    daily_backup_.before_save();
    ui_.please_wait("Saving data to disk.");
    const Outcome saved =
        what == Unsaved::data_file_set
            ? handler_.run(saving(database::name_ext), [&] { database::save_data_file_set(fs_, db_); })
            : handler_.run(saving(database::score_ext), [&] { database::save_score_and_day_files(fs_, db_); });
    ui_.close_please_wait();
    if (saved.kind == Outcome::failed && !made_after_all(what)) return saved;
    unsaved_ = Unsaved::nothing;
    return {};
}

void RecoveringStorage::save_data_file_set() {
    if (session::refuse_change(db_, ui_)) return;
    if (const Outcome saved = save(Unsaved::data_file_set); saved.kind == Outcome::failed) {
        unsaved_ = Unsaved::data_file_set;
        ui_.error_box(not_saved_message(saved));
    }
}

void RecoveringStorage::save_score_and_day_files() {
    if (session::refuse_change(db_, ui_)) return;
    if (const Outcome saved = save(Unsaved::score_and_day_files); saved.kind == Outcome::failed) {
        unsaved_ = std::max(unsaved_, Unsaved::score_and_day_files);
        ui_.error_box(not_saved_message(saved));
    }
}

Outcome RecoveringStorage::update_history() {
    if (db_.read_only) return {};
    return handler_.run(saving(database::history_ext), [&] { database::update_history(fs_, db_); });
}

void RecoveringStorage::file_unfiled_day() {
    if (db_.read_only) return;
    const Outcome filed = handler_.run(saving(database::history_ext), [&] { database::file_unfiled_day(fs_, db_); });
    if (filed.kind == Outcome::failed) {
        ui_.error_box("An earlier day's low scores are not filed in " + db_.base_path +
                      std::string(database::history_ext) + "; they are filed when the set is next loaded.");
    }
}

std::optional<std::string> RecoveringStorage::leave(bool ending) {
    const std::string how = ending ? "The program ends" : "The set stays loaded";
    if (unsaved_ != Unsaved::nothing) {
        if (const Outcome saved = save(unsaved_); saved.kind == Outcome::failed) {
            return how + " without the changes that could not be saved (" + saved.path +
                   " could not be written): the files of " + db_.base_path + " are as they were before them.";
        }
    }
    if (update_history().kind == Outcome::failed) {
        return how + " without filing today's low scores in " + db_.base_path + std::string(database::history_ext) +
               "; they are filed when the set is next loaded.";
    }
    return std::nullopt;
}

// A job given up at its retry prompt is not printed, and the report goes on; so
// does one too big for the memory, once that is told.
void RecoveringPrinter::print_job(std::string_view bytes) {
    const Outcome printed = handler_.run_print_job("loaded", [&] { printer_.print_job(bytes); });
    if (printed.kind == Outcome::refused) ui_.error_box(printed.told);
}

}  // namespace teeward::shell
