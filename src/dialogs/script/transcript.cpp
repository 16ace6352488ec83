/*
 * Writes one JSON entry per line until the end line has gone out.
 */
#include "dialogs/script/transcript.hpp"

#include <ostream>

#include "dialogs/program_text.hpp"

namespace teeward::dialogs {

void Transcript::write(const TranscriptLine& line) {
    if (ended_) return;
    out_ << line.dump() << '\n';
    out_.flush();
}

void Transcript::end(int status, std::string_view reason) {
    if (ended_) return;
    write({{"op", "end"}, {"status", status}, {"reason", text(reason)}});
    // Set after the write, which would otherwise drop the end line too.
    ended_ = true;
}

TranscriptLine text(std::string_view bytes) { return to_utf8(bytes); }

}  // namespace teeward::dialogs
