#pragma once
// Reading long options the way Debian's tools take them: "--name VALUE" and
// "--name=VALUE" alike, flags as "--name", and "--" ending the options.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teeward::shell {

class OptionReader {
public:
    explicit OptionReader(const std::vector<std::string>& args);

    bool done() const { return next_ == args_.size(); }
    // The argument at hand, as written.
    const std::string& current() const { return args_[next_]; }

    // Takes the argument at hand when it is exactly the flag name.
    bool flag(std::string_view name);
    // Takes the argument at hand when it is the option name, with its value from
    // "=VALUE" or from the next argument; value is left empty when there is none.
    bool option(std::string_view name, std::optional<std::string>& value);
    // Takes the argument at hand when it is not an option: it does not begin with
    // "-" (or is "-" alone), or it comes after "--".
    bool operand(std::string& text);

private:
    void advance(std::size_t count);

    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
    bool operands_only_ = false;
};

}  // namespace teeward::shell
