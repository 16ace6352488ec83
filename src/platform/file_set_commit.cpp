#include "platform/file_set_commit.hpp"

#include <algorithm>
#include <new>

#include "platform/commit_record.hpp"
#include "platform/crc32.hpp"
#include "platform/file_names.hpp"
#include "platform/hidden_names.hpp"
#include "platform/io_error.hpp"

namespace teeward::platform {

namespace {

std::string in_folder(std::string_view folder, std::string_view name) {
    return std::string(folder) + std::string(name);
}

std::string record_path(std::string_view base_path) {
    const auto [folder, name] = split_path(base_path);
    return in_folder(folder, record_name(name));
}

// Where one file of an interrupted commit stands.
enum class State {
    pending,  // its temporary file holds the new content: still to be renamed
    done,     // renamed: the file holds the new content
    lost,     // neither: the new content is gone
};

struct Entry {
    std::string temporary;
    std::string target;
    State state = State::lost;
    bool temporary_exists = false;
    std::string new_content;  // of a pending file
};

struct Interrupted {
    std::string record;
    std::vector<Entry> entries;

    bool any(State state) const {
        return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.state == state; });
    }
};

// The commit of base_path that a crash interrupted, as its record and the files show
// it. With a file lost and another done the files can be neither all old nor all new.
std::optional<Interrupted> find_interrupted(CommitSteps& steps, std::string_view base_path) {
    Interrupted found{record_path(base_path), {}};
    const auto bytes = steps.read_if_exists(found.record);
    if (!bytes) return std::nullopt;
    const auto records = parse_record(*bytes);
    if (!records) throw IoError(code::damaged_file, found.record);

    const std::string_view folder = split_path(base_path).first;
    for (const RecordEntry& record : *records) {
        Entry entry;
        entry.temporary = in_folder(folder, record.temporary);
        entry.target = in_folder(folder, record.target);
        auto content = steps.read_if_exists(entry.temporary);
        entry.temporary_exists = content.has_value();
        if (content && holds_new_content(record, *content)) {
            entry.state = State::pending;
            entry.new_content = std::move(*content);
        } else if (const auto now = steps.read_if_exists(entry.target); now && holds_new_content(record, *now)) {
            entry.state = State::done;
        }
        found.entries.push_back(std::move(entry));
    }
    if (found.any(State::lost) && found.any(State::done)) throw IoError(code::damaged_file, found.record);
    return found;
}

// Rolls forward when every new content is there; when one is lost before any file
// was renamed, rolls back: the old files stay and the rest of the commit goes.
void finish(CommitSteps& steps, const Interrupted& commit, std::string_view base_path) {
    const bool forward = !commit.any(State::lost);
    for (const Entry& entry : commit.entries) {
        if (forward && entry.state == State::pending) {
            steps.move(entry.temporary, entry.target);
        } else if (entry.temporary_exists) {
            steps.remove(entry.temporary);
        }
    }
    steps.sync_folder(base_path);
    steps.remove(commit.record);
    steps.sync_folder(base_path);
}

// Whether target (a temporary file's) is a file of the set of base name base or its record.
bool of_set(std::string_view target, std::string_view base) {
    return (target.size() > base.size() && target[base.size()] == '.' && same_name(target.substr(0, base.size()), base)) ||
           same_name(target, record_name(base));
}

void remove_left_over(CommitSteps& steps, std::string_view base_path) {
    const auto [folder, base] = split_path(base_path);
    for (const std::string& name : steps.hidden_names(base_path)) {
        const auto temporary = parse_temporary_name(name);
        if (!temporary || !of_set(temporary->target, base)) continue;
        try {
            steps.remove(in_folder(folder, name));
        } catch (const IoError&) {
            // A folder that may not be written keeps them until a later start; the
            // set can still be read.
        }
    }
}

// The new files of a commit that failed (a file, or memory) before its commit
// point: the record first, since without it whatever else stays is only abandoned.
void remove_written(CommitSteps& steps, const std::vector<std::string>& written) {
    for (auto it = written.rbegin(); it != written.rend(); ++it) {
        try {
            steps.remove(*it);
        } catch (const IoError&) {
            // Left for the next start to remove.
        } catch (const std::bad_alloc&) {
            // The same.
        }
    }
}

}  // namespace

void commit_files(CommitSteps& steps, std::string_view base_path, const std::vector<NewFile>& files) {
    const std::string_view folder = split_path(base_path).first;
    for (const NewFile& file : files) {
        if (!same_name(split_path(file.path).first, folder)) throw IoError(code::bad_file_name, file.path);
    }
    if (const auto interrupted = find_interrupted(steps, base_path)) finish(steps, *interrupted, base_path);

    const std::string record = record_path(base_path);
    std::vector<RecordEntry> entries;
    std::vector<std::string> written;  // removed again unless the commit point is reached
    written.reserve(files.size() + 1);  // a name written is always kept: no allocation fails after it
    try {
        for (const NewFile& file : files) {
            written.push_back(steps.write_temporary(file.path, file.bytes));
            entries.push_back(RecordEntry{std::string(split_path(written.back()).second),
                                          std::string(split_path(file.path).second), file.bytes.size(),
                                          crc32(file.bytes)});
        }
        written.push_back(steps.write_temporary(record, record_text(entries)));
        steps.move(written.back(), record);
        written.back() = record;
        steps.sync_folder(base_path);  // the commit point
    } catch (const IoError&) {
        remove_written(steps, written);
        throw;
    } catch (const std::bad_alloc&) {
        remove_written(steps, written);
        throw;
    }
    for (std::size_t i = 0; i < files.size(); ++i) steps.move(written[i], files[i].path);
    steps.sync_folder(base_path);
    steps.remove(record);
    steps.sync_folder(base_path);
}

void recover_files(CommitSteps& steps, std::string_view base_path) {
    if (const auto interrupted = find_interrupted(steps, base_path)) finish(steps, *interrupted, base_path);
    remove_left_over(steps, base_path);
}

std::optional<std::string> pending_content(CommitSteps& steps, std::string_view base_path, std::string_view path) {
    auto interrupted = find_interrupted(steps, base_path);
    if (!interrupted || interrupted->any(State::lost)) return std::nullopt;  // none, or one rolled back
    const auto [folder, name] = split_path(path);
    for (Entry& entry : interrupted->entries) {
        const auto [entry_folder, entry_name] = split_path(entry.target);
        if (entry.state == State::pending && same_name(entry_folder, folder) && same_name(entry_name, name)) {
            return std::move(entry.new_content);
        }
    }
    return std::nullopt;
}

}  // namespace teeward::platform
