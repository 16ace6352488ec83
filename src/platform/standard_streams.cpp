#include "platform/standard_streams.hpp"

#include <unistd.h>
#include <langinfo.h>

#include <clocale>
#include <string_view>

namespace teeward::platform {

// POSIX streams have no text mode: they already carry bytes as they are.
void use_binary_standard_streams() {}

bool standard_error_is_terminal() { return ::isatty(STDERR_FILENO) == 1; }
TextEncoding standard_output_encoding() {
    // Only the character type is taken from the environment: numbers keep being
    // written with a point, whatever the locale.
    if (std::setlocale(LC_CTYPE, "") == nullptr) return TextEncoding::latin1;
    const std::string_view codeset = ::nl_langinfo(CODESET);
    return codeset == "UTF-8" || codeset == "utf8" ? TextEncoding::utf8 : TextEncoding::latin1;
}

}  // namespace teeward::platform
