#pragma once
// Standard input, output and error carry the program's bytes as they are: a
// transcript, a report's CR LF lines and its form feeds go out unchanged. Texts of
// the set are Latin-1 bytes; what reads standard output may want them in UTF-8.
#include <ostream>
#include <streambuf>
#include <string>

namespace teeward::platform {

// Called once, first thing in main.
void use_binary_standard_streams();
// Whether standard error is a terminal (where a terminal service may be drawing).
bool standard_error_is_terminal();

// How a reader of standard output takes text.
enum class TextEncoding { latin1, utf8 };

// UTF-8 where the user's locale's character set is UTF-8 (LC_CTYPE as the
// environment sets it) or, on Windows, where standard output is a console whose
// output code page is UTF-8; else Latin-1, the bytes as the set stores them.
TextEncoding standard_output_encoding();

// A stream buffer that passes Latin-1 text on to another as UTF-8: a byte below 128
// as it is, any other as its two-byte sequence (é, E9, as C3 A9).
class Utf8FromLatin1 final : public std::streambuf {
public:
    explicit Utf8FromLatin1(std::streambuf& to) : to_(to) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override { return to_.pubsync(); }

private:
    std::streambuf& to_;
    std::string converted_;
};

// An output stream that writes to out as the encoding asks: out itself for Latin-1,
// else through Utf8FromLatin1; its state is carried back to out when it ends.
class EncodedOutput {
public:
    EncodedOutput(std::ostream& out, TextEncoding encoding);
    ~EncodedOutput();
    EncodedOutput(const EncodedOutput&) = delete;
    EncodedOutput& operator=(const EncodedOutput&) = delete;

    std::ostream& stream() { return utf8_ ? converting_ : out_; }

private:
    std::ostream& out_;
    bool utf8_;
    Utf8FromLatin1 buffer_;
    std::ostream converting_;
};

}  // namespace teeward::platform
