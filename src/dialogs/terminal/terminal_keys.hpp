#pragma once
// What a key read from the terminal is: a key of the dialog model, which decides
// what it does (dialogs/README.md), or one of the terminal's own.
#include <cstdint>
#include <optional>

#include "dialogs/user_input.hpp"

namespace teeward::dialogs::terminal {

enum class TerminalKey {
    none,
    redraw,   // Ctrl-L: the whole screen drawn again
    suspend,  // Ctrl-Z: the terminal given back while the shell has it
};

struct KeyMeaning {
    std::optional<Key> key;
    TerminalKey own = TerminalKey::none;
};

// key: the toolkit's key code (finalcut::FKey).
KeyMeaning meaning_of(std::uint32_t key);

}  // namespace teeward::dialogs::terminal
