#pragma once
// What the commands on one data file set share (teeward report, explain, history
// and export): their arguments (flags, number and text options such as --player=N
// or -o FILE, --help, the base path, "--" ending the options), the set read
// without writing anything to it, and their errors, each one line beginning with
// "teeward COMMAND: ".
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

class OptionReader;

class SetCommand {
public:
    // name as in "teeward report"; usage its usage line, help what --help adds to it.
    SetCommand(std::string_view name, std::string_view usage, std::string_view help)
        : name_(name), usage_(usage), help_(help) {}

    // A flag such as --short; value is set when it is given.
    void flag(std::string_view option, bool& value) { flags_.push_back({std::string(option), &value}); }
    // A whole number of 1 or more such as --player=N; what names it: "a player number".
    void number(std::string_view option, std::string_view what, int& value) {
        numbers_.push_back({std::string(option), std::string(what), &value});
    }
    // An option with a text such as --html=DIR; what names it: "a folder".
    void text(std::string_view option, std::string_view what, std::optional<std::string>& value) {
        texts_.push_back({std::string(option), std::string(what), &value});
    }

    // Reads the arguments after the command's name. Nothing when the command is to
    // go on; else the exit status, the help or the mistake written: a mistake with
    // the usage on err and status 2.
    std::optional<int> read(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    const std::string& base_path() const { return base_path_; }

    // A mistake found after reading, told as read tells its own; status 2.
    int mistake(std::string_view problem, std::ostream& err) const;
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
    struct Flag {
        std::string option;
        bool* value;
    };
    struct Number {
        std::string option;
        std::string what;
        int* value;
    };
    struct Text {
        std::string option;
        std::string what;
        std::optional<std::string>* value;
    };

    // Empty when the arguments are understood, else what is wrong with them.
    std::string parse(const std::vector<std::string>& args, bool& help);
    // Take one of the command's flags, or number options, at hand: whether one was
    // taken; a number option's mistake goes to problem.
    bool take_flag(OptionReader& in) const;
    bool take_number(OptionReader& in, std::string& problem) const;
    bool take_text(OptionReader& in, std::string& problem) const;
    // A file error of the path, as one line; otherwise says what an error of no
    // named kind means.
    void file_error(std::string_view path, std::int16_t code, std::string_view otherwise, std::ostream& err) const;

    std::string name_, usage_, help_;
    std::vector<Flag> flags_;
    std::vector<Number> numbers_;
    std::vector<Text> texts_;
    std::string base_path_;
};

}  // namespace teeward::shell
