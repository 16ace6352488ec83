#include "maintenance/restore_backup.hpp"

#include <optional>
#include <string>

#include "maintenance/low_score_recompute.hpp"
#include "platform/io_error.hpp"
#include "reports/player_block.hpp"
#include "reports/screen_block.hpp"
#include "session/list_choice.hpp"
#include "session/read_only.hpp"

namespace teeward::maintenance {

namespace {

std::string failure(std::string_view what, const platform::IoError& error) {
    return std::string(what) + ": " + error.path() + ": " +
           std::string(platform::error_condition(error.code(), "cannot read it")) + " (error " +
           std::to_string(error.code()) + ").";
}

// The backup chosen from the list (newest first), as the player selection list
// lays out its window; nothing on Cancel.
std::optional<std::string> choose_backup(dialogs::Dialogs& ui, const std::vector<database::BackupSummary>& backups) {
    std::vector<std::string> lines;
    for (const auto& backup : backups) lines.push_back(database::summary_line(backup));
    const auto choice = session::choose_from_list(
        ui, "Restore a backup\rChoose the day whose set is to come back.", lines, false);
    if (!choice || static_cast<std::size_t>(choice->index) >= backups.size()) return std::nullopt;
    return backups[static_cast<std::size_t>(choice->index)].name;
}

// The backup's set as the short-form report shows it, player by player; false
// when it was cancelled.
bool show_backup(session::Context& ctx, const database::ScoreDatabase& backup) {
    for (int slot = 1; slot <= backup.highest_player && slot <= backup.player_capacity; ++slot) {
        if (backup.name(slot).empty()) continue;
        if (reports::show_block(ctx.ui, backup, slot, reports::player_block(backup, slot), true)) return false;
    }
    return true;
}

}  // namespace

void restore_backup(session::Context& ctx) {
    if (session::refuse_change(ctx)) return;  // a set open read-only: its holder restores
    std::vector<database::BackupSummary> backups;
    try {
        backups = ctx.backups.list();
    } catch (const platform::IoError& error) {
        ctx.ui.error_box(failure("The backups could not be read", error));
        return;
    }
    if (backups.empty()) {
        ctx.ui.error_box("There is no backup of this set yet.");
        return;
    }
    const auto name = choose_backup(ctx.ui, backups);
    if (!name) return;

    database::ScoreDatabase backup;
    backup.today_date = ctx.db.today_date;
    try {
        ctx.backups.load(*name, backup);
    } catch (const platform::IoError& error) {
        ctx.ui.error_box(failure("The backup could not be read", error));
        return;
    }
    if (!show_backup(ctx, backup)) return;
    if (!ctx.ui.yes_no("Replace the set with the backup of " + *name)) return;

    // What was changed in the menu is saved first, so that the set kept as a backup
    // holds it too and nothing done is lost.
    recompute_low_records(ctx.db);
    ctx.storage.save_data_file_set();
    try {
        const std::string kept = ctx.backups.restore(*name);
        ctx.ui.service().message_box("The set is now the backup of " + *name +
                                         ". The set as it was is kept as the backup of " + kept + ".",
                                     "", dialogs::style::no_icon + dialogs::style::ok);
    } catch (const platform::IoError& error) {
        ctx.ui.error_box(failure("The backup could not be restored", error) + " The set is as it was.");
    }
}

}  // namespace teeward::maintenance
