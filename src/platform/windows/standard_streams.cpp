#include "platform/standard_streams.hpp"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>

namespace teeward::platform {

// The C runtime opens them in text mode, which would turn every LF into CR LF (and
// a report's CR LF into CR CR LF) and end input at a byte 26.
void use_binary_standard_streams() {
    for (std::FILE* stream : {stdin, stdout, stderr}) ::_setmode(::_fileno(stream), _O_BINARY);
}

bool standard_error_is_terminal() { return ::_isatty(::_fileno(stderr)) != 0; }

}  // namespace teeward::platform
