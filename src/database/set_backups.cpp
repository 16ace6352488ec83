/*
 * Copies a set's files into dated folders, thins out the older ones, and reads, summarises or puts
 * back a chosen one. A backup's folder name is its day plus a serial from the second of that day
 * on, and parsing that name gives the order used for listing and thinning. make_backup takes a
 * consistent reading of the set, writes the new folder, and only then removes old ones. put_back
 * goes the other way and makes the set hold just the files the backup has.
 */
#include "database/set_backups.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

#include "database/data_files.hpp"
#include "platform/checked_folder.hpp"
#include "platform/hidden_names.hpp"
#include "platform/io_error.hpp"

namespace teeward::database {

namespace {

// The files of a set that a backup copies, in this order. The set's lock files, the
// commit's temporary files and its record are the program's own and never copied.
constexpr std::string_view set_exts[] = {name_ext, score_ext, day_ext, history_ext, season_start_ext};

bool is_separator(char c) { return c == '\\' || c == '/'; }

// The whole text must be the number: "", "12a" and a value too large for an int give nothing. A
// leading minus is read, so callers that need a range test it themselves.
std::optional<int> whole_number(std::string_view text) {
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || stop != text.data() + text.size()) return std::nullopt;
    return value;
}

// Checks the form YYYY-MM-DD and the ranges, not the length of the month: 2026-02-31 passes.
bool is_day(std::string_view day) {
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return false;
    const auto year = whole_number(day.substr(0, 4));
    const auto month = whole_number(day.substr(5, 2));
    const auto date = whole_number(day.substr(8, 2));
    return year && month && date && *month >= 1 && *month <= 12 && *date >= 1 && *date <= 31;
}

// Both names must already have passed parse_backup_name, as the results are used unchecked.
// Serials compare as numbers, so ".10" follows ".2", where plain text order would put it first.
bool name_order(const std::string& a, const std::string& b) {
    const auto x = parse_backup_name(a);
    const auto y = parse_backup_name(b);
    return std::tie(x->day, x->serial) < std::tie(y->day, y->serial);
}

std::string base_name(std::string_view base_path) { return std::string(platform::split_path(base_path).second); }

// Ends in a separator, so that load_backup can put the set's name straight behind it.
std::string backup_path(std::string_view set_folder, std::string_view name) {
    return platform::in_folder(set_folder, name) + platform::separator_of(set_folder);
}

// Trailing separators are taken off before the test. A path that is empty or nothing but
// separators names no folder to make and is passed over.
void make_folder_unless_there(platform::FileSystem& fs, const std::string& folder) {
    std::string path = folder;
    while (!path.empty() && is_separator(path.back())) path.pop_back();
    if (!path.empty() && !fs.is_directory(path)) fs.make_directory(path);
}

}  // namespace

// Starts from the defaults, which stand when there is no settings file or a key is not given.
// Lines are key=value with no blanks trimmed, so "days = 7" is refused for its key "days ". An
// unknown key or bad value throws instead of falling back to a default, since these numbers decide
// which backups are removed.
BackupSettings backup_settings(platform::FileSystem& fs, std::string_view base_path) {
    BackupSettings settings;
    settings.folder = default_backups_folder(base_path);
    const std::string path = std::string(platform::split_path(base_path).first) + std::string(backup_settings_name);
    if (!fs.exists(path)) return settings;
    const std::string text = fs.read_file(path);
    const auto damaged = [&] { throw platform::IoError(platform::code::damaged_file, path); };
    for (std::size_t at = 0; at < text.size();) {
        // The last line may lack its line end; at then goes one past the text and the loop stops.
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + at, end - at);
        at = end + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) damaged();
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (key == "folder") {
            if (value.empty()) damaged();
            settings.folder = value;
            settings.folder = platform::in_folder(settings.folder, "");
        } else if (key == "days" || key == "months") {
            const auto number = whole_number(value);
            // At least one day must be kept, while 0 months is allowed and means no limit in
            // backups_to_remove.
            if (!number || *number < (key == "days" ? 1 : 0) || *number > 100000) damaged();
            (key == "days" ? settings.days : settings.months) = *number;
        } else {
            damaged();
        }
    }
    return settings;
}

