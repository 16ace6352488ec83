// The system date as MM-DD-YYYY.
#include "platform/system_date.hpp"

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/local_date.hpp"

namespace teeward::platform {

namespace {

// Only a text of the form MM-DD-YYYY (digits and the two "-") replaces the clock;
// any other value of TEEWARD_DATE is ignored, so a mistyped override can never turn
// into a strange today's date.
bool has_date_form(std::string_view text) {
    if (text.size() != 10) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool separator = i == 2 || i == 5;
        if (separator ? text[i] != '-' : !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace

std::string system_date() {
    if (const char* fixed = std::getenv("TEEWARD_DATE"); fixed != nullptr && has_date_form(fixed)) return fixed;
    return local_date();
}

}  // namespace teeward::platform
