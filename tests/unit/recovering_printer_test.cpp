// A print job inside the error handler, failing once: a printer that is not ready
// is retried or given up at its prompt, a job too big for the memory is told and
// given up, a missing device ends the program. Wherever a job is given up, the
// report that printed it goes on with the set still loaded.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "database/score_database.hpp"
#include "dialogs/procedures.hpp"
#include "dialogs/script/script_service.hpp"
#include "platform/printer.hpp"
#include "shell/error_handler.hpp"
#include "shell/recovering_storage.hpp"
#include "support/memory_file_system.hpp"

namespace {

using namespace teeward;
namespace code = platform::code;

enum class Fault { not_ready, io_error };

// Fails its first job as told, then prints.
class FailingOnce final : public platform::Printer {
public:
    FailingOnce(Fault fault, std::int16_t code) : fault_(fault), code_(code) {}
    void print_job(std::string_view bytes) override {
        if (++attempts == 1) {
            if (fault_ == Fault::not_ready) throw platform::PrinterNotReady("The print queue is stopped.");
            throw platform::IoError(code_, "");
        }
        printed += bytes;
    }
    int attempts = 0;
    std::string printed;

private:
    Fault fault_;
    std::int16_t code_;
};

struct Case {
    const char* name;
    Fault fault;
    std::int16_t code;
    const char* script;  // the user's answers
    bool printed;
    bool ended;          // the program ended (Abort)
    const char* shown;   // the first message box's text
};

TEST(RecoveringPrinter, AJobIsRetriedGivenUpOrEndsTheProgram) {
    const Case cases[] = {
        {"not ready, tried again", Fault::not_ready, 0, "click Ok\n", true, false,
         "Device not ready. Fix it and press ENTER.\\rThe print spooler says: The print queue is stopped.\\rCancel "
         "gives up the printing."},
        {"not ready, given up", Fault::not_ready, 0, "click Cancel\n", false, false,
         "Device not ready. Fix it and press ENTER.\\rThe print spooler says: The print queue is stopped.\\rCancel "
         "gives up the printing."},
        {"out of paper", Fault::io_error, code::out_of_paper, "click Ok\n", true, false,
         "Device not ready. Fix it and press ENTER."},
        {"too big for the memory", Fault::io_error, code::out_of_memory, "click Ok\n", false, false,
         "Not enough memory for that big a file."},
        {"no such device", Fault::io_error, code::device_unavailable, "click Ok\n", false, true,
         "You are trying to use a device that you do not have. Program terminating."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        teeward::testing::MemoryFileSystem fs;
        std::istringstream script(c.script);
        std::ostringstream transcript;
        auto service = dialogs::make_script_service(fs, script, transcript);
        dialogs::Dialogs ui(*service);
        database::ScoreDatabase db;
        db.create_tables(2, 2);
        db.name(1) = "Ann";
        db.highest_player = 1;
        db.base_path = "DATA\\GOLF";
        shell::ErrorHandler handler(db, ui, fs, service->console());
        FailingOnce printer(c.fault, c.code);
        shell::RecoveringPrinter recovering(printer, ui, handler);

        bool ended = false;
        try {
            recovering.print_job("page\f");
        } catch (const shell::Abort& abort) {
            ended = true;
            EXPECT_EQ(abort.code, c.code);
        }
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(printer.printed, c.printed ? "page\f" : "");
        EXPECT_EQ(printer.attempts, c.printed ? 2 : 1);
        EXPECT_EQ(db.name(1), "Ann");  // the set stays loaded
        const std::string out = transcript.str();
        const std::size_t first = out.find("\"op\":\"message\"");
        ASSERT_NE(first, std::string::npos);
        EXPECT_NE(out.find("\"text\":\"" + std::string(c.shown) + "\"", first), std::string::npos) << out;
        EXPECT_EQ(out.find("\"op\":\"message\"", first + 1), std::string::npos) << "one message only: " << out;
    }
}

}  // namespace
