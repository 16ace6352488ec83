#include "database/line_reader.hpp"

#include <gtest/gtest.h>

#include "platform/io_error.hpp"

namespace teeward::database {
namespace {

int past_end_code(LineReader& in, int what) {
    try {
        if (what == 0) in.number();
        if (what == 1) in.whole_line();
        if (what == 2) in.item_text();
    } catch (const platform::IoError& e) {
        EXPECT_EQ(e.path(), "\\D\\X.SCR");
        return e.code();
    }
    return 0;
}

TEST(LineReader, NumberItems) {
    const std::string bytes = " 30 \r\n-2\r\n  70.3\t \r\n1,2\r\n\r\nabc\r\n5 6\r\n7";
    LineReader in(bytes, "\\D\\X.SCR");
    EXPECT_EQ(in.number(), 30);
    EXPECT_EQ(in.number(), -2);
    EXPECT_DOUBLE_EQ(in.number(), 70.3);  // blanks and tabs after it, then the line end
    EXPECT_EQ(in.number(), 1);            // a comma ends the item ...
    EXPECT_EQ(in.number(), 2);            // ... and the next one starts after it
    EXPECT_EQ(in.number(), 0);            // an empty line
    EXPECT_EQ(in.number(), 0);            // no number
    EXPECT_EQ(in.number(), 5);            // a blank ends the item ...
    EXPECT_EQ(in.number(), 6);            // ... and what follows is the next
    EXPECT_EQ(in.number(), 7);            // the last line needs no line end
    EXPECT_EQ(past_end_code(in, 0), platform::code::input_past_end);
}

TEST(LineReader, NumberItemsBeyondPlainDigits) {
    const std::string bytes = "1E3 \r\n2.5D1\r\n12abc 7\r\n-\r\n1234567890123456\r\n-.5\r\n1.2.3\r\n";
    LineReader in(bytes, "\\D\\X.SCR");
    EXPECT_EQ(in.number(), 1000);
    EXPECT_EQ(in.number(), 25);
    EXPECT_EQ(in.number(), 12);  // what follows the number, up to the blank, is passed over
    EXPECT_EQ(in.number(), 7);
    EXPECT_EQ(in.number(), 0);
    EXPECT_EQ(in.number(), 1234567890123456);
    EXPECT_EQ(in.number(), -0.5);
    EXPECT_EQ(in.number(), 1.2);
    EXPECT_EQ(past_end_code(in, 0), platform::code::input_past_end);
}

TEST(LineReader, WholeLinesKeepEverything) {
    const std::string bytes = "  Ann, \"the\" Best \r\n\r\nlast";
    LineReader in(bytes, "\\D\\X.SCR");
    EXPECT_EQ(in.whole_line(), "  Ann, \"the\" Best ");
    EXPECT_EQ(in.whole_line(), "");
    EXPECT_EQ(in.whole_line(), "last");
    EXPECT_EQ(past_end_code(in, 1), platform::code::input_past_end);
}

TEST(LineReader, ItemTexts) {
    const std::string bytes =
        "  07/04/96\r\n\"12,25\" x\r\n01/05/96,rest\r\nx\ty\r\n\"a\tb\r\nc\"\r\n\r\n\"open";
    LineReader in(bytes, "\\D\\X.SCR");
    EXPECT_EQ(in.item_text(), "07/04/96");  // blanks before it dropped
    EXPECT_EQ(in.item_text(), "12,25");     // quoted: runs to the next quote
    EXPECT_EQ(in.item_text(), "01/05/96");  // up to the comma; the rest of the
    EXPECT_EQ(in.item_text(), "xy");        // line is passed over; tabs dropped
    EXPECT_EQ(in.item_text(), "abc");       // and line breaks inside quotes
    EXPECT_EQ(in.item_text(), "");
    EXPECT_EQ(in.item_text(), "open");      // an unclosed quote runs to the end
    EXPECT_EQ(past_end_code(in, 2), platform::code::input_past_end);
}

TEST(LineReader, CtrlZEndsTheFile) {
    const std::string bytes = std::string("1\r\n2\r\n") + '\x1a' + "3\r\n";
    LineReader in(bytes, "\\D\\X.SCR");
    EXPECT_EQ(in.number(), 1);
    EXPECT_EQ(in.number(), 2);
    EXPECT_EQ(past_end_code(in, 0), platform::code::input_past_end);
}

TEST(LineReader, AnEmptyFileEndsAtOnce) {
    for (int what = 0; what < 3; ++what) {
        LineReader in("", "\\D\\X.SCR");
        EXPECT_EQ(past_end_code(in, what), platform::code::input_past_end);
    }
}

}  // namespace
}  // namespace teeward::database
