#pragma once
// The error handler's text console in script mode: what the program writes becomes
// `console_out` lines, what it reads comes from `console` actions.
#include "dialogs/script/script.hpp"
#include "dialogs/script/transcript.hpp"
#include "platform/console.hpp"

namespace teeward::dialogs {

class ScriptConsole final : public platform::Console {
public:
    ScriptConsole(Script& script, Transcript& transcript) : script_(script), transcript_(transcript) {}

    void write(std::string_view text) override;
    std::string read_line() override;

private:
    Script& script_;
    Transcript& transcript_;
};

}  // namespace teeward::dialogs
