/*
 * Keeps files in a folder together with a list of their sizes and CRC-32 sums, so that a missing
 * or damaged file shows when they are read. A folder is filled under a temporary name that carries
 * the writer's process number, and is renamed as the last step. Reading first tests the list
 * against its own sum, then each file against its entry. Temporary folders left by a write that
 * broke off are found by their name and removed later.
 */
#include "platform/checked_folder.hpp"

#include <charconv>
#include <cstdio>

#include "platform/crc32.hpp"
#include "platform/io_error.hpp"

namespace teeward::platform {

namespace {

constexpr std::string_view first_line = "teeward checked folder 1";
constexpr std::string_view temporary_mark = ".tmp-";

// Always 8 digits, with zeros in front: parse_check_list finds the fields of a line by this width.
std::string hex(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
    return text;
}

// The whole text must be the number: from_chars stops at the first foreign character, so 12a is
// refused, and so is a blank or a plus in front.
template <typename Number>
std::optional<Number> number(std::string_view text, int base = 10) {
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc{} || stop != text.data() + text.size()) return std::nullopt;
    return value;
}

void add_line(std::string& out, std::string_view line) {
    out += line;
    out += "\r\n";
}

}  // namespace

// Only a path that starts with a slash gets slashes; a relative one such as data is joined with a
// backslash.
char separator_of(std::string_view path) { return path.starts_with('/') ? '/' : '\\'; }

std::string in_folder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // A path that ends in a colon gets no separator either, so C: and X give C:X; an empty folder
    // gives the bare name.
    if (!path.empty() && path.back() != '\\' && path.back() != '/' && path.back() != ':') path += separator_of(folder);
    return path + std::string(name);
}

// A checked folder holds no folders.
void remove_checked_folder(FileSystem& fs, std::string_view folder) {
    const std::string at(folder);
    for (const std::string& name : fs.list(in_folder(at, "*"))) fs.remove_file(in_folder(at, name));
    fs.remove_folder(at);
}

std::string temporary_folder_name(std::string_view name, std::int64_t writer) {
    return std::string(name) + std::string(temporary_mark) + std::to_string(writer);
}

// Undoes temporary_folder_name: set.tmp-42 gives set and 42. The last mark counts, so a name that
// holds the mark itself still comes apart correctly; a name with nothing before the mark is
// refused.
std::optional<TemporaryFolder> parse_temporary_folder(std::string_view name) {
    const std::size_t mark = name.rfind(temporary_mark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const auto writer = number<std::int64_t>(name.substr(mark + temporary_mark.size()));
    if (!writer) return std::nullopt;
    return TemporaryFolder{name.substr(0, mark), *writer};
}

std::string check_list_text(const std::vector<CheckedFile>& files) {
    std::string out;
    add_line(out, first_line);
    for (const CheckedFile& file : files) add_line(out, hex(file.crc) + " " + std::to_string(file.size) + " " + file.name);
    // The sum is worked out before the line is added, so it covers all lines above with their line
    // ends, but not itself.
    add_line(out, "end " + hex(crc32(out)));
    return out;
}

std::optional<std::vector<CheckedFile>> parse_check_list(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        // The last line needs its line end too, so a text cut off in the middle of a line is
        // refused.
        if (end == std::string_view::npos) return std::nullopt;
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    if (lines.size() < 2 || lines.front() != first_line || !lines.back().starts_with("end ")) return std::nullopt;
    const auto sum = number<std::uint32_t>(lines.back().substr(4), 16);
    // The length of everything before the last line: that line and its 2-byte line end are taken
    // off, which leaves the stretch check_list_text summed.
    const std::size_t checked = text.size() - lines.back().size() - 2;
    if (lines.back().size() != 12 || !sum || *sum != crc32(text.substr(0, checked))) return std::nullopt;
    std::vector<CheckedFile> files;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t gap = line.find(' ', 9);
        // The shortest entry is 8 digits, a blank, a digit, a blank and a one-letter name, 12 in
        // all; the length is tested first because line[8] is read next.
        if (line.size() < 12 || line[8] != ' ' || gap == std::string_view::npos || gap + 1 == line.size()) {
            return std::nullopt;
        }
        const auto crc = number<std::uint32_t>(line.substr(0, 8), 16);
        const auto size = number<std::uintmax_t>(line.substr(9, gap - 9));
        if (!crc || !size) return std::nullopt;
        // The name is all that follows the second blank, so it may hold blanks itself.
        files.push_back(CheckedFile{std::string(line.substr(gap + 1)), *size, *crc});
    }
    return files;
}

