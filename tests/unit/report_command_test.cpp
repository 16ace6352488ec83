#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "reports/report_command.hpp"

namespace {

namespace fs = std::filesystem;
using teeward::reports::run_report_command;

const std::string data = std::string(TEEWARD_TEST_DATA) + "/report";

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Result {
    int status;
    std::string out, err;
};

Result report(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = run_report_command(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(ReportCommand, WritesThePagesThePrinterGets) {
    const auto long_form = report({data + "/CLUB"});
    EXPECT_EQ(long_form.status, 0);
    EXPECT_EQ(long_form.err, "");
    EXPECT_EQ(long_form.out, file_bytes(data + "/club-long.prn"));

    const auto short_sorted = report({"--sorted", "--short", data + "/CLUB"});
    EXPECT_EQ(short_sorted.status, 0);
    EXPECT_EQ(short_sorted.out, file_bytes(data + "/club-short-sorted.prn"));
}

TEST(ReportCommand, OnePlayer) {
    // The heading block, BETA's block as in the whole run, the closing form feed.
    const std::string all = file_bytes(data + "/club-long.prn");
    const std::string heading = all.substr(0, all.find("\r\n\r\n\r\n") + 6);
    const std::string beta = all.substr(all.find("\r\n\r\nPlayer # 4"));
    const auto one = report({"--player", "4", data + "/CLUB"});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out, heading + beta);
}

TEST(ReportCommand, TakesTheBasePathAsTheSettingsFileGivesItAndNeedsNoDayFile) {
    const fs::path dir = fs::temp_directory_path() / ("teeward-report-" + std::to_string(::getpid()));
    fs::create_directories(dir / "DATA");
    fs::copy_file(data + "/CLUB.NAM", dir / "DATA" / "CLUB.NAM", fs::copy_options::overwrite_existing);
    fs::copy_file(data + "/CLUB.SCR", dir / "DATA" / "CLUB.SCR", fs::copy_options::overwrite_existing);
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    const auto result = report({"DATA\\CLUB"});
    fs::current_path(before);
    fs::remove_all(dir);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, file_bytes(data + "/club-long.prn"));
}

TEST(ReportCommand, ErrorsAreOneLineAndAFailingStatus) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Mistakes in the arguments, which add the usage, are in command_line_test.cpp.
    const std::vector<Case> cases = {
        {{data + "/NOSUCH"}, "NOSUCH.NAM: file not found (error 53)"},
        {{"--player", "2", data + "/CLUB"}, "no player # 2"},   // a free slot
        {{"--player", "6", data + "/CLUB"}, "no player # 6"},   // beyond the capacity of 5
    };
    for (const auto& c : cases) {
        const auto result = report(c.args);
        EXPECT_EQ(result.status, 1) << c.says;
        EXPECT_EQ(result.out, "") << c.says;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    }
}

}  // namespace
