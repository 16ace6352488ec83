#pragma once
// The text of an edit field, between the program's bytes and the wide characters
// the field holds (Latin-1, dialogs/latin1.hpp). A control character is shown as a
// blank, so a text the user leaves as the program set it comes back as the
// program's own bytes; a changed one is read from what the field holds.
#include <string>
#include <string_view>

#include "dialogs/latin1.hpp"

namespace teeward::dialogs::terminal {

class FieldText {
public:
    // The program sets the text; returns what the field shows.
    std::wstring show(std::string_view program_text);
    // The program's text for what the field holds now.
    Latin1Text take(std::wstring_view content) const;

private:
    std::string program_text_;
    std::wstring shown_;
};

}  // namespace teeward::dialogs::terminal
