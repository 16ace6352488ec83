#pragma once
// The transcript: one JSON object per line, flushed as it is written. The `end`
// line is the last one; whatever the program does after it is not recorded.
#include <iosfwd>
#include <string_view>

#include <nlohmann/json.hpp>

namespace teeward::dialogs {

using TranscriptLine = nlohmann::ordered_json;  // fields keep the order they are given in

class Transcript {
public:
    explicit Transcript(std::ostream& out) : out_(out) {}

    void write(const TranscriptLine& line);
    // Writes the `end` line the first time; later calls change nothing.
    void end(int status, std::string_view reason);

private:
    std::ostream& out_;
    bool ended_ = false;
};

// A program text as a transcript string (see dialogs/program_text.hpp).
TranscriptLine text(std::string_view bytes);

}  // namespace teeward::dialogs
