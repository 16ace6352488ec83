/*
 * Tests StandardConsole on the process's own standard streams, with std::cin fed from a string in
 * one test and standard output captured in the other.
 */
#include "platform/console.hpp"
#include "platform/io_error.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

TEST(StandardConsole, ReadsLinesWithoutTheirEndsAndFailsPastTheEnd) {
    // Three kinds of line end: CR LF, a bare LF, and none on the last line.
    std::istringstream typed("C:\\CLUB\r\n  \"MY SET\",X\nlast");
    std::streambuf* keyboard = std::cin.rdbuf(typed.rdbuf());
    teeward::platform::StandardConsole console;
    std::vector<std::string> lines;
    for (int i = 0; i < 3; ++i) lines.push_back(console.read_line());
    int code = 0;
    try {
        console.read_line();
    } catch (const teeward::platform::IoError& error) {
        code = error.code();
    }
    // std::cin must get its own buffer back before typed is destroyed, or it would keep pointing
    // at a dead one. The IoError is caught above, so this line is still reached after the failing
    // read.
    std::cin.rdbuf(keyboard);
    std::cin.clear();
    EXPECT_EQ(lines, (std::vector<std::string>{"C:\\CLUB", "  \"MY SET\",X", "last"}));
    EXPECT_EQ(code, teeward::platform::code::input_past_end);
}

TEST(StandardConsole, WritesTextAsItStands) {
    teeward::platform::StandardConsole console;
    ::testing::internal::CaptureStdout();
    console.write("File (or path) not found. New file name? ");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "File (or path) not found. New file name? ");
}

}  // namespace
