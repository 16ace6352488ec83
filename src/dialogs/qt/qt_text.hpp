#pragma once
// The program's texts as Qt shows them: one byte a character, Latin-1; CR and CR LF
// break a static text's lines; a caption keeps "&" as its mnemonic mark, which is
// Qt's mark too.
#include <string>
#include <string_view>

#include <QString>

namespace teeward::dialogs::qt {

QString label_text(std::string_view latin1);
QString one_line(std::string_view latin1);
// An edit field's characters.
QString field_text(const std::u32string& characters);
// A caption without its mnemonic mark, as a screen reader names a button.
QString without_mnemonic(std::string_view latin1);

}  // namespace teeward::dialogs::qt
