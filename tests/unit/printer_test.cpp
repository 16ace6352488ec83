// The printer: a file printer chosen by TEEWARD_PRINTER, and the spooler printer
// against a stand-in lp on the PATH that records what it was given (the real
// spooler is tested in tests/cups).
#include "platform/printer.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/io_error.hpp"
#include "support/scoped_env.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using teeward::platform::IoError;
using teeward::testing::ScopedEnv;
namespace code = teeward::platform::code;

// Reads in binary so that CR LF pairs and form feeds compare byte for byte. A file that cannot be
// opened gives an empty string, not an error, so an expected text must be non-empty to prove that
// the file exists.
std::string content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Turns the outcome of an operation into one number to compare: the code of the IoError it threw,
// or 0 when it returned normally. An exception of another type passes through and fails the test.
std::int16_t code_of(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const IoError& error) {
        return error.code();
    }
    return 0;
}

// The reason a printer that is not ready gave, or "printed" when the job was taken.
std::string reason_of(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const teeward::platform::PrinterNotReady& error) {
        EXPECT_EQ(error.code(), code::device_fault);
        return error.reason();
    }
    return "printed";
}

// Two pages of a report: lines ended by CR LF, each page by a form feed.
const std::string job = "Spring league\r\n\r\nAnn   15.2\r\n\f\r\nJos\xE9   9.8\r\n\f\r\n";

class FilePrinterTest : public ::testing::Test {
protected:
    teeward::testing::TempFolder folder_;
    ScopedEnv queue_{"TEEWARD_PRINTER_QUEUE", std::nullopt};
};

TEST_F(FilePrinterTest, AppendsEveryJobAsItStands) {
    const fs::path out = folder_.path() / "printer.out";
    // The unnamed stream is closed at the end of this statement, so the earlier bytes are in the
    // file before the printer opens it.
    std::ofstream(out, std::ios::binary) << "earlier\r\n";
    ScopedEnv printer("TEEWARD_PRINTER", out.string());
    auto p = teeward::platform::make_system_printer();
    p->print_job(job);
    p->print_job("second\r\n\f\r\n");
    EXPECT_EQ(content(out), "earlier\r\n" + job + "second\r\n\f\r\n");
}

TEST_F(FilePrinterTest, AFileThatCannotBeReachedIsAMissingDevice) {
    // Two ways to be out of reach: the parent folder does not exist, or the path is itself a
    // folder. Both must give the same code.
    for (const fs::path& out : {folder_.path() / "no-such-folder" / "printer.out", folder_.path()}) {
        ScopedEnv printer("TEEWARD_PRINTER", out.string());
        EXPECT_EQ(code_of([] { teeward::platform::make_system_printer()->print_job(job); }), code::device_unavailable)
            << out;
    }
}

// A stand-in for lp: records its arguments, locale and input, says what
// FAKE_LP_MESSAGE holds on its error output and exits with FAKE_LP_STATUS. With
// FAKE_LP_DEAF set it exits without reading anything. A stand-in for lpstat beside
// it records its arguments, writes FAKE_LPSTAT_OUTPUT and exits with
// FAKE_LPSTAT_STATUS.
class SpoolerPrinterTest : public ::testing::Test {
protected:
    SpoolerPrinterTest() {
        fs::create_directory(bin_);
        const fs::path lp = bin_ / "lp";
        std::ofstream(lp) << "#!/bin/sh\n"
                             "[ -n \"$FAKE_LP_DEAF\" ] && exit 0\n"
                             "printf '%s\\n' \"$@\" > \"$FAKE_LP_DIR/args\"\n"
                             "printf '%s' \"$LC_ALL\" > \"$FAKE_LP_DIR/locale\"\n"
                             "cat > \"$FAKE_LP_DIR/job\"\n"
                             "[ -n \"$FAKE_LP_MESSAGE\" ] && printf '%s\\n' \"$FAKE_LP_MESSAGE\" >&2\n"
                             "exit ${FAKE_LP_STATUS:-0}\n";
        fs::permissions(lp, fs::perms::owner_all);
        const fs::path lpstat = bin_ / "lpstat";
        std::ofstream(lpstat) << "#!/bin/sh\n"
                                 "printf '%s\\n' \"$@\" > \"$FAKE_LP_DIR/lpstat-args\"\n"
                                 "printf '%s' \"$FAKE_LPSTAT_OUTPUT\"\n"
                                 "exit ${FAKE_LPSTAT_STATUS:-0}\n";
        fs::permissions(lpstat, fs::perms::owner_all);
    }

