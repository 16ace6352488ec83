#pragma once
// The text console: only the console prompts of the error handler and the final
// report of an unrecoverable error use it.
#include <string>
#include <string_view>

namespace teeward::platform {

class Console {
public:
    virtual ~Console() = default;
    virtual void write(std::string_view text) = 0;
    // Throws IoError when no line can be read any more.
    virtual std::string read_line() = 0;
};

// Standard input and output.
class StandardConsole final : public Console {
public:
    void write(std::string_view text) override;
    std::string read_line() override;
};

}  // namespace teeward::platform
