#pragma once
// The set's lock (set_lock.hpp) as the host file systems give it, at the lock
// file's host path: the holder's hold, a commit's wait and a reader's stay.
#include <filesystem>
#include <memory>

#include "platform/file_system.hpp"

namespace teeward::platform {

// The host paths of a set's two lock files.
struct SetLockFiles {
    std::filesystem::path holder;  // ".GOLF.lock"
    std::filesystem::path commit;  // ".GOLF.commit.lock"
};

// FileSystem::hold_set: the lock files are made when missing, and the holder's gets
// this program's text when the set is taken.
SetHold hold_set_at(const SetLockFiles& files);
// The commits' lock, exclusively, while the guard lives. A set without that file
// has never been held, and no reader stays for it; nothing is locked then.
std::unique_ptr<SetGuard> commit_at(const SetLockFiles& files);
// FileSystem::stay_commits. Without the file nothing is locked, and the guard is
// disturbed when one has been made since.
std::unique_ptr<SetGuard> stay_at(const SetLockFiles& files);

}  // namespace teeward::platform
