#include "platform/standard_streams.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <initializer_list>

namespace teeward::platform {

// The C runtime opens them in text mode, which would turn every LF into CR LF (and
// a report's CR LF into CR CR LF) and end input at a byte 26.
void use_binary_standard_streams() {
    for (std::FILE* stream : {stdin, stdout, stderr}) ::_setmode(::_fileno(stream), _O_BINARY);
}

bool standard_error_is_terminal() { return ::_isatty(::_fileno(stderr)) != 0; }
// A console shows the bytes in its output code page; a file or pipe gets the bytes
// as stored, as Windows's own programs write them in the ANSI code page (1252,
// which holds Latin-1's characters at their bytes).
TextEncoding standard_output_encoding() {
    const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (out == INVALID_HANDLE_VALUE || out == nullptr || ::GetConsoleMode(out, &mode) == 0) return TextEncoding::latin1;
    return ::GetConsoleOutputCP() == CP_UTF8 ? TextEncoding::utf8 : TextEncoding::latin1;
}

}  // namespace teeward::platform
