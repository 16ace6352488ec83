/*
 * Lists the backups of a set and, with --check, tests each one on the way. run_backups gathers the
 * whole list in one text and the names of damaged backups in another, and writes them only after
 * the loop. The list goes to out; the damage is reported through SetCommand::failure, which then
 * gives the exit status.
 */
#include "shell/backups_command.hpp"

#include "database/set_backups.hpp"
#include "platform/host_file_system.hpp"
#include "platform/io_error.hpp"
#include "shell/set_command.hpp"

namespace teeward::shell {
namespace {

constexpr const char* usage = "usage: teeward backups [--check] [--from=DIR] BASEPATH\n";

constexpr const char* options_help =
    "\n"
    "Lists the backups of the data file set BASEPATH (the data folder and base\n"
    "name, for example \\TEEWRD\\GOLF), oldest first, each with its day and the\n"
    "players and games it holds, on standard output.\n"
    "\n"
    "  --check     read every file of every backup against its CRC-32 and name\n"
    "              each backup that is damaged (exit status 1 when one is)\n"
    "  --from=DIR  the backups in DIR\\GOLF (written by teeward backup --to=DIR)\n"
    "  --help      show this help and end\n";

const Subcommand<BackupsOptions> backups_command{
    "backups",
    usage,
    options_help,
    {flag("--check", &BackupsOptions::check), text("--from", "a folder", &BackupsOptions::from)},
    nullptr,
    run_backups,
};

}  // namespace

int run_backups(const BackupsOptions& options, std::ostream& out, std::ostream& err) {
    const SetCommand command("backups", options.base_path);
    std::string folder;
    try {
        const auto fs = platform::make_host_file_system();
        // value_or has its argument worked out beforehand, so the settings are read even when
        // --from is given, and an IoError from that reading ends the command too.
        folder = database::set_backup_folder(
            options.from.value_or(database::backup_settings(*fs, options.base_path).folder), options.base_path);
        std::string text;
        std::string damaged;
        int damaged_count = 0;
        const auto names =
            options.check ? database::backup_folders(*fs, folder) : database::list_backups(*fs, folder);
        for (const std::string& name : names) {
            if (options.check) {
                const database::BackupContents contents = database::read_backup(*fs, folder, name);
                // An empty problem means that the backup passed the check.
                if (!contents.problem.empty()) {
                    text += name + "  damaged: " + contents.problem + "\n";
                    // The count is tested before it goes up, so the first name follows a blank and
                    // later ones a comma: two names give " 2027-01-04, 2027-01-05", ready to stand
                    // after the colon of the message.
                    damaged += (damaged_count++ == 0 ? " " : ", ") + name;
                    // A damaged backup gets no summary, as its files cannot be relied on for one.
                    continue;
                }
            }
            text += database::summary_line(database::summarise_backup(*fs, folder, name, options.base_path));
            text += options.check ? "  whole\n" : "\n";
        }
        // Having no backup is not an error: the note goes to err, and the status is still that of
        // writing the empty list.
        if (names.empty()) err << "teeward backups: " << folder << ": no backup yet\n";
        // Written before the damage is reported, so the full list is put out even when the command
        // goes on to fail.
        const int status = command.write(text, "the list", out, err);
        if (damaged_count == 0) return status;
        // From here the status is failure's, whatever the writing of the list returned.
        return command.failure(std::to_string(damaged_count) + (damaged_count == 1 ? " backup is" : " backups are") +
                                   " damaged in " + folder + ":" + damaged,
                               err);
    } catch (const platform::IoError& error) {
        return command.failure((error.path().empty() ? folder : error.path()) + ": " +
                                   std::string(platform::error_condition(error.code(), "cannot read it")) +
                                   " (error " + std::to_string(error.code()) + ")",
                               err);
    }
}

int run_backups_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return run_subcommand(backups_command, args, out, err);
}

}  // namespace teeward::shell
