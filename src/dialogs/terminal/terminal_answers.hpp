#pragma once
// What a terminal's environment says of it (tmux, screen, a VTE terminal, ...),
// given as the answer that terminal sends to the secondary device attributes
// query: the toolkit tells terminals apart by that answer. The terminal itself is
// not asked (terminal_queries.cpp).
#include <functional>
#include <optional>
#include <string>

namespace teeward::dialogs::terminal {

// The value of an environment variable, nullptr when it is not set.
using Environment = std::function<const char*(const char*)>;

// The secondary attributes of the terminal the environment names (tmux, screen, a
// VTE terminal, Konsole, Windows Terminal, mintty, xterm), as that terminal answers
// them; nothing when the environment does not tell.
std::optional<std::string> secondary_attributes_from(const Environment& environment);

}  // namespace teeward::dialogs::terminal