    // The printer is made here and not in the constructor, so that it is made after a test has set
    // its own variables.
    void print(std::string_view bytes) { teeward::platform::make_system_printer()->print_job(bytes); }

    teeward::testing::TempFolder folder_;
    teeward::testing::CurrentDirectory cwd_{folder_.path()};
    fs::path bin_ = folder_.path() / "bin";
    ScopedEnv file_{"TEEWARD_PRINTER", std::nullopt};
    ScopedEnv queue_{"TEEWARD_PRINTER_QUEUE", std::nullopt};
    ScopedEnv path_{"PATH", bin_.string() + ":/usr/bin:/bin"};
    ScopedEnv dir_{"FAKE_LP_DIR", folder_.path().string()};
    // A locale other than C, so that a recorded "C" can only come from the printer itself.
    ScopedEnv locale_{"LC_ALL", "de_DE.UTF-8"};
};

TEST_F(SpoolerPrinterTest, PipesTheJobToLpOnTheDefaultQueue) {
    print(job);
    EXPECT_EQ(content("args"), "-s\n");
    EXPECT_EQ(content("job"), job);
    EXPECT_EQ(content("locale"), "C");
}

TEST_F(SpoolerPrinterTest, TheQueueNameIsOneArgumentThatNoShellSees) {
    // A shell would end the command at the semicolon and create the file "owned" in the current
    // folder, which is the temporary one.
    ScopedEnv queue("TEEWARD_PRINTER_QUEUE", "club; touch owned");
    print(job);
    EXPECT_EQ(content("args"), "-s\n-d\nclub; touch owned\n");
    EXPECT_FALSE(fs::exists("owned"));
}

// Every refusal of lp is a printer the user can put right: not ready, with lp's
// own words.
TEST_F(SpoolerPrinterTest, RefusalsAreAPrinterNotReadyWithLpsWords) {
    const struct {
        const char* status;
        const char* message;
        const char* reason;
    } cases[] = {
        {"1", "lp: Error - No default destination.", "lp: Error - No default destination."},
        {"1", "lp: Error - The printer or class does not exist.", "lp: Error - The printer or class does not exist."},
        {"1", "lp: Destination \"CLUB\" is not accepting jobs.", "lp: Destination \"CLUB\" is not accepting jobs."},
        {"1", "", "The print spooler (lp) did not take the job."},
        {"127", "", "The print spooler (lp) cannot be started."},
        {"0", "", "printed"},
    };
    for (const auto& c : cases) {
        ScopedEnv status("FAKE_LP_STATUS", c.status);
        ScopedEnv message("FAKE_LP_MESSAGE", c.message);
        EXPECT_EQ(reason_of([&] { print(job); }), c.reason) << c.message;
    }
}

TEST_F(SpoolerPrinterTest, NoLpToRunIsAPrinterNotReady) {
    fs::create_directory("empty");
    ScopedEnv path("PATH", (folder_.path() / "empty").string());
    EXPECT_EQ(reason_of([&] { print(job); }), "The print spooler (lp) cannot be started.");
}

