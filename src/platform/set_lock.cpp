/*
 * Turns a lock holder into the lock file's text, reads such a text back and words the result for a
 * message. The text is a title line and then one key=value line per field. Values pass through
 * one_line both when written and when read, so a text changed on disk brings no control characters
 * into the message.
 */
#include "platform/set_lock.hpp"

#include <charconv>

namespace teeward::platform {

namespace {

constexpr std::string_view first_line = "teeward set lock";
constexpr std::size_t longest_value = 64;

// A value as one line of the text: what would break the line, or could not be
// shown, becomes "?"; a very long one is cut.
std::string one_line(std::string_view value) {
    std::string line;
    for (const char c : value.substr(0, longest_value)) {
        const auto byte = static_cast<unsigned char>(c);
        line += byte < 32 || byte == 127 ? '?' : c;
    }
    return line;
}

}  // namespace

std::string holder_text(const LockHolder& holder) {
    return std::string(first_line) + "\ncomputer=" + one_line(holder.computer) + "\nuser=" + one_line(holder.user) +
           "\nprocess=" + std::to_string(holder.process) + "\nsince=" + one_line(holder.since) + "\n";
}

std::optional<LockHolder> parse_holder(std::string_view text) {
    LockHolder holder;
    bool any = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a line end the rest is the last line; npos + 1 would wrap to 0, remove nothing
        // and loop forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        // The title line is passed over here, having no "=".
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals);
        // Split at the first "=", so "user=a=b" gives the value "a=b".
        const std::string value = one_line(line.substr(equals + 1));
        if (key == "computer") {
            holder.computer = value;
        } else if (key == "user") {
            holder.user = value;
        } else if (key == "since") {
            holder.since = value;
        } else if (key == "process") {
            std::int64_t number = 0;
            const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            // The number must fill the whole value: "12x", "0", an empty value or one too large
            // for 64 bits leaves process as it was.
            if (error != std::errc() || rest != value.data() + value.size() || number < 1) continue;
            holder.process = number;
        } else {
            continue;
        }
        // One known key with an accepted value is enough, even an empty "user="; of repeated keys
        // the last wins.
        any = true;
    }
    if (!any) return std::nullopt;
    return holder;
}

std::string holder_description(const LockHolder& holder) {
    std::string text;
    const auto add = [&](std::string_view part) {
        if (!text.empty()) text += ", ";
        text += part;
    };
    if (!holder.user.empty() && !holder.computer.empty()) {
        add("user " + holder.user + " on computer " + holder.computer);
    } else if (!holder.user.empty()) {
        add("user " + holder.user);
    } else if (!holder.computer.empty()) {
        add("computer " + holder.computer);
    }
    // 0 means not known, since parse_holder accepts numbers from 1 up.
    if (holder.process != 0) add("process " + std::to_string(holder.process));
    if (!holder.since.empty()) add("since " + holder.since);
    return text;
}

}  // namespace teeward::platform
