#pragma once
// The steps of a commit of several files (platform/file_set_commit.hpp) made of the
// ordinary operations of a file system, for the file systems of the tests: nothing
// needs flushing.
#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_set_commit.hpp"
#include "platform/file_system.hpp"
#include "platform/hidden_names.hpp"
#include "platform/io_error.hpp"

namespace teeward::testing {

class FileSystemSteps : public platform::CommitSteps {
public:
    explicit FileSystemSteps(platform::FileSystem& fs) : fs_(fs) {}

    std::string write_temporary(std::string_view path, std::string_view bytes) override {
        if (fs_.is_directory(path)) throw platform::IoError(platform::code::path_file_access, std::string(path));
        const auto [folder, name] = platform::split_path(path);
        const std::string temporary = std::string(folder) + platform::temporary_name(name, ::getpid(), ++serial_);
        fs_.write_file(temporary, bytes);
        return temporary;
    }
    void move(std::string_view from, std::string_view to) override { fs_.rename_file(from, to); }
    void sync_folder(std::string_view) override {}
    void remove(std::string_view path) override { fs_.remove_file(path); }
    std::optional<std::string> read_if_exists(std::string_view path) override {
        if (!fs_.exists(path)) return std::nullopt;
        return fs_.read_file(path);
    }
    std::vector<std::string> hidden_names(std::string_view path) override {
        return fs_.list(std::string(platform::split_path(path).first) + ".*");
    }

private:
    platform::FileSystem& fs_;
    inline static unsigned serial_ = 0;  // one series for every disk, as one process has
};

}  // namespace teeward::testing
