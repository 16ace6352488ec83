#pragma once
// The file system as the program sees it: paths are the program's own texts with
// "\" as separator (for example \TEEWRD\GOLF.SCR). Every failure throws IoError
// with the program's error code. Only implementations of this interface touch the
// host file system.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/set_lock.hpp"

namespace teeward::platform {

// The bytes of a file in order, a piece at a time: for a reader that takes a large
// file as it goes instead of holding it whole.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to most bytes (most is at least 1) at into; 0 only at the end of the file.
    virtual std::size_t read(char* into, std::size_t most) = 0;
};

// The largest file the program reads: the largest set the tables hold is some
// 16,000 games of four lines and as many names, under 24 MB even at 256 bytes a
// line (longer than any line the program writes). A larger file is refused
// unread (IoError file_too_large), as is anything that is not a regular file
// (not_regular_file).
inline constexpr std::uintmax_t largest_data_file = std::uintmax_t{32} << 20;

// A file and the bytes that are to replace it.
struct NewFile {
    std::string path;
    std::string bytes;
};

// A program's hold on a data file set, or a reader's stay of the set's commits
// (set_lock.hpp): in force while it lives.
class SetGuard {
public:
    virtual ~SetGuard() = default;
    // For a reader's stay: false when a commit may have run while it lived, so that
    // what was read may be a mix (a set that had no lock file, read without a lock,
    // has one now); read again.
    virtual bool undisturbed() { return true; }
};

struct SetHold {
    std::unique_ptr<SetGuard> guard;   // none when another program holds the set
    std::optional<LockHolder> holder;  // that program, when its lock file says
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The whole content of an existing file (found whatever the case of its name).
    virtual std::string read_file(std::string_view path) = 0;
    // Replaces the file with these bytes, all or nothing: a failure leaves the old
    // file as it was.
    virtual void write_file(std::string_view path, std::string_view bytes) = 0;
    // The size of the file, creating it empty when it is missing.
    virtual std::uintmax_t size_creating(std::string_view path) = 0;
    virtual bool exists(std::string_view path) = 0;
    virtual bool is_directory(std::string_view path) = 0;
    virtual void make_directory(std::string_view path) = 0;  // fails when it exists
    virtual void remove_file(std::string_view path) = 0;
    virtual void rename_file(std::string_view from, std::string_view to) = 0;
    // The names (without directory) of the files matching a pattern such as
    // "\TEEWRD\*.SCR", sorted by name.
    virtual std::vector<std::string> list(std::string_view pattern) = 0;
    // The names of the folders in a folder (\TEEWRD-BACKUPS\GOLF\), sorted by name;
    // none when it does not exist. rename_file moves a folder as it moves a file.
    virtual std::vector<std::string> list_folders(std::string_view folder) = 0;
    virtual void remove_folder(std::string_view path) = 0;  // an empty one
    // The id of this process, which the names of its temporary folders carry.
    virtual std::int64_t process_id() = 0;
    // True when a temporary entry at path, named for the process writer, is left
    // over: that process is this one or no longer runs, or the entry is older than
    // an hour (its id may have been given to another process since).
    virtual bool left_over(std::string_view path, std::int64_t writer) = 0;

    // Replaces these files (one to 64, in the folder of base_path, which names the
    // commit record) as one unit: a failure leaves every old file as it was, and
    // after a crash at any instant recover_files(base_path) finds either all old
    // files or all new ones (see file_set_commit.hpp).
    virtual void replace_files(std::string_view base_path, const std::vector<NewFile>& files) = 0;
    // Finishes a replacement of base_path that a crash interrupted, then removes the
    // set's left-over temporary files. Only for the program that holds the set
    // (hold_set), as no other program's save can be under way then. Nothing to do
    // in a folder that does not exist.
    virtual void recover_files(std::string_view base_path) = 0;
    // A file as recover_files(base_path) would leave it, changing nothing: for
    // readers that must not write.
    virtual std::string read_recovered(std::string_view base_path, std::string_view path) = 0;

    // Holds the set of base_path for changes while the guard lives, or tells who
    // holds it. Where the file system gives no lock, the set is held without one.
    // The default is for a file system that one program alone uses.
    virtual SetHold hold_set(std::string_view base_path);
    // Keeps every commit of the set of base_path (and the finishing of an
    // interrupted one) waiting while the guard lives, so that a reader reads one
    // whole set; it waits itself for a commit that is running.
    virtual std::unique_ptr<SetGuard> stay_commits(std::string_view base_path);

    // The bytes of read_file and of read_recovered as a source, failing as they
    // fail, at the latest when the piece that cannot be read is asked for. Unless a
    // file system reads in pieces, the file is read whole first.
    virtual std::unique_ptr<ByteSource> open_file(std::string_view path);
    virtual std::unique_ptr<ByteSource> open_recovered(std::string_view base_path, std::string_view path);
};

// A source of bytes held in memory.
std::unique_ptr<ByteSource> source_of(std::string bytes);

}  // namespace teeward::platform