void write_checked_folder(FileSystem& fs, std::string_view parent, std::string_view name,
                          const std::vector<NewFile>& files) {
    const std::string target = in_folder(parent, name);
    if (fs.exists(target)) throw IoError(code::path_file_access, target);
    const std::string temporary = in_folder(parent, temporary_folder_name(name, fs.process_id()));
    if (fs.is_directory(temporary)) remove_checked_folder(fs, temporary);  // this process's, from a failed try
    fs.make_directory(temporary);
    try {
        std::vector<CheckedFile> list;
        for (const NewFile& file : files) {
            fs.write_file(in_folder(temporary, file.path), file.bytes);
            list.push_back(CheckedFile{file.path, file.bytes.size(), crc32(file.bytes)});
        }
        fs.write_file(in_folder(temporary, check_list_name), check_list_text(list));
        fs.rename_file(temporary, target);  // the folder is complete under its name
    } catch (const IoError&) {
        try {
            remove_checked_folder(fs, temporary);
        } catch (const IoError&) {
            // Left for remove_left_over_folders.
        }
        // The inner handler has ended here, so this passes on the error that stopped the writing,
        // not one from the cleaning up.
        throw;
    }
}

void remove_left_over_folders(FileSystem& fs, std::string_view parent) {
    for (const std::string& name : fs.list_folders(parent)) {
        const auto temporary = parse_temporary_folder(name);
        if (!temporary) continue;
        const std::string path = in_folder(parent, name);
        // The try is inside the loop, so a folder that cannot be removed does not keep the others
        // from their turn.
        try {
            if (fs.left_over(path, temporary->writer)) remove_checked_folder(fs, path);
        } catch (const IoError&) {
            // A folder that may not be written keeps it until a later try.
        }
    }
}

// Tests the list alone; the files it names are not read, so a true result says nothing about them.
bool has_check_list(FileSystem& fs, std::string_view folder) {
    const std::string path = in_folder(folder, check_list_name);
    return fs.exists(path) && parse_check_list(fs.read_file(path)).has_value();
}

// The first mismatch ends the reading with a problem text, while the files that matched before it
// stay in the result, so look at problem before using files. Files in the folder that the list
// does not name are ignored.
FolderContents read_checked_folder(FileSystem& fs, std::string_view folder) {
    FolderContents contents;
    const std::string list_path = in_folder(folder, check_list_name);
    if (!fs.exists(list_path)) {
        contents.problem = "it has no " + std::string(check_list_name);
        return contents;
    }
    const auto list = parse_check_list(fs.read_file(list_path));
    if (!list) {
        contents.problem = std::string(check_list_name) + " is damaged";
        return contents;
    }
    for (const CheckedFile& entry : *list) {
        const std::string path = in_folder(folder, entry.name);
        if (!fs.exists(path)) {
            contents.problem = entry.name + " is missing";
            return contents;
        }
        std::string bytes = fs.read_file(path);
        if (bytes.size() != entry.size) {
            contents.problem = entry.name + " has " + std::to_string(bytes.size()) + " bytes, not " +
                               std::to_string(entry.size);
            return contents;
        }
        if (crc32(bytes) != entry.crc) {
            contents.problem = entry.name + " does not match its CRC-32";
            return contents;
        }
        contents.files.push_back(NewFile{entry.name, std::move(bytes)});
    }
    return contents;
}

}  // namespace teeward::platform
