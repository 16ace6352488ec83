#pragma once
// A file system that fails on purpose, for tests of the error recovery: it passes
// every operation to another file system unless a fault matches it, and then throws
// IoError with the fault's code without calling the other file system, so a failed
// write leaves the file as it was.
//
//     teeward::testing::MemoryFileSystem disk;
//     teeward::testing::FaultyFileSystem fs(disk);
//     fs.fail_nth(3, teeward::platform::code::disk_full);     // the third operation from now, once
//     fs.fail_path(".SCR", 70, Operation::write, 2);          // the next two writes of any *.SCR
//     fs.crash_nth(5);                                        // the program is killed at the fifth
//     fs.run_out_of_memory_nth(1, Operation::write, ".SCR");  // the next write of a *.SCR: std::bad_alloc
//     fs.heal();                                              // no faults any more
//
// A fault matches an operation of its kind (Operation::any: every kind) on a path
// that ends with its suffix, compared without regard to case (empty: every path; a
// rename matches on either path). Faults are kept in the order they were added; every
// fault that matches an operation counts it, and the first whose turn it is fails it.
//
// Files replaced together are replaced step by step (platform/file_set_commit.hpp),
// each step an operation of its own: the writing of each new content (a write, on
// the file's path), the commit record (a write on its path, then a rename), each
// rename, each flush of the folder (a sync, on the base path) and each removal. A
// crash throws Crash, which no IoError handler catches: nothing after it happens,
// not even the clean-up of a failed step, as when the program is killed.
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_system_steps.hpp"
#include "platform/file_names.hpp"
#include "platform/file_set_commit.hpp"
#include "platform/file_system.hpp"
#include "platform/io_error.hpp"

namespace teeward::testing {

enum class Operation { any, read, write, size_creating, exists, make_directory, remove, rename, list, sync };

// The program killed in the middle of an operation.
struct Crash {};

class FaultyFileSystem final : public platform::FileSystem {
public:
    static constexpr int always = -1;

    explicit FaultyFileSystem(platform::FileSystem& inner) : inner_(inner) {}

    // The nth matching operation from now (1: the next one) fails, once.
    void fail_nth(int n, std::int16_t code, Operation kind = Operation::any, std::string suffix = {}) {
        faults_.push_back(Fault{kind, std::move(suffix), code, n - 1, 1});
    }
    // The next `times` operations on paths ending with the suffix fail (always: until heal()).
    void fail_path(std::string suffix, std::int16_t code, Operation kind = Operation::any, int times = always) {
        faults_.push_back(Fault{kind, std::move(suffix), code, 0, times});
    }
    // The nth matching operation from now is the last: it and everything after it never happen.
    void crash_nth(int n, Operation kind = Operation::any, std::string suffix = {}) {
        faults_.push_back(Fault{kind, std::move(suffix), 0, n - 1, 1, true});
    }
    // The nth matching operation from now finds no memory: it throws std::bad_alloc, once.
    void run_out_of_memory_nth(int n, Operation kind = Operation::any, std::string suffix = {}) {
        faults_.push_back(Fault{kind, std::move(suffix), 0, n - 1, 1, false, true});
    }
    void heal() { faults_.clear(); }
    // The operations asked for so far, failed ones included.
    int operation_count() const { return operations_; }

