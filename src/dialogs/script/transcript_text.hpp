#pragma once
// The program's texts are byte strings; a transcript is UTF-8. Bytes that form
// valid UTF-8 are kept, every other byte b becomes the character U+00b.
#include <string>
#include <string_view>

namespace teeward::dialogs {

std::string transcript_text(std::string_view bytes);

}  // namespace teeward::dialogs
