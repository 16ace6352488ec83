#pragma once
// A file system held in memory, for unit tests that need files without a disk.
//
// It behaves like the host file system of the program: "\" and "/" separate folders,
// a leading drive letter and colon and leading separators are dropped (so \TEEWRD,
// C:\TEEWRD and TEEWRD are one folder), names compare without regard to case and an
// existing file keeps its name when it is replaced. The root folder always exists;
// other folders exist once make_directory made them. The codes are the host's: 53 a
// missing file in an existing folder, 76 a missing folder, 75 a folder where a file
// is expected or an existing entry for make_directory, 64 a name with a character no
// name may contain. Files replaced together are all replaced at once, as nothing can
// interrupt it; the recovery finishes what a FaultyFileSystem left interrupted.
//
//     teeward::testing::MemoryFileSystem fs;
//     fs.make_directory("\\TEEWRD");
//     fs.write_file("\\TEEWRD\\GOLF.NAM", " 10 \r\n");
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_names.hpp"
#include "platform/file_set_commit.hpp"
#include "platform/file_system.hpp"
#include "platform/io_error.hpp"
#include "file_system_steps.hpp"

namespace teeward::testing {

class MemoryFileSystem final : public platform::FileSystem {
public:
    std::string read_file(std::string_view path) override { return file_at(path).bytes; }

    void write_file(std::string_view path, std::string_view bytes) override {
        entry_for_writing(path).bytes = std::string(bytes);
    }

    std::uintmax_t size_creating(std::string_view path) override { return entry_for_writing(path).bytes.size(); }

    bool exists(std::string_view path) override {
        Key key = key_of(path);
        return key.empty() || entries_.contains(key);
    }

    bool is_directory(std::string_view path) override {
        Key key = key_of(path);
        if (key.empty()) return true;
        auto it = entries_.find(key);
        return it != entries_.end() && it->second.folder;
    }

    void make_directory(std::string_view path) override {
        Key key = key_of(path);
        if (exists(path)) fail(platform::code::path_file_access, path);
        require_folder(parent_of(key), path);
        entries_[key] = Entry{last_name(path), true, {}};
    }

    void remove_file(std::string_view path) override {
        file_at(path);
        entries_.erase(key_of(path));
    }

    void rename_file(std::string_view from, std::string_view to) override {
        if (const Key source = key_of(from); !source.empty() && is_directory(from)) {
            move_folder(source, to);
            return;
        }
        Entry moved = file_at(from);
        Key target = key_of(to);
        require_folder(parent_of(target), to);
        if (auto it = entries_.find(target); it != entries_.end()) {
            if (it->second.folder) fail(platform::code::path_file_access, to);
            moved.name = it->second.name;
        } else {
            moved.name = last_name(to);
        }
        entries_.erase(key_of(from));
        entries_[target] = std::move(moved);
    }

    std::vector<std::string> list(std::string_view pattern) override {
        std::size_t cut = pattern.find_last_of("\\/");
        if (cut == std::string_view::npos && pattern.size() >= 2 && pattern[1] == ':') cut = 1;
        std::string_view folder = cut == std::string_view::npos ? "" : pattern.substr(0, cut + 1);
        std::string_view name_pattern = pattern.substr(folder.size());
        Key folder_key = key_of(folder);
        std::vector<std::string> names;
        for (const auto& [key, entry] : entries_) {
            if (!entry.folder && parent_of(key) == folder_key && platform::matches_pattern(entry.name, name_pattern)) {
                names.push_back(entry.name);
            }
        }
        std::ranges::sort(names, platform::name_before);
        return names;
    }

    std::vector<std::string> list_folders(std::string_view folder) override {
        const Key folder_key = key_of(folder);
        std::vector<std::string> names;
        for (const auto& [key, entry] : entries_) {
            if (entry.folder && parent_of(key) == folder_key) names.push_back(entry.name);
        }
        std::ranges::sort(names, platform::name_before);
        return names;
    }

    void remove_folder(std::string_view path) override {
        const Key key = key_of(path);
        if (!is_directory(path) || key.empty()) fail(platform::code::path_not_found, path);
        for (const auto& [other, entry] : entries_) {
            if (parent_of(other) == key) fail(platform::code::path_file_access, path);
        }
        entries_.erase(key);
    }

    std::int64_t process_id() override { return static_cast<std::int64_t>(::getpid()); }
    // Nothing but the test writes here: every temporary entry is left over.
    bool left_over(std::string_view, std::int64_t) override { return true; }

    void replace_files(std::string_view, const std::vector<platform::NewFile>& files) override {
        for (const platform::NewFile& file : files) require_writable(file.path);
        for (const platform::NewFile& file : files) entry_for_writing(file.path).bytes = file.bytes;
    }

    void recover_files(std::string_view base_path) override {
        FileSystemSteps steps(*this);
        platform::recover_files(steps, base_path);
    }

    std::string read_recovered(std::string_view base_path, std::string_view path) override {
        FileSystemSteps steps(*this);
        if (auto pending = platform::pending_content(steps, base_path, path)) return std::move(*pending);
        return read_file(path);
    }