    std::string read_file(std::string_view path) override {
        check(Operation::read, path);
        return inner_.read_file(path);
    }
    void write_file(std::string_view path, std::string_view bytes) override {
        check(Operation::write, path);
        inner_.write_file(path, bytes);
    }
    std::uintmax_t size_creating(std::string_view path) override {
        check(Operation::size_creating, path);
        return inner_.size_creating(path);
    }
    bool exists(std::string_view path) override {
        check(Operation::exists, path);
        return inner_.exists(path);
    }
    bool is_directory(std::string_view path) override {
        check(Operation::exists, path);
        return inner_.is_directory(path);
    }
    void make_directory(std::string_view path) override {
        check(Operation::make_directory, path);
        inner_.make_directory(path);
    }
    void remove_file(std::string_view path) override {
        check(Operation::remove, path);
        inner_.remove_file(path);
    }
    void rename_file(std::string_view from, std::string_view to) override {
        check(Operation::rename, from, to);
        inner_.rename_file(from, to);
    }
    std::vector<std::string> list(std::string_view pattern) override {
        check(Operation::list, pattern);
        return inner_.list(pattern);
    }
    std::vector<std::string> list_folders(std::string_view folder) override {
        check(Operation::list, folder);
        return inner_.list_folders(folder);
    }
    void remove_folder(std::string_view path) override {
        check(Operation::remove, path);
        inner_.remove_folder(path);
    }
    std::int64_t process_id() override { return inner_.process_id(); }
    bool left_over(std::string_view path, std::int64_t writer) override { return inner_.left_over(path, writer); }
    void replace_files(std::string_view base_path, const std::vector<platform::NewFile>& files) override {
        Steps steps(*this);
        platform::commit_files(steps, base_path, files);
    }
    void recover_files(std::string_view base_path) override {
        Steps steps(*this);
        platform::recover_files(steps, base_path);
    }
    std::string read_recovered(std::string_view base_path, std::string_view path) override {
        Steps steps(*this);
        if (auto pending = platform::pending_content(steps, base_path, path)) return std::move(*pending);
        return read_file(path);
    }

private:
    struct Fault {
        Operation kind;
        std::string suffix;
        std::int16_t code;
        int skip;       // matching operations still to let through
        int remaining;  // failures still to come (always: no end)
        bool crash = false;
        bool no_memory = false;
    };

    // The steps of a commit on the other file system, each checked once.
    class Steps final : public FileSystemSteps {
    public:
        explicit Steps(FaultyFileSystem& owner) : FileSystemSteps(owner.inner_), owner_(owner) {}
        std::string write_temporary(std::string_view path, std::string_view bytes) override {
            owner_.check(Operation::write, path);
            return FileSystemSteps::write_temporary(path, bytes);
        }
        void move(std::string_view from, std::string_view to) override {
            owner_.check(Operation::rename, from, to);
            FileSystemSteps::move(from, to);
        }
        void sync_folder(std::string_view path) override { owner_.check(Operation::sync, path); }
        void remove(std::string_view path) override {
            owner_.check(Operation::remove, path);
            FileSystemSteps::remove(path);
        }
        std::optional<std::string> read_if_exists(std::string_view path) override {
            owner_.check(Operation::read, path);
            return FileSystemSteps::read_if_exists(path);
        }
        std::vector<std::string> hidden_names(std::string_view path) override {
            owner_.check(Operation::list, path);
            return FileSystemSteps::hidden_names(path);
        }

    private:
        FaultyFileSystem& owner_;
    };

    static bool ends_with(std::string_view path, std::string_view suffix) {
        return path.size() >= suffix.size() && platform::same_name(path.substr(path.size() - suffix.size()), suffix);
    }

    void check(Operation kind, std::string_view path, std::string_view other_path = {}) {
        ++operations_;
        const Fault* failing = nullptr;
        std::string_view failing_path;
        for (Fault& fault : faults_) {
            if (fault.kind != Operation::any && fault.kind != kind) continue;
            std::optional<std::string_view> matched;
            if (ends_with(path, fault.suffix)) {
                matched = path;
            } else if (!other_path.empty() && ends_with(other_path, fault.suffix)) {
                matched = other_path;
            } else {
                continue;
            }
            if (fault.skip > 0) {
                --fault.skip;
            } else if (fault.remaining != 0 && failing == nullptr) {
                if (fault.remaining > 0) --fault.remaining;
                failing = &fault;
                failing_path = *matched;
            }
        }
        if (failing != nullptr && failing->crash) throw Crash{};
        if (failing != nullptr && failing->no_memory) throw std::bad_alloc();
        if (failing != nullptr) throw platform::IoError(failing->code, std::string(failing_path));
    }

    platform::FileSystem& inner_;
    std::vector<Fault> faults_;
    int operations_ = 0;
};

}  // namespace teeward::testing
