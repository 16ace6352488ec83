#pragma once
// The paper this system prints on.
#include "platform/pdf_module.hpp"

namespace teeward::platform {

// libpaper's setting (PAPERSIZE, PAPERCONF, /etc/papersize) when it names A4 or
// Letter; else the locale's paper (LC_PAPER): Letter where it is 216 mm wide, as in
// the Americas, A4 everywhere else.
Paper system_paper();

}  // namespace teeward::platform