std::string default_backups_folder(std::string_view base_path) {
    const std::string_view folder = platform::split_path(base_path).first;
    std::string_view named = folder;
    while (!named.empty() && is_separator(named.back())) named.remove_suffix(1);
    const auto [parent, name] = platform::split_path(named);
    const char separator = platform::separator_of(base_path);
    if (name.empty() || name == "." || name == ".." || name.back() == ':') {
        return std::string(folder) + "BACKUPS" + separator;
    }
    return std::string(parent) + std::string(name) + "-BACKUPS" + separator;
}

std::string set_backup_folder(std::string_view backups_folder, std::string_view base_path) {
    return platform::in_folder(backups_folder, base_name(base_path)) + platform::separator_of(backups_folder);
}

std::string backup_day(std::string_view system_date) {
    // MM-DD-YYYY
    if (system_date.size() != 10) return std::string(system_date);
    // 03-09-2026 becomes 2026-03-09, the form is_day accepts, whose first seven characters are the
    // month that backups_to_remove compares.
    return std::string(system_date.substr(6, 4)) + "-" + std::string(system_date.substr(0, 2)) + "-" +
           std::string(system_date.substr(3, 2));
}

std::string BackupName::text() const { return serial == 1 ? day : day + "." + std::to_string(serial); }

// The inverse of BackupName::text, and the test of whether a folder is a backup at all.
std::optional<BackupName> parse_backup_name(std::string_view name) {
    BackupName parsed{std::string(name.substr(0, 10)), 1};
    if (!is_day(parsed.day)) return std::nullopt;
    if (name.size() == 10) return parsed;
    // A name shorter than ten characters has failed is_day by now, so there is an eleventh to look
    // at.
    if (name[10] != '.') return std::nullopt;
    const auto serial = whole_number(name.substr(11));
    // Writing the serial out again must give the same text, which refuses ".02"; ".1" is refused
    // as the first backup bears the bare day. Each backup thus has one spelling.
    if (!serial || *serial < 2 || std::to_string(*serial) != name.substr(11)) return std::nullopt;
    parsed.serial = *serial;
    return parsed;
}

std::vector<std::string> backup_folders(platform::FileSystem& fs, std::string_view set_folder) {
    std::vector<std::string> names;
    for (std::string& name : fs.list_folders(set_folder)) {
        if (parse_backup_name(name)) names.push_back(std::move(name));
    }
    std::ranges::sort(names, name_order);
    return names;
}

std::vector<std::string> list_backups(platform::FileSystem& fs, std::string_view set_folder) {
    std::vector<std::string> names = backup_folders(fs, set_folder);
    // A folder without a check list is left out, so in make_backup it neither uses up a kept day
    // nor is picked for removal.
    std::erase_if(names, [&](const std::string& name) {
        return !platform::has_check_list(fs, backup_path(set_folder, name));
    });
    return names;
}

// Looks at the day's first backup, the one without a serial.
bool has_backup_of_day(platform::FileSystem& fs, std::string_view set_folder, std::string_view day) {
    return fs.is_directory(platform::in_folder(set_folder, day)) &&
           platform::has_check_list(fs, backup_path(set_folder, day));
}

