#pragma once
// The names of the program's own hidden files beside the data files, and how a
// program path splits into its folder and its name:
// - the new content of a file being written, before it takes the file's place:
//   ".GOLF.SCR.<pid>-<n>.tmp", <pid> the writing process, <n> its serial number;
// - the commit record of a set of files being replaced together: ".GOLF.commit";
// - the lock files of a set (set_lock.hpp): ".GOLF.lock" and ".GOLF.commit.lock".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace teeward::platform {

std::string temporary_name(std::string_view name, std::int64_t writer, unsigned serial);

struct TemporaryName {
    std::string_view target;  // the name of the file it is the new content of
    std::int64_t writer;            // the process that wrote it
};
// What a name of temporary_name's pattern tells; nothing for any other name.
std::optional<TemporaryName> parse_temporary_name(std::string_view name);

std::string record_name(std::string_view base_name);
// The base name of a commit record's name; nothing for any other name.
std::optional<std::string_view> record_base(std::string_view name);

std::string lock_name(std::string_view base_name);
std::string commit_lock_name(std::string_view base_name);
// Whether the name is a lock file's.
bool is_lock_name(std::string_view name);

// The folder part of a program path (with its last "\" or "/", or the colon of a
// bare drive letter; empty for a name alone) and the name after it.
std::pair<std::string_view, std::string_view> split_path(std::string_view path);

}  // namespace teeward::platform
