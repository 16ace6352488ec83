#include "maintenance/restore_backup.hpp"

#include <optional>
#include <string>

#include "maintenance/low_score_recompute.hpp"
#include "platform/io_error.hpp"
#include "reports/player_block.hpp"
#include "reports/screen_block.hpp"
#include "session/read_only.hpp"

namespace teeward::maintenance {

namespace {

using dialogs::ControlId;
using dialogs::Handle;

constexpr ControlId prompt_id = 4000;
constexpr ControlId list_id = 3000;
constexpr ControlId ok_id = 1000;
constexpr ControlId cancel_id = 2000;

std::string failure(std::string_view what, const platform::IoError& error) {
    return std::string(what) + ": " + error.path() + ": " +
           std::string(platform::error_condition(error.code(), "cannot read it")) + " (error " +
           std::to_string(error.code()) + ").";
}

// The backup chosen from the list (newest first), as the player selection list
// lays out its window; nothing on Cancel.
std::optional<std::string> choose_backup(dialogs::Dialogs& ui, const std::vector<database::BackupSummary>& backups) {
    auto& service = ui.service();
    const Handle window = service.create_window(dialogs::FrameKind::no_caption, "", 70, 5, 400, 440);
    service.add_static(window, prompt_id, 0, 8, 400, 75, dialogs::Align::centred,
                       "Restore a backup\rChoose the day whose set is to come back.");
    const Handle list = service.add_list(window, list_id, 40, 91, 320, 299, false);
    for (const auto& backup : backups) service.add_list_entry(list, database::summary_line(backup));
    service.add_button(window, ok_id, 116, 402, 50, 25, true, "&Ok");
    service.add_button(window, cancel_id, 233, 402, 50, 25, false, "&Cancel");
    service.select_list(list, 0);
    service.set_focus(list);
    std::optional<std::string> chosen;
    for (;;) {
        const auto event = ui.wait_command();
        if (event.id == cancel_id) break;
        if (event.id != ok_id &&
            !(event.id == list_id && event.notification == dialogs::Notification::double_click)) {
            continue;
        }
        const int index = service.list_selection(list);
        if (index >= 0 && static_cast<std::size_t>(index) < backups.size()) {
            chosen = backups[static_cast<std::size_t>(index)].name;
        }
        break;
    }
    service.destroy(window);
    return chosen;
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