// Expects names sorted oldest first, as list_backups gives them, and counts days that have
// backups, not calendar days. With days 2 and months 1, the names 2026-01-31, 2026-02-10,
// 2026-02-20, 2026-03-01 and 2026-03-02 keep both March days and 02-20, the last of February;
// 01-31 and 02-10 are returned.
std::vector<std::string> backups_to_remove(const std::vector<std::string>& names, int days, int months) {
    std::vector<std::string> removed;
    int days_seen = 0;
    int months_kept = 0;
    std::string last_day, last_month;
    // Newest first: the first `days` days keep everything, then the first backup met
    // of each month (its last) is kept.
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        const std::string day = parse_backup_name(*it)->day;
        if (day != last_day) {
            last_day = day;
            ++days_seen;
        }
        if (days_seen <= days) continue;
        const std::string month = day.substr(0, 7);
        if (month != last_month) {
            // Noted even when the month limit is used up, so the rest of that month goes straight
            // to removal.
            last_month = month;
            if (months == 0 || months_kept < months) {
                ++months_kept;
                continue;
            }
        }
        removed.push_back(*it);
    }
    // Back to oldest first, the order in which make_backup removes them.
    std::ranges::reverse(removed);
    return removed;
}

namespace {

std::vector<platform::NewFile> read_set_files(platform::FileSystem& fs, std::string_view base_path) {
    std::vector<platform::NewFile> files;
    const std::string base = base_name(base_path);
    for (const std::string_view ext : set_exts) {
        const std::string path = std::string(base_path) + std::string(ext);
        try {
            files.push_back({base + std::string(ext), fs.read_recovered(base_path, path)});
        } catch (const platform::IoError& error) {
            if (error.code() != platform::code::file_not_found) throw;
            // name_ext stands first in set_exts, so this ends the reading before another file is
            // tried. Other files may be missing and are just left out.
            if (ext == name_ext) return {};  // a set not saved yet
        }
    }
    return files;
}

}  // namespace

// Read between two commits, as the commands read a set: while they are kept waiting.
std::vector<platform::NewFile> set_files_on_disk(platform::FileSystem& fs, std::string_view base_path) {
    for (;;) {
        // Taken before the first file is read and asked only after the last, so a disturbance
        // between two reads discards the whole round instead of mixing old and new files.
        const auto staying = fs.stay_commits(base_path);
        std::vector<platform::NewFile> files = read_set_files(fs, base_path);
        if (staying->undisturbed()) return files;
        // A program took the set while it was read without a lock: again, with one.
    }
}

// Returns the new backup's name, or nothing when the set has no name file yet. Without keep no old
// backup is removed.
std::optional<std::string> make_backup(platform::FileSystem& fs, std::string_view base_path,
                                       std::string_view set_folder, std::string_view day,
                                       const BackupSettings* keep) {
    const std::vector<platform::NewFile> files = set_files_on_disk(fs, base_path);
    if (files.empty()) return std::nullopt;
    // The backups folder is made before the set's folder inside it. set_folder must end in a
    // separator, as set_backup_folder returns it: that character is cut off so that split_path
    // yields the parent.
    make_folder_unless_there(fs, std::string(platform::split_path(
                                     std::string_view(set_folder).substr(0, set_folder.size() - 1)).first));
    make_folder_unless_there(fs, std::string(set_folder));
    platform::remove_left_over_folders(fs, set_folder);
    // Whatever already bears the name counts as taken, with or without a check list: beside
    // 2026-03-09 and 2026-03-09.2 the new one is 2026-03-09.3.
    BackupName name{std::string(day), 1};
    while (fs.exists(platform::in_folder(set_folder, name.text()))) ++name.serial;
    platform::write_checked_folder(fs, set_folder, name.text(), files);
    // Comes after the write, so a backup that fails costs no older one. The new folder is in the
    // list too and takes part in the count of days.
    if (keep) {
        for (const std::string& old : backups_to_remove(list_backups(fs, set_folder), keep->days, keep->months)) {
            try {
                platform::remove_checked_folder(fs, platform::in_folder(set_folder, old));
            } catch (const platform::IoError&) {
                // Kept until a later backup removes it; the new one is written.
            }
        }
    }
    return name.text();
}

// A problem found in the folder is handed on with the files. put_back does not look at it, so that
// check is the caller's.
BackupContents read_backup(platform::FileSystem& fs, std::string_view set_folder, std::string_view name) {
    platform::FolderContents contents = platform::read_checked_folder(fs, backup_path(set_folder, name));
    return BackupContents{std::string(name), std::move(contents.files), std::move(contents.problem)};
}

