/*
 * Walks the arguments with one index that a successful match moves past what it took. A failed
 * match leaves the index in place, so a caller can try one name after another. Callers check
 * done() first, because current() indexes without a check.
 */
#include "shell/command_line_option.hpp"

namespace teeward::shell {

OptionReader::OptionReader(const std::vector<std::string>& args) : args_(args) { advance(0); }

void OptionReader::advance(std::size_t count) {
    next_ += count;
    // The first "--" is skipped here and never reaches a caller; a later one is an ordinary
    // operand.
    if (!operands_only_ && !done() && current() == "--") {
        operands_only_ = true;
        ++next_;
    }
}

bool OptionReader::flag(std::string_view name) {
    if (operands_only_ || current() != name) return false;
    advance(1);
    return true;
}

bool OptionReader::option(std::string_view name, std::optional<std::string>& value) {
    if (operands_only_) return false;
    const std::string_view arg = current();
    if (arg == name) {
        // The next argument is the value whatever it looks like, as getopt takes it.
        const bool has_value = next_ + 1 < args_.size();
        value = has_value ? std::optional<std::string>(args_[next_ + 1]) : std::nullopt;
        advance(has_value ? 2 : 1);
        return true;
    }
    // With the name "--ui", "--ui=desktop" gives "desktop" and "--ui=" an empty text, not an
    // absent value; "--uix=1" does not match.
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
        value = std::string(arg.substr(name.size() + 1));
        advance(1);
        return true;
    }
    return false;
}

bool OptionReader::operand(std::string& text) {
    if (!operands_only_ && current().starts_with('-') && current() != "-") return false;
    text = current();
    advance(1);
    return true;
}

}  // namespace teeward::shell
