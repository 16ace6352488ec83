/*
 * Writes a list of file replacements as the text of a commit record, reads such text back, and
 * tells whether given bytes are the content an entry names. The writer puts the lines out in order
 * and closes them with a CRC-32 of everything before. The parser walks the same lines with a
 * cursor over the caller's bytes and gives up with nothing at the first departure. Entries reach
 * the caller only after the closing sum has agreed.
 */
#include "platform/commit_record.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/crc32.hpp"
#include "platform/file_names.hpp"
#include "platform/hidden_names.hpp"

namespace teeward::platform {

namespace {

constexpr std::string_view header = "TEEWARD COMMIT 1";
constexpr std::string_view end_mark = "END ";

std::string hex(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
    return text;
}

void add_line(std::string& out, std::string_view line) {
    out += line;
    out += "\r\n";
}

// The record's lines, each without its CR LF; reading past the last is refused.
class Lines {
public:
    explicit Lines(std::string_view bytes) : rest_(bytes) {}
    // A tail without CR LF yields nothing and stays unread, so a record cut off in the middle of a
    // line is refused.
    std::optional<std::string_view> next() {
        const std::size_t stop = rest_.find("\r\n");
        if (stop == std::string_view::npos) return std::nullopt;
        const std::string_view line = rest_.substr(0, stop);
        rest_.remove_prefix(stop + 2);
        return line;
    }
    std::size_t left() const { return rest_.size(); }

private:
    std::string_view rest_;
};

// The whole text must be one number that fits the type: empty text, a sign, a blank, trailing
// characters ("12x") and overflow all give nothing.
template <typename Number>
std::optional<Number> number(std::string_view digits, int base) {
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The colon is refused separately because valid_path_text lets the one after a drive letter
// through, as in "C:GOLF.NAM".
bool plain_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/") == std::string_view::npos &&
           valid_path_text(name) && name.find(':') == std::string_view::npos;
}

}  // namespace

std::string record_text(const std::vector<RecordEntry>& entries) {
    std::string out;
    add_line(out, header);
    add_line(out, std::to_string(entries.size()));
    for (const RecordEntry& entry : entries) {
        add_line(out, entry.temporary);
        add_line(out, entry.target);
        add_line(out, std::to_string(entry.size) + " " + hex(entry.crc));
    }
    // The sum is computed before add_line appends, so it covers every line so far but not the END
    // line itself.
    add_line(out, std::string(end_mark) + hex(crc32(out)));
    return out;
}

std::optional<std::vector<RecordEntry>> parse_record(std::string_view bytes) {
    Lines in(bytes);
    if (in.next() != header) return std::nullopt;
    const auto count_line = in.next();
    const auto count = count_line ? number<std::size_t>(*count_line, 10) : std::nullopt;
    // The limit is checked before the vector is sized, so a damaged count cannot demand a huge
    // allocation.
    if (!count || *count == 0 || *count > most_record_entries) return std::nullopt;

    std::vector<RecordEntry> entries(*count);
    for (RecordEntry& entry : entries) {
        const auto temporary = in.next();
        const auto target = in.next();
        const auto check = in.next();
        if (!temporary || !target || !check) return std::nullopt;
        if (!plain_name(*temporary) || !parse_temporary_name(*temporary)) return std::nullopt;
        if (!plain_name(*target) || parse_temporary_name(*target) || record_base(*target) ||
            is_lock_name(*target)) {
            return std::nullopt;
        }
        const std::size_t blank = check->find(' ');
        // For "1234 0A1B2C3D" the blank is at 4 and the size 13, which leaves 13 - 4 - 1 = 8
        // digits.
        if (blank == std::string_view::npos || check->size() - blank - 1 != 8) return std::nullopt;
        const auto size = number<std::uint64_t>(check->substr(0, blank), 10);
        const auto crc = number<std::uint32_t>(check->substr(blank + 1), 16);
        if (!size || !crc) return std::nullopt;
        // The search also passes over entries not filled yet; their names are still empty and so
        // match no plain name.
        const bool seen = std::ranges::any_of(entries, [&](const RecordEntry& earlier) {
            return same_name(earlier.temporary, *temporary) || same_name(earlier.target, *target);
        });
        if (seen) return std::nullopt;
        entry = RecordEntry{std::string(*temporary), std::string(*target), *size, *crc};
    }
    // Measured before the END line is taken, so that the sum covers the same bytes as in
    // record_text.
    const std::size_t checked = bytes.size() - in.left();
    const auto end_line = in.next();
    if (!end_line || !end_line->starts_with(end_mark) || in.left() != 0) return std::nullopt;
    const std::string_view sum = end_line->substr(end_mark.size());
    if (sum.size() != 8 || number<std::uint32_t>(sum, 16) != crc32(bytes.substr(0, checked))) return std::nullopt;
    return entries;
}

bool holds_new_content(const RecordEntry& entry, std::string_view bytes) {
    return bytes.size() == entry.size && crc32(bytes) == entry.crc;
}

}  // namespace teeward::platform
