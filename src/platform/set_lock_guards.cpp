#include "platform/set_lock_guards.hpp"

#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

namespace teeward::platform {

namespace {

namespace fs = std::filesystem;

// Whether the file is there; a file that cannot be looked at counts as there.
bool may_be_there(const fs::path& file) {
    std::error_code error;
    const bool there = fs::exists(file, error);
    return there || error;
}

class HeldSet final : public SetGuard {
public:
    explicit HeldSet(std::unique_ptr<LockFile> file) : file_(std::move(file)) {}
    ~HeldSet() override { file_->write_text(""); }  // no holder; the file stays for the next
    HeldSet(const HeldSet&) = delete;
    HeldSet& operator=(const HeldSet&) = delete;

private:
    std::unique_ptr<LockFile> file_;  // its close lets the lock go
};

class CommitLock final : public SetGuard {
public:
    explicit CommitLock(std::unique_ptr<LockFile> file) : file_(std::move(file)) {}

private:
    std::unique_ptr<LockFile> file_;  // its close lets the lock go
};

// A reader's stay where there was no commits' lock file: no program held the set,
// and one that takes it makes the file before it commits.
class NoLockFile final : public SetGuard {
public:
    explicit NoLockFile(fs::path file) : file_(std::move(file)) {}
    bool undisturbed() override { return !may_be_there(file_); }

private:
    fs::path file_;
};

std::unique_ptr<SetGuard> commit_lock(const fs::path& lock_file, bool shared) {
    auto file = LockFile::open(lock_file, false);
    if (!file) {
        // One that is there but may not be opened is read without a lock, as before.
        if (shared && !may_be_there(lock_file)) return std::make_unique<NoLockFile>(lock_file);
        return std::make_unique<SetGuard>();
    }
    if (!file->wait_lock(shared)) return std::make_unique<SetGuard>();  // no locks here: as before
    return std::make_unique<CommitLock>(std::move(file));
}

// What the held lock file says of its holder. A holder that has just taken the set
// writes its text a moment later: an empty or damaged text is read again a few
// times before it is taken as telling nothing.
std::optional<LockHolder> holder_of(LockFile& file) {
    for (int attempt = 0;; ++attempt) {
        if (auto holder = parse_holder(file.read_text()); holder || attempt == 20) return holder;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

SetHold hold_set_at(const SetLockFiles& files) {
    auto file = LockFile::open(files.holder, true);
    if (!file) return {std::make_unique<SetGuard>(), std::nullopt};  // a folder that may not be written
    switch (file->try_lock()) {
        case LockFile::Hold::taken:
            file->write_text(holder_text(this_program()));
            LockFile::open(files.commit, true);  // before any commit, for the readers (NoLockFile)
            return {std::make_unique<HeldSet>(std::move(file)), std::nullopt};
        case LockFile::Hold::held_by_other: return {nullptr, holder_of(*file)};
        case LockFile::Hold::not_available: break;
    }
    return {std::make_unique<SetGuard>(), std::nullopt};
}

std::unique_ptr<SetGuard> commit_at(const SetLockFiles& files) { return commit_lock(files.commit, false); }

std::unique_ptr<SetGuard> stay_at(const SetLockFiles& files) { return commit_lock(files.commit, true); }

}  // namespace teeward::platform