// Runs the set's ordinary loaders on the backup by pointing base_path into its folder. db keeps
// that path afterwards, so it does not stand for the working set.
void load_backup(platform::FileSystem& fs, std::string_view set_folder, std::string_view name,
                 std::string_view base_path, ScoreDatabase& db) {
    db.base_path = backup_path(set_folder, name) + base_name(base_path);
    load_name_file(fs, db);
    load_score_file(fs, db);
    // A backup may lack the day file, as read_set_files skips missing ones; errors from the name
    // and score files go to the caller.
    try {
        load_day_file(fs, db);
    } catch (const platform::IoError& error) {
        if (error.code() != platform::code::file_not_found) throw;
    }
    // Comes last because it checks its counts against the capacities in db.
    load_season_start(fs, db);
}

BackupSummary summarise_backup(platform::FileSystem& fs, std::string_view set_folder, std::string_view name,
                               std::string_view base_path) {
    BackupSummary summary{std::string(name)};
    try {
        ScoreDatabase db;
        load_backup(fs, set_folder, name, base_path, db);
        // The second bound keeps name(slot) inside the table whatever highest_player was loaded.
        for (int slot = 1; slot <= db.highest_player && slot <= db.player_capacity; ++slot) {
            // Emptied slots can lie between used ones, so highest_player itself is not the number
            // of players.
            if (db.name(slot).empty()) continue;
            ++summary.players;
            summary.games += db.stored_game_count(slot);
        }
        summary.readable = true;
    } catch (const platform::IoError&) {
        summary.readable = false;
    }
    return summary;
}

std::string summary_line(const BackupSummary& summary) {
    if (!summary.readable) return summary.name + "  cannot be read";
    char line[96];
    // The blank after a single "player" stands in for the "s" and keeps the games column in line.
    // Thirteen places hold a name up to serial 99, such as 2026-03-09.99.
    std::snprintf(line, sizeof line, "%-13s %4d player%s %6d game%s", summary.name.c_str(), summary.players,
                  summary.players == 1 ? " " : "s", summary.games, summary.games == 1 ? "" : "s");
    return line;
}

// Sorts the set's files into those the backup holds and those it lacks, replaces the first in one
// call, then deletes the second.
void put_back(platform::FileSystem& fs, std::string_view base_path, const BackupContents& backup) {
    const std::string base = base_name(base_path);
    const std::string folder(platform::split_path(base_path).first);
    std::vector<platform::NewFile> files;
    std::vector<std::string> lacking;
    for (const std::string_view ext : set_exts) {
        const std::string name = base + std::string(ext);
        // Names match regardless of case. The sizes are compared first, so std::equal cannot run
        // past the end of the path.
        const auto held = std::ranges::find_if(backup.files, [&](const platform::NewFile& file) {
            return platform::split_path(file.path).second.size() == name.size() &&
                   std::equal(name.begin(), name.end(), file.path.begin(), [](char a, char b) {
                       return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
                   });
        });
        if (held != backup.files.end()) {
            files.push_back({folder + name, held->bytes});
        } else {
            lacking.push_back(folder + name);
        }
    }
    // As set_exts begins with name_ext, a name file that was found is the first entry. A backup
    // without one is refused here, before the set is touched.
    if (files.empty() || !files.front().path.ends_with(std::string(name_ext))) {
        throw platform::IoError(platform::code::damaged_file, backup.name);
    }
    fs.replace_files(base_path, files);
    // Files the backup lacks must go, or they would be read with data they do not belong to: a
    // season start file from a later reset would keep older games from counting. They go after the
    // replacement, so if that throws they are still there.
    for (const std::string& path : lacking) {
        if (fs.exists(path)) fs.remove_file(path);
    }
}

}  // namespace teeward::database
