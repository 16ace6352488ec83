/*
 * Builds the names of the hidden files that lie beside the data files and takes them apart again,
 * working on text alone without asking the disk. What parsing and splitting return are views into
 * the text passed in, so that text must outlive the result. Endings are compared with same_name,
 * as file names are elsewhere.
 */
#include "platform/hidden_names.hpp"

#include <charconv>

#include "platform/file_names.hpp"

namespace teeward::platform {

namespace {

constexpr std::string_view temporary_end = ".tmp";
constexpr std::string_view record_end = ".commit";
constexpr std::string_view lock_end = ".lock";

bool ends_with(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && same_name(text.substr(text.size() - end.size()), end);
}

// A decimal number of 1 or more, digits only.
std::optional<std::int64_t> positive_number(std::string_view digits) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that is no digit, so the end is compared too: "12a"
    // is refused, as is a number too large for 64 bits.
    if (digits.empty() || digits[0] == '+' || digits[0] == '-' || error != std::errc() ||
        end != digits.data() + digits.size() || value < 1) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string temporary_name(std::string_view name, std::int64_t writer, unsigned serial) {
    return "." + std::string(name) + "." + std::to_string(writer) + "-" + std::to_string(serial) +
           std::string(temporary_end);
}

std::optional<TemporaryName> parse_temporary_name(std::string_view name) {
    // ".tmp" alone starts with the dot and ends with the end, which share its dot.
    if (!name.starts_with('.') || !ends_with(name, temporary_end) || name.size() < 1 + temporary_end.size()) {
        return std::nullopt;
    }
    name.remove_prefix(1);
    name.remove_suffix(temporary_end.size());
    // The last dot is the one before the numbers, since the target may have dots of its own:
    // ".GOLF.SCR.12-3.tmp" gives GOLF.SCR and writer 12. A dot at 0 would leave an empty target.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string_view numbers = name.substr(dot + 1);
    const std::size_t dash = numbers.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto writer = positive_number(numbers.substr(0, dash));
    if (!writer || !positive_number(numbers.substr(dash + 1))) return std::nullopt;
    return TemporaryName{name.substr(0, dot), *writer};
}

std::string record_name(std::string_view base_name) {
    return "." + std::string(base_name) + std::string(record_end);
}

std::optional<std::string_view> record_base(std::string_view name) {
    if (!name.starts_with('.') || !ends_with(name, record_end) || name.size() < 1 + record_end.size()) {
        return std::nullopt;
    }
    return name.substr(1, name.size() - 1 - record_end.size());
}

std::string lock_name(std::string_view base_name) { return "." + std::string(base_name) + std::string(lock_end); }

std::string commit_lock_name(std::string_view base_name) {
    return "." + std::string(base_name) + std::string(record_end) + std::string(lock_end);
}

bool is_lock_name(std::string_view name) {
    // The ending of a commit lock's name is the same, so both kinds match; the strict comparison
    // refuses a name with nothing between the first dot and the ending.
    return name.starts_with('.') && ends_with(name, lock_end) && name.size() > 1 + lock_end.size();
}

std::pair<std::string_view, std::string_view> split_path(std::string_view path) {
    std::size_t cut = path.find_last_of("\\/");
    // With no separator, the colon of a drive letter ends the folder: "C:GOLF" splits into "C:"
    // and "GOLF".
    if (cut == std::string_view::npos && path.size() >= 2 && path[1] == ':') cut = 1;
    const std::size_t start = cut == std::string_view::npos ? 0 : cut + 1;
    return {path.substr(0, start), path.substr(start)};
}

}  // namespace teeward::platform
