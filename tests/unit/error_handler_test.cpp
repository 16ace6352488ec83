// The error handler's decisions, code by code and by what a failure means at the
// call: the outcome the caller goes on by, which prompt the user sees, and whether
// the operation is repeated.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "database/data_files.hpp"
#include "dialogs/procedures.hpp"
#include "dialogs/script/script_service.hpp"
#include "shell/error_handler.hpp"
#include "support/faulty_file_system.hpp"
#include "support/memory_file_system.hpp"

namespace {

using namespace teeward;
using shell::Call;
using shell::Failing;
using shell::Missing;
using shell::Outcome;
using shell::Work;
namespace code = platform::code;

// How the operation ended: repeated, then done; an outcome; or the program's end.
enum class Ending { repeated, missing, failed, refused, aborted };

struct Case {
    std::int16_t code;
    Call call;           // what a failure means at the call
    const char* script;  // the user's answers to what the handler shows
    Ending ending;
    const char* shown;      // the message or console prompt, or what the caller is to tell; "" for none
    const char* base_path;  // after the handler ran
};

struct Result {
    Ending ending = Ending::repeated;
    std::string shown;
    std::string base_path;
    int attempts = 0;
};

Result run_case(const Case& c) {
    teeward::testing::MemoryFileSystem fs;
    std::istringstream script(c.script);
    std::ostringstream transcript;
    auto service = dialogs::make_script_service(fs, script, transcript);
    dialogs::Dialogs ui(*service);
    database::ScoreDatabase db;
    db.base_path = "DATA\\GOLF";
    shell::ErrorHandler handler(db, ui, fs, service->console());

    Result result;
    try {
        const Outcome outcome = handler.run(c.call, [&] {
            if (++result.attempts == 1) throw platform::IoError(c.code, "DATA\\GOLF.XXX");
        });
        switch (outcome.kind) {
        case Outcome::done: result.ending = Ending::repeated; break;
        case Outcome::missing: result.ending = Ending::missing; break;
        case Outcome::failed: result.ending = Ending::failed; break;
        case Outcome::refused: result.ending = Ending::refused; break;
        }
        if (outcome.kind != Outcome::done) {
            EXPECT_EQ(outcome.code, c.code);
        }
        if (c.call.work == Work::saving && outcome.kind == Outcome::failed) {
            EXPECT_EQ(outcome.path, "DATA\\GOLF.XXX");
        }
        result.shown = outcome.told;
    } catch (const shell::Abort& abort) {
        result.ending = Ending::aborted;
        EXPECT_EQ(abort.code, c.code);
    }
    std::istringstream lines(transcript.str());
    for (std::string line; std::getline(lines, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry["op"] == "message" || entry["op"] == "console_out") {
            EXPECT_TRUE(result.shown.empty()) << "told by the handler and left to the caller: " << line;
            result.shown = entry["text"];
            break;
        }
    }
    result.base_path = db.base_path;
    return result;
}

TEST(ErrorHandler, DecidesByCodeAndTheMeaningAtTheCall) {
    constexpr Call loading{.extension = ".SCR", .missing = Missing::outcome, .phase = "choosing"};
    constexpr Call saving{.work = Work::saving, .extension = ".SCR", .phase = "loaded"};
    const Case cases[] = {
        {code::out_of_memory, {.extension = ".SCR", .phase = "loaded"}, "", Ending::refused,
         "Not enough memory for that big a file.", "DATA\\GOLF"},
        // A missing file is an outcome where the call says so: a new set, the day
        // file, the first start.
        {code::file_not_found, {.extension = ".NAM", .missing = Missing::outcome}, "", Ending::missing, "",
         "DATA\\GOLF"},
        {code::file_not_found, {.extension = ".HLD", .missing = Missing::outcome}, "", Ending::missing, "",
         "DATA\\GOLF"},
        {code::file_not_found, {.missing = Missing::outcome}, "", Ending::missing, "", "DATA\\GOLF"},
        // Where every failure is the caller's (making the data directory), it tells.
        {code::permission_denied, {.failing = Failing::outcome}, "", Ending::failed, "", "DATA\\GOLF"},
        {code::out_of_memory, {.failing = Failing::outcome}, "", Ending::refused,
         "Not enough memory for that big a file.", "DATA\\GOLF"},
        {code::disk_full, {.extension = ".SCR"}, "click Ok\n", Ending::repeated, "Disk full. Replace and press ENTER.",
         "DATA\\GOLF"},
        {code::too_many_files, {.extension = ".SCR"}, "click Ok\n", Ending::repeated,
         "Disk full. Replace and press ENTER.", "DATA\\GOLF"},
        {code::permission_denied, loading, "click Ok\n", Ending::repeated,
         "Disk write protected. Change disk and press ENTER.", "DATA\\GOLF"},
        {code::disk_not_ready, {}, "click Ok\n", Ending::repeated, "Disk not ready. Fix and press ENTER.",
         "DATA\\GOLF"},
        {code::disk_medium, {.extension = ".SCR"}, "click Ok\n", Ending::repeated, "Bad disk. Replace and press ENTER.",
         "DATA\\GOLF"},
        {code::device_fault, {}, "click Ok\n", Ending::repeated, "Device not ready. Fix it and press ENTER.",
         "DATA\\GOLF"},
        {code::out_of_paper, {}, "click Ok\n", Ending::repeated, "Device not ready. Fix it and press ENTER.",
         "DATA\\GOLF"},
        // Only a missing file is the caller's; a missing path asks for a new name.
        {code::path_not_found, {.extension = ".NAM", .missing = Missing::outcome}, "console  C:\\CLUB, more\n",
         Ending::repeated, "Cannot find DATA\\GOLF.XXX.\nFile (or path) not found. New file name? ", "C:\\CLUB"},
        {code::file_not_found, {.extension = ".SCR"}, "console \"MY SET\"\n", Ending::repeated,
         "Cannot find DATA\\GOLF.XXX.\nFile (or path) not found. New file name? ", "MY SET"},
        {code::bad_file_name, {.extension = ".LSD", .missing = Missing::outcome}, "console NEW\n", Ending::repeated,
         "Cannot use the file name DATA\\GOLF.XXX.\nBad file name. New file name? ", "NEW"},
        {code::device_unavailable, {}, "click Ok\n", Ending::aborted,
         "You are trying to use a device that you do not have. Program terminating.", "DATA\\GOLF"},
        // Without players no emergency save is offered.
        {code::input_past_end, loading, "click Ok\n", Ending::aborted, "Error #  62. Cannot recover. Program aborted.",
         "DATA\\GOLF"},
        // A new base path cannot name a file outside the set: nothing to repeat.
        {code::path_file_access, {}, "click Ok\n", Ending::aborted, "Error #  75. Cannot recover. Program aborted.",
         "DATA\\GOLF"},
        // What is not a regular file is never read: a set's file gives the set up
        // (the caller tells why), anything else cannot go on.
        {code::not_regular_file, loading, "", Ending::refused,
         "The file DATA\\GOLF.XXX is not a regular file (it is a pipe, a device or a folder). The set is not loaded.",
         "DATA\\GOLF"},
        {code::file_too_large, {}, "click Ok\nclick Ok\n", Ending::aborted,
         "The file DATA\\GOLF.XXX is larger than the largest set (33554432 bytes).", "DATA\\GOLF"},
        // A save never goes on elsewhere as if it had been made, whatever the call
        // says a missing file means.
        {code::file_not_found, {.work = Work::saving, .extension = ".SCR", .missing = Missing::outcome},
         "console DATA\\GOLF\n", Ending::repeated,
         "Cannot find DATA\\GOLF.XXX.\nFile (or path) not found. New file name? ", "DATA\\GOLF"},
        {code::file_not_found, {.work = Work::saving, .extension = ".NAM"}, "console DATA\\GOLF\n", Ending::repeated,
         "Cannot find DATA\\GOLF.XXX.\nFile (or path) not found. New file name? ", "DATA\\GOLF"},
        {code::out_of_memory, saving, "click Ok\n", Ending::aborted, "Error #  7. Cannot recover. Program aborted.",
         "DATA\\GOLF"},
        // A save's retry prompt offers Cancel, which gives the save up.
        {code::disk_full, saving, "click Ok\n", Ending::repeated, "Disk full. Replace and press ENTER.", "DATA\\GOLF"},
        {code::permission_denied, saving, "click Cancel\n", Ending::failed,
         "Disk write protected. Change disk and press ENTER.", "DATA\\GOLF"},
        {code::not_regular_file, saving, "click Ok\n", Ending::repeated,
         "The file DATA\\GOLF.XXX is not a regular file (it is a pipe, a device or a folder). Replace it and press "
         "ENTER.",
         "DATA\\GOLF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " at a call on \"" + std::string(c.call.extension) + "\"");
        const Result result = run_case(c);
        EXPECT_EQ(result.ending, c.ending);
        EXPECT_EQ(result.attempts, c.ending == Ending::repeated ? 2 : 1);
        EXPECT_EQ(result.shown, c.shown);
        EXPECT_EQ(result.base_path, c.base_path);
    }
}

// A second failure while the handler saves in an emergency is not handled again:
// the program ends at once with that code on the console, and the files it could
// not write stay as they were.
TEST(ErrorHandler, ASecondErrorDuringTheEmergencySaveEndsAtOnce) {
    teeward::testing::MemoryFileSystem disk;
    disk.make_directory("DATA");
    disk.write_file("DATA\\GOLF.NAM", "old names");
    teeward::testing::FaultyFileSystem fs(disk);
    fs.fail_path(".NAM", code::disk_full, teeward::testing::Operation::write);
    std::istringstream script("click Ok\nclick Yes\n");
    std::ostringstream transcript;
    auto service = dialogs::make_script_service(fs, script, transcript);
    dialogs::Dialogs ui(*service);
    database::ScoreDatabase db;
    db.create_tables(2, 2);
    db.name(1) = "Ann";
    db.highest_player = 1;
    db.base_path = "DATA\\GOLF";
    shell::ErrorHandler handler(db, ui, fs, service->console());

    std::int16_t ended_with = 0;
    try {
        (void)handler.run({.extension = ".SCR", .phase = "loaded"},
                         [] { throw platform::IoError(code::input_past_end, "DATA\\GOLF.SCR"); });
    } catch (const shell::Abort& abort) {
        ended_with = abort.code;
    }
    EXPECT_EQ(ended_with, code::disk_full);
    const std::string out = transcript.str();
    EXPECT_NE(out.find("Make emergency save of existing file?"), std::string::npos);
    EXPECT_NE(out.find("\"console_out\",\"text\":\"Error #  61."), std::string::npos);
    EXPECT_EQ(out.find("Disk full. Replace"), std::string::npos);  // no retry prompt
    EXPECT_EQ(disk.read_file("DATA\\GOLF.NAM"), "old names");
}

// Memory that runs out in the middle of a save's commit is error 7 of a save: the
// commit's temporary files are gone, the old set is whole, and the program ends
// with the emergency save offered, not as an internal error.
TEST(ErrorHandler, MemoryRunningOutInACommitIsErrorSevenWithTheEmergencySaveOffered) {
    teeward::testing::MemoryFileSystem disk;
    disk.make_directory("DATA");
    disk.write_file("DATA\\GOLF.NAM", "old names");
    disk.write_file("DATA\\GOLF.SCR", "old scores");
    teeward::testing::FaultyFileSystem fs(disk);
    fs.run_out_of_memory_nth(1, teeward::testing::Operation::write, ".SCR");  // after the new names are written
    std::istringstream script("click Ok\nclick No\n");
    std::ostringstream transcript;
    auto service = dialogs::make_script_service(fs, script, transcript);
    dialogs::Dialogs ui(*service);
    database::ScoreDatabase db;
    db.create_tables(2, 2);
    db.name(1) = "Ann";
    db.highest_player = 1;
    db.base_path = "DATA\\GOLF";
    shell::ErrorHandler handler(db, ui, fs, service->console());

    std::int16_t ended_with = 0;
    try {
        (void)handler.run({.work = Work::saving, .extension = ".SCR", .phase = "loaded"}, [&] {
            fs.replace_files("DATA\\GOLF", {{"DATA\\GOLF.NAM", "new names"}, {"DATA\\GOLF.SCR", "new scores"}});
        });
    } catch (const shell::Abort& abort) {
        ended_with = abort.code;
    }
    EXPECT_EQ(ended_with, code::out_of_memory);
    const std::string out = transcript.str();
    EXPECT_NE(out.find("Error #  7. Cannot recover. Program aborted."), std::string::npos) << out;
    EXPECT_NE(out.find("Make emergency save of existing file?"), std::string::npos) << out;
    EXPECT_EQ(disk.list("DATA\\*"), (std::vector<std::string>{"GOLF.NAM", "GOLF.SCR"}));  // no temporary file
    EXPECT_EQ(disk.read_file("DATA\\GOLF.NAM"), "old names");
    EXPECT_EQ(disk.read_file("DATA\\GOLF.SCR"), "old scores");
}

// The emergency save: the old files are kept twice, as .BAK (replaced by the next
// emergency save) and as numbered copies that no later save replaces, which the
// user is told of; the copies and the new set are one commit, so when its record
// cannot be written nothing of it is there.
struct EmergencyRun {
    std::int16_t ended_with = 0;
    std::string transcript;
};

EmergencyRun emergency_save(teeward::testing::MemoryFileSystem& disk, bool record_fails, const std::string& heading) {
    teeward::testing::FaultyFileSystem fs(disk);
    if (record_fails) fs.fail_path(".commit", code::disk_full, teeward::testing::Operation::write);
    std::istringstream script("click Ok\nclick Yes\nclick Ok\n");
    std::ostringstream transcript;
    auto service = dialogs::make_script_service(fs, script, transcript);
    dialogs::Dialogs ui(*service);
    database::ScoreDatabase db;
    db.create_tables(2, 2);
    db.name(1) = "Ann";
    db.highest_player = 1;
    db.page_heading = heading;
    db.base_path = "DATA\\GOLF";
    db.today_date = "12/21/96";
    shell::ErrorHandler handler(db, ui, fs, service->console());
    EmergencyRun run;
    try {
        (void)handler.run({.extension = ".SCR", .phase = "loaded"},
                         [] { throw platform::IoError(code::input_past_end, "DATA\\GOLF.SCR"); });
    } catch (const shell::Abort& abort) {
        run.ended_with = abort.code;
    }
    run.transcript = transcript.str();
    return run;
}

TEST(ErrorHandler, TheEmergencySaveKeepsTheOldFilesWhereNoLaterSaveReplacesThem) {
    const std::string set[] = {"DATA\\GOLF.NAM", "DATA\\GOLF.SCR", "DATA\\GOLF.HLD"};
    const std::string good[] = {"good names", "good scores", "good day"};
    const std::string kept_message =
        "The files as they were before the emergency save are kept as DATA\\\\GOLF.NAM.#, "
        "DATA\\\\GOLF.SCR.# and DATA\\\\GOLF.HLD.#.";
    teeward::testing::MemoryFileSystem disk;
    disk.make_directory("DATA");
    for (int i = 0; i < 3; ++i) disk.write_file(set[i], good[i]);

    // A first and a second emergency save of partly read sets, then one whose commit fails.
    std::vector<std::string> before_first(std::begin(good), std::end(good));
    const EmergencyRun first = emergency_save(disk, false, "first");
    std::vector<std::string> after_first;
    for (const auto& path : set) after_first.push_back(disk.read_file(path));
    const EmergencyRun second = emergency_save(disk, false, "second");
    std::vector<std::string> after_second;
    for (const auto& path : set) after_second.push_back(disk.read_file(path));
    const EmergencyRun failed = emergency_save(disk, true, "third");

    EXPECT_EQ(first.ended_with, code::input_past_end);
    EXPECT_EQ(second.ended_with, code::input_past_end);
    EXPECT_EQ(failed.ended_with, code::disk_full);
    auto with_number = [&](char n) {
        std::string text = kept_message;
        for (std::size_t at; (at = text.find(".#")) != std::string::npos;) text.replace(at, 2, std::string(".") + n);
        return text;
    };
    EXPECT_NE(first.transcript.find(with_number('1')), std::string::npos) << first.transcript;
    EXPECT_NE(second.transcript.find(with_number('2')), std::string::npos) << second.transcript;
    EXPECT_EQ(failed.transcript.find("are kept as"), std::string::npos);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(set[i]);
        EXPECT_EQ(disk.read_file(set[i] + ".1"), good[i]);  // never replaced
        EXPECT_EQ(disk.read_file(set[i] + ".2"), after_first[i]);
        EXPECT_FALSE(disk.exists(set[i] + ".3"));          // the failed commit left nothing
        EXPECT_EQ(disk.read_file(set[i] + ".BAK"), after_first[i]);
        EXPECT_EQ(disk.read_file(set[i]), after_second[i]);  // the failed commit changed nothing
        EXPECT_NE(after_first[i], good[i]);
    }
    EXPECT_TRUE(disk.list("DATA\\.*").empty());
}

}  // namespace
