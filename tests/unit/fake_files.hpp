/*
 * Keeps file contents in a map so that format tests can prepare and inspect bytes without a disk.
 * Paths are compared exactly, with no regard to folders or equivalent spellings; making a folder
 * does nothing and a listing is empty whatever the map holds.
 */
#pragma once
// Whole files in memory, keyed by their program path, for tests of the file formats.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.hpp"
#include "platform/io_error.hpp"

namespace teeward::database {

class FakeFiles : public platform::FileSystem {
public:
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> files;
    std::string failing_write;  // a write to this path fails as a full disk

    std::string read_file(std::string_view path) override {
        const auto it = files.find(path);
        if (it == files.end()) throw platform::IoError(platform::code::file_not_found, std::string(path));
        return it->second;
    }
    void write_file(std::string_view path, std::string_view bytes) override {
        if (path == failing_write) throw platform::IoError(platform::code::disk_full, std::string(path));
        files[std::string(path)] = std::string(bytes);
    }
    // operator[] inserts an empty entry for an unknown path, which is how asking for the size
    // creates the file.
    std::uintmax_t size_creating(std::string_view path) override { return files[std::string(path)].size(); }
    bool exists(std::string_view path) override { return files.find(path) != files.end(); }
    void make_directory(std::string_view) override {}
    void remove_file(std::string_view path) override { files.erase(std::string(path)); }
    void rename_file(std::string_view from, std::string_view to) override {
        // Reading first makes a missing source throw before the map is changed.
        const std::string bytes = read_file(from);
        files.erase(std::string(from));
        files[std::string(to)] = bytes;
    }
    std::vector<std::string> list(std::string_view) override { return {}; }
};

}  // namespace teeward::database
