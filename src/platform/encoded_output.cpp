#include "platform/standard_streams.hpp"

#include <algorithm>
#include <cstddef>

namespace teeward::platform {
namespace {

// A byte above ASCII: two bytes in UTF-8.
void append_utf8(std::string& to, unsigned char byte) {
    to.push_back(static_cast<char>(0xC0 | (byte >> 6)));
    to.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
}

}  // namespace

Utf8FromLatin1::int_type Utf8FromLatin1::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize Utf8FromLatin1::xsputn(const char* text, std::streamsize count) {
    converted_.clear();
    converted_.reserve(static_cast<std::size_t>(count) * 2);  // each byte takes at most two
    // Runs of plain ASCII go across whole; only the bytes above it take two.
    const char* const end = text + count;
    for (const char* run = text; run < end;) {
        const char* high = std::find_if(run, end, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        converted_.append(run, high);
        if (high == end) break;
        append_utf8(converted_, static_cast<unsigned char>(*high));
        run = high + 1;
    }
    const auto size = static_cast<std::streamsize>(converted_.size());
    // Nothing of a piece counts as written unless all of it was.
    return to_.sputn(converted_.data(), size) == size ? count : 0;
}

EncodedOutput::EncodedOutput(std::ostream& out, TextEncoding encoding)
    : out_(out), utf8_(encoding == TextEncoding::utf8), buffer_(*out.rdbuf()), converting_(&buffer_) {
    converting_.setstate(out.rdstate());  // a stream that has failed stays failed
}

EncodedOutput::~EncodedOutput() {
    if (!utf8_) return;
    converting_.flush();
    if (!converting_) out_.setstate(std::ios::badbit);
}

}  // namespace teeward::platform
