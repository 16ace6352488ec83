#pragma once
// The commit record of a replacement of several files: which temporary file takes
// the place of which file, with the size and CRC-32 of each new content, so that a
// recovery can tell a file already put in place from one that was lost. Plain text,
// CR LF line ends, names without their folder (the record lies beside the files):
//
//     TEEWARD COMMIT 1
//     3                          the number of files
//     .GOLF.NAM.4242-7.tmp       then for each file its temporary name,
//     GOLF.NAM                   its name,
//     1234 0A1B2C3D              and the size and CRC-32 of its new content
//     ...
//     END 89ABCDEF               the CRC-32 of every byte before this line
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teeward::platform {

struct RecordEntry {
    std::string temporary;
    std::string target;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
};

// The most files one record names; a longer count is damage.
inline constexpr std::size_t most_record_entries = 64;

std::string record_text(const std::vector<RecordEntry>& entries);
// The entries of a whole, undamaged record; nothing for any other bytes, and for a
// record naming a temporary file that is not of the temporary pattern, a file that
// is or that is a record, a name with a folder in it (a record must never move
// other files), or one name twice.
std::optional<std::vector<RecordEntry>> parse_record(std::string_view bytes);

// True when the bytes are the new content an entry names.
bool holds_new_content(const RecordEntry& entry, std::string_view bytes);

}  // namespace teeward::platform
