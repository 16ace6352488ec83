#pragma once
// A folder of copies written as one unit, each file with its CRC-32, for backups.
//
// The files go into a temporary folder beside it ("2027-01-04.tmp-<pid>"), each
// written whole and onto the disk, then the list of their sizes and CRC-32s
// (check_list_name) last; only then is the temporary folder renamed to its name. A
// folder of that name is so always complete, and a temporary folder that a crash
// left behind is never taken for one: remove_left_over_folders removes it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.hpp"

namespace teeward::platform {

inline constexpr std::string_view check_list_name = "BACKUP.CRC";

// The separator of a path's folders: "/" in a path of this system ("/media/stick"),
// "\\" in any other.
char separator_of(std::string_view path);
// The name in the folder: joined by the folder's separator unless the folder is
// empty or ends with a separator or a drive's colon.
std::string in_folder(std::string_view folder, std::string_view name);

// Writes the files (NewFile::path: a name within the folder) as the folder `name`
// in `parent` (a folder path ending with its separator, which must exist). A folder
// of that name that exists already is refused (path_file_access). A failure removes
// what was written, as far as it can, and throws IoError.
void write_checked_folder(FileSystem& fs, std::string_view parent, std::string_view name,
                          const std::vector<NewFile>& files);

struct TemporaryFolder {
    std::string_view name;  // the folder it is to become
    std::int64_t writer;          // the process writing it
};
std::string temporary_folder_name(std::string_view name, std::int64_t writer);
// What a name of temporary_folder_name's pattern tells; nothing for any other name.
std::optional<TemporaryFolder> parse_temporary_folder(std::string_view name);

// Removes the temporary folders in parent that are left over (file_system.hpp's
// left_over), with their files; a folder that cannot be removed stays for a later
// try.
void remove_left_over_folders(FileSystem& fs, std::string_view parent);

struct CheckedFile {
    std::string name;
    std::uintmax_t size = 0;
    std::uint32_t crc = 0;
};
// The text of the check list: "teeward checked folder 1", a line "CRC SIZE NAME" per
// file (the CRC in 8 hexadecimal digits), then "end CRC" of every byte before it,
// each line ended by CR LF.
std::string check_list_text(const std::vector<CheckedFile>& files);
// The entries of a check list; nothing for a text that is not one as written.
std::optional<std::vector<CheckedFile>> parse_check_list(std::string_view text);

// The files of a checked folder (folder: its path ending with its separator), each
// read and compared with its list, in the order of the list.
struct FolderContents {
    std::vector<NewFile> files;  // NewFile::path: the name within the folder
    std::string problem;         // empty when every file is whole
};
// A missing check list, a file missing, of another size or CRC-32 is a problem; a
// file that cannot be read throws IoError.
FolderContents read_checked_folder(FileSystem& fs, std::string_view folder);

// Removes a checked folder (path without its last separator) with its files.
void remove_checked_folder(FileSystem& fs, std::string_view folder);

// Whether the folder holds a check list as written: a complete folder, unread.
bool has_check_list(FileSystem& fs, std::string_view folder);

}  // namespace teeward::platform
