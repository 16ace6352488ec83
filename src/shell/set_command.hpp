#pragma once
// What the commands on one data file set share while they run (teeward report,
// explain, history and export): the set read without writing anything to it, the
// files they write, and their errors, each one line beginning with
// "teeward COMMAND: ". Their arguments are parsed before (shell/subcommand.hpp).
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/score_database.hpp"
#include "platform/file_system.hpp"

namespace teeward::shell {

class SetCommand {
public:
    // name as in "teeward report"; base_path as the command line gave it.
    SetCommand(std::string_view name, std::string_view base_path) : name_(name), base_path_(base_path) {}

    const std::string& base_path() const { return base_path_; }

    // Reads the set at the base path, finishing in memory a save that a crash
    // interrupted and changing nothing; false after the error is written.
    bool load(database::ScoreDatabase& db, std::ostream& err) const;
    // Whether the slot holds a player; false after the error is written.
    bool has_player(const database::ScoreDatabase& db, int slot, std::ostream& err) const;
    // The slots of every player in slot order for player 0, else of that player;
    // nothing after the error is written.
    std::optional<std::vector<int>> players(const database::ScoreDatabase& db, int player, std::ostream& err) const;
    // A failure after the set is read, such as no such game; status 1.
    int failure(std::string_view problem, std::ostream& err) const;
    // Writes the command's output; what names it in the error ("the pages").
    int write(std::string_view text, std::string_view what, std::ostream& out, std::ostream& err) const;
    // The same end for output already written to out piece by piece: flushed, and
    // the error when any of it could not be written.
    int finish_writing(std::string_view what, std::ostream& out, std::ostream& err) const;
    // Writes a file the user named (a path of this system, as the shell gives it)
    // whole, as the program writes its data files: to a temporary file beside it,
    // then renamed over it. Status 1 after the error is written.
    int write_file(std::string_view path, std::string_view bytes, std::ostream& err) const;
    // The same for files of one folder, named within it.
    int write_files(const std::filesystem::path& folder, const std::vector<platform::NewFile>& files,
                    std::ostream& err) const;
    // Makes the folder (a path of this system) unless it is one; false after the
    // error is written.
    bool make_folder(std::string_view path, std::ostream& err) const;

private:
    // A file error of the path, as one line; otherwise says what an error of no
    // named kind means.
    void file_error(std::string_view path, std::int16_t code, std::string_view otherwise, std::ostream& err) const;

    std::string name_;
    std::string base_path_;
};

}  // namespace teeward::shell