// A stopped queue would hold the job without a word from lp: lpstat's answer
// tells it first, and no job is sent; when lpstat cannot tell, lp decides.
TEST_F(SpoolerPrinterTest, AStoppedQueueIsNotReadyAndGetsNoJob) {
    const std::string stopped = "printer CLUB disabled since Mon 04 Jan 2027 03:30:00 AM UTC -\n\tPaused by Ann\n";
    const struct {
        const char* queue;
        std::string output;
        const char* status;
        const char* reason;
        const char* lpstat_args;
    } cases[] = {
        {"CLUB", stopped, "0", "printer CLUB disabled since Mon 04 Jan 2027 03:30:00 AM UTC - Paused by Ann", "-p\nCLUB\n"},
        {"", "system default destination: CLUB\nprinter BAR is idle.  enabled since Jan\n" + stopped, "0",
         "printer CLUB disabled since Mon 04 Jan 2027 03:30:00 AM UTC - Paused by Ann", "-d\n-p\n"},
        {"", "system default destination: BAR\nprinter BAR is idle.  enabled since Jan\n" + stopped, "0", "printed",
         "-d\n-p\n"},
        {"", "no system default destination\n" + stopped, "0", "printed", "-d\n-p\n"},
        {"CLUBHOUSE", stopped, "0", "printed", "-p\nCLUBHOUSE\n"},
        {"CLUB", "lpstat: Bad file descriptor\n", "1", "printed", "-p\nCLUB\n"},
    };
    for (const auto& c : cases) {
        fs::remove("args");
        ScopedEnv queue("TEEWARD_PRINTER_QUEUE", c.queue);
        ScopedEnv output("FAKE_LPSTAT_OUTPUT", c.output);
        ScopedEnv status("FAKE_LPSTAT_STATUS", c.status);
        EXPECT_EQ(reason_of([&] { print(job); }), c.reason) << c.output;
        EXPECT_EQ(content("lpstat-args"), c.lpstat_args);
        EXPECT_EQ(fs::exists("args"), std::string(c.reason) == "printed") << "lp runs only for a queue not stopped";
    }
    // No lpstat at all: only lp and the cat it runs are on the PATH.
    fs::remove(bin_ / "lpstat");
    fs::create_directory("tools");
    fs::create_symlink("/bin/cat", "tools/cat");
    ScopedEnv path("PATH", bin_.string() + ":" + (folder_.path() / "tools").string());
    fs::remove("job");
    EXPECT_EQ(reason_of([&] { print(job); }), "printed");
    EXPECT_EQ(content("job"), job);
}

TEST(SpoolerReason, OnePlainLineOfTheSpoolersWords) {
    using teeward::platform::spooler_reason;
    EXPECT_EQ(spooler_reason("lp: Error - No default destination.\n", "none"), "lp: Error - No default destination.");
    EXPECT_EQ(spooler_reason("  first\r\n\tsecond\x1b[1m \n", "none"), "first second [1m");
    EXPECT_EQ(spooler_reason("Caf\xc3\xa9\x7f", "none"), "Caf??");
    EXPECT_EQ(spooler_reason(" \n\t", "none"), "none");
    EXPECT_EQ(spooler_reason(std::string(300, 'x'), "none"), std::string(200, 'x'));
}

TEST_F(SpoolerPrinterTest, AnLpThatStopsReadingIsADeviceFaultNotASigpipe) {
    ScopedEnv deaf("FAKE_LP_DEAF", "1");
    // 4 MiB is far more than a pipe holds by default, so the write cannot finish before lp is
    // gone. This lp exits with 0, so the fault has to come from the broken write and not from the
    // status.
    EXPECT_EQ(code_of([&] { print(std::string(4 << 20, 'x')); }), code::device_fault);
    sigset_t pending;
    sigpending(&pending);
    // A SIGPIPE that was blocked during the write and left pending would strike once unblocked, so
    // none may remain.
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
}

TEST_F(SpoolerPrinterTest, AnEmptyJobStartsNoLp) {
    print("");
    EXPECT_FALSE(fs::exists("args"));
}

}  // namespace
