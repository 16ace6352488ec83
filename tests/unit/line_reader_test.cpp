#include "database/line_reader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.hpp"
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
    const auto source = platform::source_of(bytes);
    LineReader in(*source, "\\D\\X.SCR");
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
    const auto source = platform::source_of(bytes);
    LineReader in(*source, "\\D\\X.SCR");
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
    const auto source = platform::source_of(bytes);
    LineReader in(*source, "\\D\\X.SCR");
    EXPECT_EQ(in.whole_line(), "  Ann, \"the\" Best ");
    EXPECT_EQ(in.whole_line(), "");
    EXPECT_EQ(in.whole_line(), "last");
    EXPECT_EQ(past_end_code(in, 1), platform::code::input_past_end);
}

TEST(LineReader, ItemTexts) {
    const std::string bytes =
        "  07/04/96\r\n\"12,25\" x\r\n01/05/96,rest\r\nx\ty\r\n\"a\tb\r\nc\"\r\n\r\n\"open";
    const auto source = platform::source_of(bytes);
    LineReader in(*source, "\\D\\X.SCR");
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
    const auto source = platform::source_of(bytes);
    LineReader in(*source, "\\D\\X.SCR");
    EXPECT_EQ(in.number(), 1);
    EXPECT_EQ(in.number(), 2);
    EXPECT_EQ(past_end_code(in, 0), platform::code::input_past_end);
}

TEST(LineReader, AnEmptyFileEndsAtOnce) {
    for (int what = 0; what < 3; ++what) {
        const auto source = platform::source_of("");
        LineReader in(*source, "\\D\\X.SCR");
        EXPECT_EQ(past_end_code(in, what), platform::code::input_past_end);
    }
}

// Hands out its bytes a few at a time, as a file may come in pieces of any size.
class Trickle final : public platform::ByteSource {
public:
    Trickle(std::string bytes, std::size_t at_most) : bytes_(std::move(bytes)), at_most_(at_most) {}
    std::size_t read(char* into, std::size_t most) override {
        const std::size_t n = std::min({most, at_most_, bytes_.size() - taken_});
        std::copy_n(bytes_.data() + taken_, n, into);
        taken_ += n;
        return n;
    }

private:
    std::string bytes_;
    std::size_t at_most_;
    std::size_t taken_ = 0;
};

// What a run of reads gives, one text per read: the value, or the error's code.
std::vector<std::string> reads(LineReader& in, const std::string& kinds) {
    std::vector<std::string> got;
    for (const char kind : kinds) {
        try {
            if (kind == 'n') got.push_back(std::to_string(in.number()));
            if (kind == 'w') got.push_back(in.whole_line());
            if (kind == 'i') got.push_back(in.item_text());
        } catch (const platform::IoError& e) {
            got.push_back("error " + std::to_string(e.code()));
        }
    }
    return got;
}

TEST(LineReader, ASourceInPiecesReadsAsAtOnce) {
    const struct {
        std::string bytes;
        std::string kinds;
    } cases[] = {
        {" 30 \r\n-2\r\n  70.3\t \r\n1,2\r\n\r\nabc\r\n5 6\r\n7", "nnnnnnnnnnn"},
        {"  Ann, \"the\" Best \r\n\r\nlast", "wwww"},
        {"  07/04/96\r\n\"12,25\" x\r\n01/05/96,rest\r\nx\ty\r\n\"a\tb\r\nc\"\r\n\r\n\"open", "iiiiiiii"},
        {std::string("1\r\n2\r\n") + '\x1a' + "3\r\n", "nnn"},
        {"1\n2\n3\n\"x\ny\"\n4\r", "nnninn"},                    // line feeds alone
        {"72\r\n12/01/96\r\n 113 \r\n70.5\r\n1E3\r\n\r", "niinnnn"},
        {"\"quoted\r\nacross\r\nlines\" then\r\n5\r\n", "in"},
        {"", "nwi"},
    };
    for (const auto& c : cases) {
        const auto at_once = platform::source_of(c.bytes);
        LineReader whole(*at_once, "\\D\\X.SCR");
        const auto expected = reads(whole, c.kinds);
        for (const std::size_t at_most : {1u, 2u, 3u, 7u}) {
            Trickle source(c.bytes, at_most);
            LineReader in(source, "\\D\\X.SCR");
            EXPECT_EQ(reads(in, c.kinds), expected) << at_most << ": " << c.bytes;
        }
    }
}

TEST(LineReader, ASourceLineLongerThanTheBufferIsReadWhole) {
    const std::string name(200000, 'n');
    const std::string quoted(150000, 'q');
    Trickle source(name + "\r\n\"" + quoted + "\r\n" + quoted + "\"\r\n 5 \r\n", 40000);
    LineReader in(source, "\\D\\X.SCR");
    EXPECT_EQ(in.whole_line(), name);
    EXPECT_EQ(in.item_text(), quoted + quoted);  // the line break inside dropped
    EXPECT_EQ(in.number(), 5);
    EXPECT_EQ(past_end_code(in, 0), platform::code::input_past_end);
    EXPECT_FALSE(in.reading_failed());  // the file was read; a value was missing
}

TEST(LineReader, ASourcesFailureReachesTheRead) {
    class Failing final : public platform::ByteSource {
    public:
        std::size_t read(char* into, std::size_t) override {
            if (++reads_ > 1) throw platform::IoError(platform::code::device_io, "\\D\\X.SCR");
            *into = '1';  // a first piece without a line end: the next read needs more
            return 1;
        }

    private:
        int reads_ = 0;
    } source;
    LineReader in(source, "\\D\\X.SCR");
    EXPECT_EQ(past_end_code(in, 0), platform::code::device_io);
    EXPECT_TRUE(in.reading_failed());
}

TEST(LineReader, ReadingToTheEndShowsAFailureAfterTheValues) {
    class FailingAtTheEnd final : public platform::ByteSource {
    public:
        std::size_t read(char* into, std::size_t most) override {
            if (given_) throw platform::IoError(platform::code::disk_medium, "\\D\\X.SCR");
            given_ = true;
            const std::string_view bytes = "5\r\n\x1a after the mark\r\n";
            return static_cast<std::size_t>(std::copy_n(bytes.data(), std::min(most, bytes.size()), into) - into);
        }

    private:
        bool given_ = false;
    } source;
    LineReader in(source, "\\D\\X.SCR");
    EXPECT_EQ(in.number(), 5);
    EXPECT_FALSE(in.reading_failed());
    try {
        in.read_to_end();
        ADD_FAILURE() << "the failure after the end-of-file mark did not show";
    } catch (const platform::IoError& e) {
        EXPECT_EQ(e.code(), platform::code::disk_medium);
    }
    EXPECT_TRUE(in.reading_failed());
}

}  // namespace
}  // namespace teeward::database
