#include "shell/set_command.hpp"

#include <filesystem>
#include <cstdint>
#include <ostream>

#include "database/course_list_file.hpp"
#include "database/data_files.hpp"
#include "database/date_text.hpp"
#include "platform/host_file_system.hpp"
#include "platform/io_error.hpp"
#include "platform/system_date.hpp"

namespace teeward::shell {
namespace {

// The commands write nothing, so that they also read a set they may not write (a
// copy on a read-only disk, another user's folder) and never move a file under a
// running program: a save that a crash interrupted is read as finished, and left
// for the program that holds the set to finish. They read between two saves: the
// saves wait while they read (a moment), where a reader that waited for the
// program holding the set would wait all its session.
void load_files(platform::FileSystem& fs, database::ScoreDatabase& db) {
    using database::Reading;
    database::load_name_file(fs, db, Reading::as_recovered);
    database::load_score_file(fs, db, Reading::as_recovered);
    try {
        database::load_day_file(fs, db, Reading::as_recovered);
    } catch (const platform::IoError& error) {
        // Without a day file the today records stay empty; the report shows none of them.
        if (error.code() != platform::code::file_not_found) throw;
    }
    database::load_course_list(fs, db, Reading::as_recovered);
}

}  // namespace

bool SetCommand::load(database::ScoreDatabase& db, std::ostream& err) const {
    const std::string today = database::today_from_system_date(platform::system_date());
    try {
        const auto fs = platform::make_host_file_system();
        for (;;) {
            db.discard();
            db.base_path = base_path_;
            db.today_date = today;
            const auto staying = fs->stay_commits(base_path_);
            load_files(*fs, db);
            if (staying->undisturbed()) break;
            // A program took the set while it was read without a lock: again, with one.
        }
    } catch (const platform::IoError& error) {
        file_error(error.path().empty() ? base_path_ : error.path(), error.code(), "cannot read it", err);
        return false;
    }
    return true;
}

void SetCommand::file_error(std::string_view path, std::int16_t code, std::string_view otherwise,
                            std::ostream& err) const {
    err << "teeward " << name_ << ": " << path << ": " << platform::error_condition(code, otherwise) << " (error " << code << ")\n";
}

int SetCommand::write_file(std::string_view path, std::string_view bytes, std::ostream& err) const {
    // "pages/out.pdf" splits into the folder "pages" and the name "out.pdf"; a bare "out.pdf"
    // leaves the folder empty.
    const std::filesystem::path file(path);
    return write_files(file.parent_path(), {{file.filename().string(), std::string(bytes)}}, err);
}

int SetCommand::write_files(const std::filesystem::path& folder, const std::vector<platform::NewFile>& files,
                            std::ostream& err) const {
    try {
        platform::write_host_files(folder, files);
    } catch (const platform::IoError& error) {
        file_error(error.path(), error.code(), "cannot write it", err);
        return 1;
    }
    return 0;
}

bool SetCommand::make_folder(std::string_view path, std::ostream& err) const {
    std::error_code error;
    // create_directory returns false without an error when the folder is already there, so !error
    // counts that as success too.
    if (std::filesystem::create_directory(std::filesystem::path(path), error) || !error) return true;
    file_error(path, platform::error_code_for(error.value()), "cannot make it", err);
    return false;
}

bool SetCommand::has_player(const database::ScoreDatabase& db, int slot, std::ostream& err) const {
    // The capacity is tested first, so that a slot past it is not looked up; an empty name marks a
    // slot without a player.
    if (slot <= db.player_capacity && !db.name(slot).empty()) return true;
    failure("there is no player # " + std::to_string(slot) + " in " + base_path_, err);
    return false;
}

std::optional<std::vector<int>> SetCommand::players(const database::ScoreDatabase& db, int player,
                                                    std::ostream& err) const {
    if (player != 0) {
        if (!has_player(db, player, err)) return std::nullopt;
        return std::vector<int>{player};
    }
    // Slots keep their own numbers: with names in 1 and 3 only, the result is {1, 3}. With no
    // names it is an empty list, unlike nullopt, which means an error has been written.
    std::vector<int> slots;
    for (int slot = 1; slot <= db.highest_player && slot <= db.player_capacity; ++slot) {
        if (!db.name(slot).empty()) slots.push_back(slot);
    }
    return slots;
}

int SetCommand::failure(std::string_view problem, std::ostream& err) const {
    err << "teeward " << name_ << ": " << problem << "\n";
    return 1;
}

int SetCommand::write(std::string_view text, std::string_view what, std::ostream& out, std::ostream& err) const {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return finish_writing(what, out, err);
}

int SetCommand::finish_writing(std::string_view what, std::ostream& out, std::ostream& err) const {
    // Buffered output can fail as late as the flush, so the stream is tested after it. The failure
    // of an earlier piece stays set in the stream and is caught here as well.
    out.flush();
    if (out) return 0;
    return failure(std::string(what) + " could not be written", err);
}

}  // namespace teeward::shell
