// The error log: where it lives, the line of each error (the file, the operation
// and the system's message, which the boxes leave out), and its bound.
#include "platform/error_log.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/procedures.hpp"
#include "dialogs/script/script_service.hpp"
#include "platform/io_error.hpp"
#include "shell/error_handler.hpp"
#include "support/memory_file_system.hpp"
#include "support/scoped_env.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace teeward;
using teeward::testing::ScopedEnv;

std::vector<std::string> lines_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// No log is written anywhere after a test.
struct LogTo {
    LogTo(const std::filesystem::path& file) { platform::use_error_log(file, false); }
    ~LogTo() { platform::use_error_log({}, false); }
};

#ifndef _WIN32
TEST(ErrorLog, LivesInTheUsersStateFolder) {
    struct Case {
        std::optional<std::string> state, home;
        const char* path;
    };
    const Case cases[] = {
        {"/var/state", "/home/ann", "/var/state/teeward/teeward.log"},
        {std::nullopt, "/home/ann", "/home/ann/.local/state/teeward/teeward.log"},
        {"relative/state", "/home/ann", "/home/ann/.local/state/teeward/teeward.log"},  // not absolute: ignored
        {"", "/home/ann", "/home/ann/.local/state/teeward/teeward.log"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        ScopedEnv state("XDG_STATE_HOME", c.state);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(platform::error_log_path().string(), c.path);
    }
}
#endif

// The handler writes each error with its file, what it was doing, the phase and the
// system's own words, in a line after the time and the process.
TEST(ErrorLog, TheHandlerLogsTheFileTheOperationAndTheSystemsMessage) {
    teeward::testing::TempFolder folder;
    const auto log = folder.path() / "state" / "teeward.log";
    LogTo to(log);
    teeward::testing::MemoryFileSystem fs;
    std::istringstream script("click Ok\n");
    std::ostringstream transcript;
    auto service = dialogs::make_script_service(fs, script, transcript);
    dialogs::Dialogs ui(*service);
    database::ScoreDatabase db;
    shell::ErrorHandler handler(db, ui, fs, service->console());
    int attempts = 0;
    (void)handler.run({.work = shell::Work::saving, .extension = ".SCR", .phase = "loaded"}, [&] {
        if (++attempts == 1) {
            throw platform::IoError(platform::code::permission_denied, "DATA\\GOLF.SCR",
                                    "rename /club/DATA/.GOLF.SCR.1.tmp: Read-only file system");
        }
    });
    const auto lines = lines_of(log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(
        lines[0], std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ teeward\[\d+\]: error 70 saving DATA\\GOLF\.SCR )"
                             R"(\(context loaded\): rename /club/DATA/\.GOLF\.SCR\.1\.tmp: Read-only file system)")))
        << lines[0];
    // The box keeps its own text, which names no file.
    EXPECT_NE(transcript.str().find("\"Disk write protected. Change disk and press ENTER.\""), std::string::npos);
}

// A file missing where the caller expects it may be (a first start's settings file,
// a new set) is no error: the log stays empty, and so does standard error.
TEST(ErrorLog, AFileExpectedToBeMissingIsNotLogged) {
    teeward::testing::TempFolder folder;
    const auto log = folder.path() / "state" / "teeward.log";
    LogTo to(log);
    teeward::testing::MemoryFileSystem fs;
    std::istringstream script("");
    std::ostringstream transcript;
    auto service = dialogs::make_script_service(fs, script, transcript);
    dialogs::Dialogs ui(*service);
    database::ScoreDatabase db;
    shell::ErrorHandler handler(db, ui, fs, service->console());
    const auto outcome = handler.run({.missing = shell::Missing::outcome, .phase = "reading settings"}, [] {
        throw platform::IoError(platform::code::file_not_found, "TEEWRD.INI", "open TEEWRD.INI: No such file");
    });
    EXPECT_EQ(outcome.kind, shell::Outcome::missing);
    EXPECT_FALSE(std::filesystem::exists(log));
}

// A log grown to the limit becomes teeward.log.1, replacing the one before: the two
// together stay near twice the limit however many errors there are.
TEST(ErrorLog, StaysWithinItsBound) {
    teeward::testing::TempFolder folder;
    const auto log = folder.path() / "teeward.log";
    LogTo to(log);
    const std::string text(1000, 'x');
    const std::uintmax_t lines = 3 * platform::error_log_limit / 1000;
    for (std::uintmax_t i = 0; i < lines; ++i) platform::log_error(std::to_string(i) + " " + text);
    auto old = log;
    old += ".1";
    ASSERT_TRUE(std::filesystem::exists(old));
    EXPECT_LT(std::filesystem::file_size(log), platform::error_log_limit + 1100);
    EXPECT_LT(std::filesystem::file_size(old), platform::error_log_limit + 1100);
    const auto last = lines_of(log);
    ASSERT_FALSE(last.empty());
    EXPECT_NE(last.back().find(": " + std::to_string(lines - 1) + " x"), std::string::npos);  // the newest kept
}

}  // namespace
