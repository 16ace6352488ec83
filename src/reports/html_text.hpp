#pragma once
// Texts of the files put into HTML (and the SVG inside it): converted from Latin-1
// to UTF-8, with the characters that markup gives a meaning escaped, so that a name
// such as <b>&"x shows as it is typed, in element text and in attribute values alike.
#include <string>
#include <string_view>

namespace teeward::reports {

// & < > " ' as character references; a control character (codes below 32, 127 to
// 159), which HTML does not allow in a page, as the replacement character U+FFFD.
std::string html_text(std::string_view latin1);
// The same text appended to page, for writers of many texts.
void append_html_text(std::string& page, std::string_view latin1);

}  // namespace teeward::reports
