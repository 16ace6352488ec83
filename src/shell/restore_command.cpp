/*
 * Replaces a data file set by one of its dated backups. run_restore first takes hold of the set,
 * then finds and reads the backup, keeps the present set as a further backup, and puts the chosen
 * one in place last. The order matters: a set in use, a missing backup or a damaged one is refused
 * before make_backup or put_back is reached. File errors thrown on the way end in one handler that
 * gives status 1.
 */
#include "shell/restore_command.hpp"

#include "database/set_backups.hpp"
#include "platform/host_file_system.hpp"
#include "platform/io_error.hpp"
#include "platform/set_lock.hpp"
#include "platform/system_date.hpp"
#include "shell/set_command.hpp"

namespace teeward::shell {
namespace {

constexpr const char* usage = "usage: teeward restore [--from=DIR] DATE BASEPATH\n";

constexpr const char* options_help =
    "\n"
    "Puts the backup DATE (2027-01-04, or 2027-01-04.2 for the day's second) of\n"
    "the data file set BASEPATH (the data folder and base name, for example\n"
    "\\TEEWRD\\GOLF) in place of the set, as one save, after keeping the set as it\n"
    "is as one more backup, so that the restore can itself be undone. Refused\n"
    "while another program holds the set.\n"
    "\n"
    "  --from=DIR  the backup in DIR\\GOLF (written by teeward backup --to=DIR)\n"
    "  --help      show this help and end\n";

// Runs before the set is touched. run_restore appends the date to a folder path as it stands, so
// it counts on this check of its form.
std::string date_mistake(const RestoreOptions& options) {
    if (database::parse_backup_name(options.date)) return "";
    return "DATE is a backup's name such as 2027-01-04 or 2027-01-04.2, not \"" + options.date + "\"";
}

// The null means that the command writes no set texts: it has no --encoding option, and its output
// goes out unconverted. The two entries after it put DATE before BASEPATH.
const Subcommand<RestoreOptions> restore_command{
    "restore",
    usage,
    options_help,
    {text("--from", "a folder", &RestoreOptions::from)},
    date_mistake,
    run_restore,
    nullptr,
    &RestoreOptions::date,
    "the date of the backup is missing",
};

std::string failure_text(const platform::IoError& error, std::string_view otherwise) {
    return error.path() + ": " + std::string(platform::error_condition(error.code(), otherwise)) + " (error " +
           std::to_string(error.code()) + ")";
}

}  // namespace

int run_restore(const RestoreOptions& options, std::ostream& out, std::ostream& err) {
    const SetCommand command("restore", options.base_path);
    try {
        // hold must live until the function returns, since the reading, the backup and the
        // replacement all rely on it.
        const auto fs = platform::make_host_file_system();
        // The set is held for the restore, as a program holds it for its saves.
        const platform::SetHold hold = fs->hold_set(options.base_path);
        // The holder may be unknown, or its description empty; both leave who empty and get the
        // wording about the lock file.
        if (!hold.guard) {
            std::string who = hold.holder ? platform::holder_description(*hold.holder) : std::string();
            if (who.empty()) who = "its lock file does not say who";
            return command.failure(options.base_path + " is in use: another program holds it for changes (" + who +
                                       "); the set is as it was",
                                   err);
        }
        const database::BackupSettings settings = database::backup_settings(*fs, options.base_path);
        // --from changes where the backup is read, not where the present set is kept: own below is
        // built from settings.folder. The date is appended directly, so the folder text has to end
        // with a separator.
        const std::string folder = database::set_backup_folder(options.from.value_or(settings.folder), options.base_path);
        if (!fs->is_directory(folder + options.date)) {
            return command.failure("there is no backup " + options.date + " in " + folder, err);
        }
        const database::BackupContents backup = database::read_backup(*fs, folder, options.date);
        if (!backup.problem.empty()) {
            return command.failure(folder + options.date + " is damaged: " + backup.problem, err);
        }
        // The set as it is goes into its own backups folder, where the program finds it.
        const std::string own = database::set_backup_folder(settings.folder, options.base_path);
        // Has to come before put_back, or it would keep the restored files instead of the replaced
        // ones.
        const auto kept = database::make_backup(*fs, options.base_path, own,
                                                database::backup_day(platform::system_date()), &settings);
        database::put_back(*fs, options.base_path, backup);
        std::string text = options.base_path + ": the backup " + options.date + " is restored";
        // kept holds the new backup's name, such as 2027-01-05.2; without one the message ends
        // after "is restored".
        text += kept ? "; the set as it was is kept in " + own + *kept + "\n" : "\n";
        // The restore is done by now, so status 1 from here means that the message could not be
        // written.
        return command.write(text, "the result", out, err);
    } catch (const platform::IoError& error) {
        return command.failure(failure_text(error, "cannot write it") + "; the set is as it was", err);
    }
}

int run_restore_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return run_subcommand(restore_command, args, out, err);
}

}  // namespace teeward::shell
