#pragma once
// The lock of a data file set: one program at a time holds a set for changes.
//
// Two lock files lie beside the set, never removed, so that every program locks the
// same files (hidden_names.hpp). The system's locks on them go when the process
// ends, however it ends:
// - ".GOLF.lock", held exclusively by the program that holds the set, all the while
//   it holds it. Its text says who that is (LockHolder), for the message of a
//   program that finds the set held; it is only information: a damaged one tells
//   nothing and stops nothing, and the holder empties it when it lets the set go.
// - ".GOLF.commit.lock", held exclusively while a save is committed or an
//   interrupted one finished, and shared by a reader while it reads the whole set,
//   so that it reads between two commits and never waits longer than one (a reader
//   that waited for the holder would wait all its session).
//
// On Linux the locks are flock's, which belong to the open file, not to the process:
// closing another descriptor of the file in the same process does not drop them
// (as it drops the process locks of fcntl), and a second open of the file in the
// same process is refused as another program's would be. An exclusive flock needs
// no write access, so the holder keeps the lock file open for reading only and a
// disk can still be made read-only under it; on a network file system (NFS), where
// flock locks are the server's own byte-range locks and an exclusive one needs write
// access, it is opened for writing. The two files keep the holder's lock and the
// commits' apart there too. On Windows the locks are LockFileEx's, which belong to
// the handle, on one byte far past the text (they keep others from the bytes they
// cover).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace teeward::platform {

struct LockHolder {
    std::string computer;
    std::string user;
    std::int64_t process = 0;
    std::string since;  // local time, "2027-01-04 03:20:58"
};

// The lock file's text for a holder, and what such a text tells; nothing when it
// is empty or damaged.
std::string holder_text(const LockHolder& holder);
std::optional<LockHolder> parse_holder(std::string_view text);
// How the message names the holder: "user ann on computer PC1, process 1234,
// since 2027-01-04 03:20:58"; a part the text left out is left out.
std::string holder_description(const LockHolder& holder);

// This program, now.
LockHolder this_program();

// An open lock file and the system's lock on it (the system's own part, one per
// platform). The lock goes when it is destroyed.
class LockFile {
public:
    enum class Hold {
        taken,          // the lock is ours
        held_by_other,  // another open of the file, in any process, has it
        not_available,  // the file system gives no lock here
    };

    // The lock file at file, created when missing if create; nothing when it cannot
    // be opened (missing, a folder that may not be read or written).
    static std::unique_ptr<LockFile> open(const std::filesystem::path& file, bool create);
    virtual ~LockFile() = default;

    // Exclusively, without waiting.
    virtual Hold try_lock() = 0;
    // Waits for the lock, exclusive or shared; false when the file system gives
    // no lock here.
    virtual bool wait_lock(bool shared) = 0;
    virtual void unlock() = 0;
    // The text at the file's start, best effort: a failure leaves it as it was
    // (written) or gives what could be read (read).
    virtual void write_text(std::string_view text) = 0;
    virtual std::string read_text() = 0;
};

}  // namespace teeward::platform
