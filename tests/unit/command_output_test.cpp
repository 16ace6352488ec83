// What the commands on a set write to standard output: the set's Latin-1 texts in
// the encoding asked for, and a set named by one of its files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/standard_streams.hpp"
#include "shell/command_line.hpp"
#include "shell/subcommand.hpp"
#include "support/command_run.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using teeward::platform::TextEncoding;
using Args = std::vector<std::string>;
using teeward::testing::club;

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The report tests' set with its first player renamed José Núñez (Latin-1 bytes).
class LatinNames : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* ext : {".NAM", ".SCR", ".HLD"}) {
            std::string bytes = read_bytes(club + ext);
            if (std::string(ext) == ".NAM") bytes.replace(bytes.find("zeta\r\n"), 4, latin1_name);
            std::ofstream(folder_.path() / (std::string("CLUB") + ext), std::ios::binary) << bytes;
        }
    }

    struct Output {
        int status;
        std::string out, err;
    };
    Output run(const Args& args, TextEncoding locale) const {
        std::ostringstream out, err;
        const auto status = teeward::shell::run_without_service(teeward::shell::parse_command_line(args, {}), out,
                                                                err, locale);
        return {status.value_or(-1), out.str(), err.str()};
    }
    std::string base() const { return (folder_.path() / "CLUB").string(); }

    static constexpr const char* latin1_name = "Jos\xe9 N\xfa\xf1" "ez";
    static constexpr const char* utf8_name = "Jos\xc3\xa9 N\xc3\xba\xc3\xb1" "ez";
    teeward::testing::TempFolder folder_;
};

// Each command that writes the set's texts: UTF-8 under a UTF-8 locale, the stored
// bytes under any other, and --encoding chooses either anywhere.
TEST_F(LatinNames, TheNamesGoOutInTheEncodingOfStandardOutput) {
    struct Case {
        Args options;
        TextEncoding locale;
        bool utf8;
    };
    const std::vector<Case> cases = {
        {{}, TextEncoding::utf8, true},
        {{}, TextEncoding::latin1, false},
        {{"--encoding=latin1"}, TextEncoding::utf8, false},
        {{"--encoding", "utf8"}, TextEncoding::latin1, true},
    };
    for (const char* command : {"report", "explain", "history"}) {
        for (const auto& c : cases) {
            Args args{command};
            args.insert(args.end(), c.options.begin(), c.options.end());
            args.push_back(base());
            const auto stored = run({command, "--encoding=latin1", base()}, TextEncoding::latin1);
            const auto result = run(args, c.locale);
            const std::string what = ::testing::PrintToString(args);
            ASSERT_EQ(result.status, 0) << what << result.err;
            EXPECT_NE(result.out.find(c.utf8 ? utf8_name : latin1_name), std::string::npos) << what;
            EXPECT_EQ(result.out.find(c.utf8 ? latin1_name : utf8_name), std::string::npos) << what;
            // Nothing else changes: the same text once the name is given back its bytes.
            std::string back = result.out;
            if (c.utf8) {
                for (std::size_t at; (at = back.find(utf8_name)) != std::string::npos;) {
                    back.replace(at, std::string(utf8_name).size(), latin1_name);
                }
            }
            EXPECT_EQ(back, stored.out) << what;
        }
    }
}

TEST_F(LatinNames, JsonAndTheExportAreUtf8WhateverTheLocale) {
    for (const TextEncoding locale : {TextEncoding::latin1, TextEncoding::utf8}) {
        const auto json = run({"history", "--json", base()}, locale);
        EXPECT_NE(json.out.find(utf8_name), std::string::npos);
        EXPECT_EQ(json.out.find("\xc3\x83"), std::string::npos);  // never converted twice
        const auto csv = run({"export", "--csv", base()}, locale);
        EXPECT_NE(csv.out.find(utf8_name), std::string::npos);
        EXPECT_EQ(csv.out.find("\xc3\x83"), std::string::npos);
    }
}

// A path to one of the set's files names the set, in every command on a set.
TEST(SetFilePath, NamesTheSetInEveryCommand) {
    for (const char* command : {"report", "explain", "history", "export"}) {
        Args by_base{command}, by_file{command};
        if (std::string(command) == "export") by_base.push_back("--json"), by_file.push_back("--json");
        by_base.push_back(club);
        const auto expected = teeward::testing::run_command(by_base);
        ASSERT_EQ(expected.status, 0) << command << expected.err;
        for (const char* ext : {".NAM", ".SCR", ".HLD", ".LSD", ".nam", ".Scr"}) {
            Args args = by_file;
            args.push_back(club + ext);
            const auto result = teeward::testing::run_command(args);
            EXPECT_EQ(result.status, 0) << command << ext << result.err;
            EXPECT_EQ(result.out, expected.out) << command << ext;
        }
    }
    // Another extension, or none before it, is a base path as it stands.
    EXPECT_EQ(teeward::testing::run_command({"report", club + ".TXT"}).err,
              "teeward report: " + club + ".TXT.NAM: file not found (error 53)\n");
    EXPECT_EQ(teeward::shell::set_base_path("DATA/.NAM"), "DATA/.NAM");
    EXPECT_EQ(teeward::shell::set_base_path("\\TEEWRD\\SUNDAY.hld"), "\\TEEWRD\\SUNDAY");
}

TEST(Utf8FromLatin1, EveryByteAboveAsciiBecomesItsTwoBytes) {
    std::ostringstream out;
    {
        teeward::platform::EncodedOutput encoded(out, TextEncoding::utf8);
        encoded.stream() << "a\xe9\r\n\f" << std::string("\x80\xff", 2);
    }
    EXPECT_EQ(out.str(), "a\xc3\xa9\r\n\f\xc2\x80\xc3\xbf");
    // A stream that is already bad, or a buffer that takes nothing, is a failed write.
    std::ostringstream bad;
    bad.setstate(std::ios::badbit);
    teeward::platform::EncodedOutput on_bad(bad, TextEncoding::utf8);
    EXPECT_FALSE(on_bad.stream() << "x");
    struct Full : std::streambuf {
        int_type overflow(int_type) override { return traits_type::eof(); }
    } full;
    std::ostream to_full(&full);
    {
        teeward::platform::EncodedOutput encoded(to_full, TextEncoding::utf8);
        EXPECT_FALSE(encoded.stream() << "\xe9" << std::flush);
    }
    EXPECT_FALSE(to_full.good());
}

}  // namespace
