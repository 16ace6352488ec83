#pragma once
// The text of an edit field as the program's bytes. The field shows UTF-8; a text
// the user left as the program set it comes back byte for byte, even when it is
// not UTF-8, and a changed one comes back as typed.
#include <string>
#include <string_view>

namespace teeward::dialogs::desktop {

class EditedText {
public:
    // The program sets the text; returns what the field shows.
    const std::string& set(std::string_view program_text);
    // The program's text for what the field shows now.
    std::string get(std::string_view shown) const;

private:
    std::string program_text_;
    std::string shown_text_;
};

}  // namespace teeward::dialogs::desktop
