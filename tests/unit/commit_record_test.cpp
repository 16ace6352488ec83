// The commit record's text, the hidden names beside the data files, and the CRC-32
// the record checks new contents with.
#include "platform/commit_record.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/crc32.hpp"
#include "platform/hidden_names.hpp"

namespace teeward::platform {
namespace {

// The entries cover the ends of the ranges: an empty file with a CRC of 0, and the largest 64-bit
// size, 2^64 - 1, with all CRC bits set. The last target is only an extension, so its temporary
// name begins with two dots, the one that hides it and the target's own.
const std::vector<RecordEntry> entries = {
    {".GOLF.NAM.4242-7.tmp", "GOLF.NAM", 1234, 0x0A1B2C3D},
    {".golf.scr.4242-8.tmp", "golf.scr", 0, 0},
    {"..NAM.1-1.tmp", ".NAM", 18446744073709551615u, 0xFFFFFFFF},
};

bool same(const std::vector<RecordEntry>& a, const std::vector<RecordEntry>& b) {
    // Lists of different lengths are unequal too, so a lost or added entry is noticed.
    return std::ranges::equal(a, b, [](const RecordEntry& x, const RecordEntry& y) {
        return x.temporary == y.temporary && x.target == y.target && x.size == y.size && x.crc == y.crc;
    });
}

// A record body closed with its right END line.
std::string with_sum(const std::string& body) {
    // Eight hexadecimal digits and the closing null.
    char sum[9];
    std::snprintf(sum, sizeof sum, "%08X", static_cast<unsigned>(crc32(body)));
    // The sum covers the body with the line end before END, but not the END line itself.
    return body + "END " + sum + "\r\n";
}

TEST(Crc32, IsTheOneOfZlib) {
    EXPECT_EQ(crc32(""), 0u);
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    // The length is passed because the text starts with a null byte, which would otherwise end it
    // at once. Null, CR, LF and 0x1A all have to count as plain data.
    EXPECT_EQ(crc32(std::string("\0\r\n\x1A", 4)), 0x2E115DBFu);
}

TEST(CommitRecord, ReadsBackWhatItWrites) {
    const std::string text = record_text(entries);
    // The layout is fixed here byte by byte: the version line, the number of files, then three
    // lines for each file, with the size in decimal and the CRC as eight capital hexadecimal
    // digits.
    EXPECT_TRUE(text.starts_with("TEEWARD COMMIT 1\r\n3\r\n.GOLF.NAM.4242-7.tmp\r\nGOLF.NAM\r\n1234 0A1B2C3D\r\n"));
    const auto back = parse_record(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(same(*back, entries));
}

TEST(CommitRecord, EveryShortenedRecordIsRefused) {
    const std::string text = record_text(entries);
    // The loop stops one short of the full text, so its last step is a record that lacks just the
    // final LF.
    for (std::size_t size = 0; size < text.size(); ++size) {
        EXPECT_FALSE(parse_record(std::string_view(text).substr(0, size))) << size << " bytes";
    }
}

TEST(CommitRecord, EveryChangedByteIsRefused) {
    const std::string text = record_text(entries);
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::string changed = text;
        // Flipping the lowest bit changes whatever byte is there, so no step tests the unchanged
        // record: "1" becomes "0", and "0" becomes "1".
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        EXPECT_FALSE(parse_record(changed)) << "byte " << at;
    }
}

TEST(CommitRecord, RefusesRecordsThatCouldMoveOtherFiles) {
    struct Case {
        const char* what;
        // Closed by with_sum before parsing, so the checksum is right and a refusal has to come
        // from what the record says.
        std::string body;  // the record before its END line
    };
    // A record is acted on by moving files, so its names have to be plain names in the set's own
    // folder: no separator, no drive, not "..", and no temporary file or record as the target.
    // Names that differ only in case are the same file, which makes "A" and "a" a duplicate. The
    // size that is too large is 2^64, one more than the largest in entries.
    const Case cases[] = {
        {"no files", "TEEWARD COMMIT 1\r\n0\r\n"},
        {"too many files", "TEEWARD COMMIT 1\r\n65\r\n"},
        {"another version", "TEEWARD COMMIT 2\r\n1\r\n.A.1-1.tmp\r\nA\r\n0 00000000\r\n"},
        {"a temporary name of another pattern", "TEEWARD COMMIT 1\r\n1\r\nGOLF.SCR\r\nGOLF.NAM\r\n0 00000000\r\n"},
        {"a temporary file in a folder", "TEEWARD COMMIT 1\r\n1\r\nX\\.A.1-1.tmp\r\nA\r\n0 00000000\r\n"},
        {"a file in a folder", "TEEWARD COMMIT 1\r\n1\r\n.A.1-1.tmp\r\n..\\A\r\n0 00000000\r\n"},
        {"a file with a drive", "TEEWARD COMMIT 1\r\n1\r\n.A.1-1.tmp\r\nC:A\r\n0 00000000\r\n"},
        {"a temporary file as the file", "TEEWARD COMMIT 1\r\n1\r\n.A.1-1.tmp\r\n.A.1-2.tmp\r\n0 00000000\r\n"},
        {"a record as the file", "TEEWARD COMMIT 1\r\n1\r\n.A.1-1.tmp\r\n.A.commit\r\n0 00000000\r\n"},
        {"the folder itself", "TEEWARD COMMIT 1\r\n1\r\n.A.1-1.tmp\r\n..\r\n0 00000000\r\n"},
        {"a short CRC", "TEEWARD COMMIT 1\r\n1\r\n.A.1-1.tmp\r\nA\r\n0 0000000\r\n"},
        {"a signed size", "TEEWARD COMMIT 1\r\n1\r\n.A.1-1.tmp\r\nA\r\n-1 00000000\r\n"},
        {"a size too large", "TEEWARD COMMIT 1\r\n1\r\n.A.1-1.tmp\r\nA\r\n18446744073709551616 00000000\r\n"},
        {"a line without CR", "TEEWARD COMMIT 1\r\n1\r\n.A.1-1.tmp\nA\r\n0 00000000\r\n"},
        {"one file twice",
         "TEEWARD COMMIT 1\r\n2\r\n.A.1-1.tmp\r\nA\r\n0 00000000\r\n.A.1-2.tmp\r\na\r\n0 00000000\r\n"},
        {"one temporary file twice",
         "TEEWARD COMMIT 1\r\n2\r\n.A.1-1.tmp\r\nA\r\n0 00000000\r\n.a.1-1.TMP\r\nB\r\n0 00000000\r\n"},
    };
    for (const Case& c : cases) EXPECT_FALSE(parse_record(with_sum(c.body))) << c.what;
    // The same form with nothing wrong in it is accepted, which shows that the rows above fail for
    // the part each one changes.
    EXPECT_TRUE(parse_record(with_sum("TEEWARD COMMIT 1\r\n1\r\n.A.1-1.tmp\r\nA\r\n0 00000000\r\n")));
    EXPECT_FALSE(parse_record(record_text(entries) + "\r\n")) << "bytes after the END line";
}

TEST(CommitRecord, TellsTheNewContentFromAnyOther) {
    const RecordEntry entry{".A.1-1.tmp", "A", 5, crc32("12345")};
    EXPECT_TRUE(holds_new_content(entry, "12345"));
    // The right size with another sum; the next line has the wrong size.
    EXPECT_FALSE(holds_new_content(entry, "12346"));
    EXPECT_FALSE(holds_new_content(entry, "1234"));
}

TEST(HiddenNames, TemporaryNamesTellTheirFileAndWriter) {
    EXPECT_EQ(temporary_name("GOLF.SCR", 4242, 7), ".GOLF.SCR.4242-7.tmp");
    const auto parsed = parse_temporary_name(".GOLF.SCR.4242-7.tmp");
    ASSERT_TRUE(parsed);
    // The target has a dot of its own and still comes back whole.
    EXPECT_EQ(parsed->target, "GOLF.SCR");
    EXPECT_EQ(parsed->writer, 4242);
    // The ending is matched in either case, while the target keeps its own.
    EXPECT_EQ(parse_temporary_name("..NAM.1-1.TMP")->target, ".NAM");
    // Both numbers have to be there and be plain digits, without a sign or letters, and the writer
    // cannot be 0. In "..4242-7.tmp" the numbers are right but no target is left between the dots.
    for (const char* other : {"GOLF.SCR", ".GOLF.SCR", ".GOLF.SCR.tmp", ".GOLF.SCR.4242.tmp", ".GOLF.SCR.-1-7.tmp",
                              ".GOLF.SCR.0-7.tmp", ".GOLF.SCR.42x-7.tmp", ".GOLF.SCR.4242-.tmp", "..4242-7.tmp",
                              ".GOLF.SCR.+4-7.tmp", ".GOLF.commit", ".tmp", "..tmp", ".TMP"}) {
        EXPECT_FALSE(parse_temporary_name(other)) << other;
    }
}

// Windows gives process ids up to 2^32 - 1: every one is written and read whole,
// as are the larger ones other systems may give.
TEST(HiddenNames, AWriterOfTwoToTheThirtyFirstOrMoreIsReadBack) {
    // The largest signed 32-bit number, the first one past it, the largest unsigned one, and 2^40,
    // which does not fit in 32 bits at all.
    for (const std::int64_t writer : {std::int64_t{2147483647}, std::int64_t{2147483648}, std::int64_t{4294967295},
                                      std::int64_t{1} << 40}) {
        const std::string name = temporary_name("GOLF.SCR", writer, 3);
        EXPECT_EQ(name, ".GOLF.SCR." + std::to_string(writer) + "-3.tmp");
        const auto parsed = parse_temporary_name(name);
        ASSERT_TRUE(parsed) << name;
        EXPECT_EQ(parsed->writer, writer);
        // The name goes through a record as well, because parse_record refuses temporary names
        // that do not follow the pattern; a writer it could not read would cost the whole record.
        const RecordEntry entry{name, "GOLF.SCR", 5, 7};
        const auto record = parse_record(record_text({entry}));
        ASSERT_TRUE(record) << name;
        EXPECT_EQ(record->at(0).temporary, name);
    }
}

TEST(HiddenNames, RecordNamesTellTheirSet) {
    EXPECT_EQ(record_name("GOLF"), ".GOLF.commit");
    EXPECT_EQ(record_base(".GOLF.commit"), "GOLF");
    EXPECT_EQ(record_base(".golf.COMMIT"), "golf");
    // An empty base is a valid answer, for a set whose files are bare extensions such as .NAM. It
    // differs from no answer, which ".commit" gets below because it lacks the second dot.
    EXPECT_EQ(record_base("..commit"), "");
    EXPECT_FALSE(record_base("GOLF.commit"));
    EXPECT_FALSE(record_base(".commit"));
    EXPECT_FALSE(record_base(".GOLF.NAM"));
}

TEST(HiddenNames, SplitsAPathIntoFolderAndName) {
    // The cut comes after the last backslash, slash or colon, and that character stays with the
    // folder, so the two parts joined give the path again. "C:GOLF" therefore keeps "C:" without a
    // backslash, which would name another folder.
    const std::pair<const char*, std::pair<std::string_view, std::string_view>> cases[] = {
        {"\\TEEWRD\\GOLF", {"\\TEEWRD\\", "GOLF"}}, {"\\TEEWRD\\", {"\\TEEWRD\\", ""}},
        {"DATA/GOLF.NAM", {"DATA/", "GOLF.NAM"}},  {"C:GOLF", {"C:", "GOLF"}},
        {"GOLF", {"", "GOLF"}},                    {"C:\\GOLF", {"C:\\", "GOLF"}},
    };
    for (const auto& [path, parts] : cases) EXPECT_EQ(split_path(path), parts) << path;
}

}  // namespace
}  // namespace teeward::platform
