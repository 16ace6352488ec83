/*
 * Makes one backup of a data file set and prints the path of its new folder. run_backup_command
 * passes the table below to run_subcommand, and the table names run_backup as the function to
 * carry the command out. A missing set and a file error both go through SetCommand::failure, whose
 * result becomes the exit status.
 */
#include "shell/backup_command.hpp"

#include "database/set_backups.hpp"
#include "platform/host_file_system.hpp"
#include "platform/io_error.hpp"
#include "platform/system_date.hpp"
#include "shell/set_command.hpp"

namespace teeward::shell {
namespace {

constexpr const char* usage = "usage: teeward backup [--to=DIR] BASEPATH\n";

constexpr const char* options_help =
    "\n"
    "Copies every file of the data file set BASEPATH (the data folder and base\n"
    "name, for example \\TEEWRD\\GOLF) into a new folder named for today\n"
    "(2027-01-04, then 2027-01-04.2, ...) in the set's backups folder, with the\n"
    "CRC-32 of every file in BACKUP.CRC, and writes the folder's path to standard\n"
    "output. The backups folder is TEEWRD-BACKUPS\\GOLF beside the data folder,\n"
    "unless BACKUP.INI in the data folder names another; it keeps every backup of\n"
    "the last 30 days that have one and the last of each month before them.\n"
    "\n"
    "  --to=DIR  into DIR\\GOLF instead (a USB stick, say), where every backup stays\n"
    "  --help    show this help and end\n";

const Subcommand<BackupOptions> backup_command{
    "backup", usage, options_help, {text("--to", "a folder", &BackupOptions::to)}, nullptr, run_backup,
};

}  // namespace

int run_backup(const BackupOptions& options, std::ostream& out, std::ostream& err) {
    const SetCommand command("backup", options.base_path);
    // Declared outside the try so that the handler can still name the folder when an error carries
    // no path.
    std::string folder;
    try {
        const auto fs = platform::make_host_file_system();
        // A folder named for this backup must be there: a stick that is not plugged in
        // is no folder to make.
        if (options.to && !fs->is_directory(*options.to)) {
            // Thrown rather than returned, so that the handler below words it like any other file
            // error, with path and code.
            throw platform::IoError(platform::code::path_not_found, *options.to);
        }
        const database::BackupSettings settings = database::backup_settings(*fs, options.base_path);
        // --to replaces only the folder from the settings; the set's own folder below it is worked
        // out the same way in both cases.
        folder = database::set_backup_folder(options.to.value_or(settings.folder), options.base_path);
        // With --to a null pointer stands in for the settings, in keeping with the help's promise
        // that every backup stays there.
        const auto name = database::make_backup(*fs, options.base_path, folder,
                                                database::backup_day(platform::system_date()),
                                                options.to ? nullptr : &settings);
        // No name means no backup was made: for \TEEWRD\GOLF the message names \TEEWRD\GOLF.NAM.
        if (!name) return command.failure(options.base_path + ".NAM: file not found (error 53)", err);
        // The two parts are joined without a separator, so folder has to end in one already.
        return command.write(folder + *name + "\n", "the backup's name", out, err);
    } catch (const platform::IoError& error) {
        return command.failure((error.path().empty() ? folder : error.path()) + ": " +
                                   std::string(platform::error_condition(error.code(), "cannot write it")) +
                                   " (error " + std::to_string(error.code()) + ")",
                               err);
    }
}

int run_backup_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return run_subcommand(backup_command, args, out, err);
}

}  // namespace teeward::shell
