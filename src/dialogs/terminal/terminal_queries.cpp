// FINAL CUT 0.8.0 finds out which terminal it runs in by asking it, and waits for
// each answer: 150 ms for an answerback to ENQ, 600 ms for the secondary device
// attributes, 150 ms for each palette colour it asks of an xterm. Its "no terminal
// detection" switches do not help: FTermDetection::detect sets the detection on
// again before it reads it. Nor can a later answer change anything: the toolkit
// settles the terminal's kind and colours once, while it starts, and has no call
// that settles them again.
//
// So the first window waits for no answer. These definitions take the place of
// the library's three queries for the whole program (the library calls them
// through its procedure linkage table), and nothing is asked: the terminal is what
// its environment says (terminal_answers.hpp), else what TERM names, with the
// colours of its terminfo entry. A terminal that answered in time was told apart
// only by quirks of its drawing; waiting for it cost a silent one 25 ms, and 300 ms
// over ssh, before anything was shown.
#include <cstdlib>

#include <final/final.h>

#include "dialogs/terminal/terminal_answers.hpp"

namespace finalcut {

namespace terminal = teeward::dialogs::terminal;

// Only PuTTY answers ENQ, and it tells the same by its secondary attributes.
FString FTermDetection::getAnswerbackMsg() const { return FString{}; }

// Nothing where the environment does not tell: the kind TERM names stays.
FString FTermDetection::getSecDA() const {
    const auto known = terminal::secondary_attributes_from([](const char* name) { return std::getenv(name); });
    return known ? FString{*known} : FString{};
}

// No colour named: the colour count is that of the terminfo entry (or of the
// environment, which the toolkit reads before it would ask).
FString FTermDetection::getXTermColorName(FColor) const { return FString{}; }

}  // namespace finalcut
