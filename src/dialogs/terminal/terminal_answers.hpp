#pragma once
// What a terminal tells of itself at start-up: the answers it sends back to the
// queries of start_queries, and what its environment already says, given as the
// answer that terminal sends to the secondary device attributes query.
//
// The queries end with the primary device attributes query, which every terminal
// of the VT100 line answers, and answers come in the order asked: once its answer
// is in, every query the terminal answers has been answered, and nothing is waited
// for. Only a terminal that answers nothing is waited for, up to a short bound.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teeward::dialogs::terminal {

struct TerminalAnswers {
    // The secondary device attributes as sent ("\033[>41;367;0c"); empty when none came.
    std::string secondary_attributes;
    std::map<int, std::string> colours;  // palette index -> the colour the terminal named
    bool complete = false;               // the primary attributes came: no more answers follow
};

// The secondary attributes query when asked for, a palette query for each colour,
// and the primary attributes query last.
std::string start_queries(bool secondary_attributes, const std::vector<int>& colours);

// The answers in what the terminal sent. Anything else (keys typed meanwhile) is
// passed over; an answer cut off at the end is not taken.
TerminalAnswers read_answers(std::string_view sent);

// The value of an environment variable, nullptr when it is not set.
using Environment = std::function<const char*(const char*)>;

// The secondary attributes of the terminal the environment names (tmux, screen, a
// VTE terminal, Konsole, Windows Terminal, mintty, xterm), as that terminal answers
// them; nothing when the environment does not tell.
std::optional<std::string> secondary_attributes_from(const Environment& environment);

}  // namespace teeward::dialogs::terminal