    // Files opened as sources hand out at most this many bytes at a time, as a
    // real file may come; 0, the default: as much as is asked for.
    void read_in_pieces_of(std::size_t most) { piece_ = most; }
    // Sources fail with this code once they have handed out so many bytes, as a
    // disk that fails part way through a file; code 0 (the default): never.
    void fail_reading_after(std::size_t bytes, std::int16_t code) {
        failing_after_ = bytes;
        failing_code_ = code;
    }

    std::unique_ptr<platform::ByteSource> open_file(std::string_view path) override {
        return std::make_unique<Pieces>(read_file(path), std::string(path), *this);
    }

    std::unique_ptr<platform::ByteSource> open_recovered(std::string_view base_path, std::string_view path) override {
        return std::make_unique<Pieces>(read_recovered(base_path, path), std::string(path), *this);
    }

private:
    class Pieces final : public platform::ByteSource {
    public:
        Pieces(std::string bytes, std::string path, const MemoryFileSystem& fs)
            : bytes_(std::move(bytes)), path_(std::move(path)), fs_(fs) {}
        std::size_t read(char* into, std::size_t most) override {
            if (fs_.failing_code_ != 0 && taken_ >= fs_.failing_after_) fail(fs_.failing_code_, path_);
            std::size_t n = std::min({most, fs_.piece_ == 0 ? most : fs_.piece_, bytes_.size() - taken_});
            if (fs_.failing_code_ != 0) n = std::min(n, fs_.failing_after_ - taken_);
            std::copy_n(bytes_.data() + taken_, n, into);
            taken_ += n;
            return n;
        }

    private:
        std::string bytes_;
        std::string path_;
        const MemoryFileSystem& fs_;
        std::size_t taken_ = 0;
    };

    // A path as one text: its components in upper case joined by "\", no leading "\".
    using Key = std::string;

    struct Entry {
        std::string name;  // the last component as it was created
        bool folder = false;
        std::string bytes;
    };

    [[noreturn]] static void fail(std::int16_t code, std::string_view path) {
        throw platform::IoError(code, std::string(path));
    }

    static std::vector<std::string> components(std::string_view path) {
        if (path.size() >= 2 && path[1] == ':') path.remove_prefix(2);
        std::vector<std::string> parts;
        std::string part;
        for (char c : path) {
            if (c == '\\' || c == '/') {
                if (!part.empty() && part != ".") parts.push_back(part);
                part.clear();
            } else {
                part += c;
            }
        }
        if (!part.empty() && part != ".") parts.push_back(part);
        return parts;
    }

    static Key key_of(std::string_view path) {
        if (!platform::valid_path_text(path)) fail(platform::code::bad_file_name, path);
        Key key;
        for (const std::string& part : components(path)) {
            if (!key.empty()) key += '\\';
            for (char c : part) key += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        return key;
    }

    static std::string last_name(std::string_view path) {
        auto parts = components(path);
        return parts.empty() ? std::string() : parts.back();
    }

    static Key parent_of(const Key& key) {
        std::size_t cut = key.find_last_of('\\');
        return cut == Key::npos ? Key() : key.substr(0, cut);
    }

    void require_folder(const Key& key, std::string_view path) const {
        if (key.empty()) return;
        auto it = entries_.find(key);
        if (it == entries_.end() || !it->second.folder) fail(platform::code::path_not_found, path);
    }

    Entry& file_at(std::string_view path) {
        Key key = key_of(path);
        if (key.empty()) fail(platform::code::path_file_access, path);  // the root folder
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            require_folder(parent_of(key), path);
            fail(platform::code::file_not_found, path);
        }
        if (it->second.folder) fail(platform::code::path_file_access, path);
        return it->second;
    }

    // Fails as entry_for_writing would, without making the entry.
    void require_writable(std::string_view path) const {
        Key key = key_of(path);
        if (key.empty()) fail(platform::code::path_file_access, path);
        if (auto it = entries_.find(key); it != entries_.end()) {
            if (it->second.folder) fail(platform::code::path_file_access, path);
            return;
        }
        require_folder(parent_of(key), path);
    }

    // A folder and everything in it under a new name, which must be free.
    void move_folder(const Key& source, std::string_view to) {
        const Key target = key_of(to);
        require_folder(parent_of(target), to);
        if (entries_.contains(target)) fail(platform::code::path_file_access, to);
        std::map<Key, Entry> moved;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->first == source || it->first.starts_with(source + '\\')) {
                moved[target + it->first.substr(source.size())] = std::move(it->second);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
        moved[target].name = last_name(to);
        entries_.merge(moved);
    }

    Entry& entry_for_writing(std::string_view path) {
        Key key = key_of(path);
        if (auto it = entries_.find(key); it != entries_.end()) {
            if (it->second.folder || key.empty()) fail(platform::code::path_file_access, path);
            return it->second;
        }
        if (key.empty()) fail(platform::code::path_file_access, path);
        require_folder(parent_of(key), path);
        return entries_[key] = Entry{last_name(path), false, {}};
    }

    std::map<Key, Entry> entries_;
    std::size_t piece_ = 0;
    std::size_t failing_after_ = 0;
    std::int16_t failing_code_ = 0;
};

}  // namespace teeward::testing
