// Every file call of every kind of save fails in turn, with every error code the
// platform gives for a host failure, and the user either retries (Ok, the console
// answered, Yes to the emergency save) or gives up (Cancel). After each run the
// set on the disk is wholly old or wholly new; where it is not the new one the user
// was told, and after a give-up the next save writes the new set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "database/data_files.hpp"
#include "dialogs/dialog_service.hpp"
#include "dialogs/procedures.hpp"
#include "platform/host_file_system.hpp"
#include "shell/error_handler.hpp"
#include "shell/recovering_storage.hpp"
#include "support/faulty_file_system.hpp"
#include "support/memory_file_system.hpp"

namespace {

using namespace teeward;
namespace code = platform::code;
using Files = std::map<std::string, std::string>;

const std::vector<std::string> set_files = {"DATA\\GOLF.NAM", "DATA\\GOLF.SCR", "DATA\\GOLF.HLD"};
const std::string history = "DATA\\GOLF.LSD";

// Every code a host failure becomes: those of the errno values the platform maps,
// one for the failures it does not (a rename across disks), and its own refusals.
std::vector<std::int16_t> platform_codes() {
    std::set<std::int16_t> codes = {code::not_regular_file, code::file_too_large};
    for (int e : {ENOENT, ENOTDIR, EACCES, EPERM, EROFS, ENOSPC, EMFILE, ENFILE, EIO, ENAMETOOLONG, EINVAL,
                  EILSEQ, ENOMEM, EEXIST, EISDIR, EBUSY, ENOTEMPTY, EXDEV}) {
        codes.insert(platform::error_code_for(e));
    }
    return {codes.begin(), codes.end()};
}

// The user: Ok or Cancel at a retry prompt, Yes to the emergency save, Ok to any
// other box, and the set's own base path at a console prompt. Counts what was told.
class User final : public dialogs::Screen, public platform::Console {
public:
    explicit User(bool give_up) : give_up_(give_up) {}

    bool open(dialogs::DialogModel&) override { return true; }
    void close() override {}
    void draw(dialogs::DialogModel&) override {}
    // Only message boxes are answered; any other wait is a question nobody expected.
    void wait_for_input(dialogs::DialogModel& model) override {
        const dialogs::Element* box = model.find(model.top_window());
        if (box == nullptr || !box->window_part.message_box) throw dialogs::ServiceEnded{3, "a window waits"};
        told.push_back(model.text(box->window_part.controls.front()));
        const dialogs::MessageStyle style = box->window_part.message_style;
        dialogs::MessageButton answer = dialogs::MessageButton::ok;
        if (style.buttons == dialogs::MessageButtons::yes_no) answer = dialogs::MessageButton::yes;
        if (style.buttons == dialogs::MessageButtons::ok_cancel && give_up_) answer = dialogs::MessageButton::cancel;
        for (const dialogs::Handle h : box->window_part.controls) {
            if (model.find(h)->id == static_cast<dialogs::ControlId>(answer)) model.feed(dialogs::ClickButton{h});
        }
    }
    void beep() override {}
    platform::Console* console() override { return this; }
    void finish(int, std::string_view) override {}

    void write(std::string_view text) override { told.emplace_back(text); }
    std::string read_line() override { return "DATA\\GOLF"; }

    std::vector<std::string> told;

private:
    bool give_up_;
};

void set_game(database::GameRecord& game, std::int16_t gross, const char* date) {
    game.gross = gross;
    game.date = date;
    game.rating = 70.5f;
    game.slope = 113;
}

// The set as it was saved, and as the program holds it after a change: a new game
// of today for Ann, today's low records, a renamed player.
database::ScoreDatabase old_set() {
    database::ScoreDatabase db;
    db.create_tables(3, 4);
    db.base_path = "DATA\\GOLF";
    db.today_date = "12/21/96";
    db.highest_player = 2;
    db.name(1) = "Ann";
    db.name(2) = "Bob";
    db.page_heading = "Club";
    set_game(db.game(1, 1), 85, "12/01/96");
    return db;
}

void change(database::ScoreDatabase& db, bool rename) {
    if (rename) db.name(2) = "Robert";  // only a save of the whole set writes a name
    set_game(db.game(1, 2), 79, "12/21/96");
    db.today_gross = db.today_net = {79, 1};
}

void write_set(platform::FileSystem& disk, const database::ScoreDatabase& db) {
    for (const platform::NewFile& file : database::data_file_set_files(db)) disk.write_file(file.path, file.bytes);
}

// The set's three files, or the history alone, as the next start (or a command
// reading the set) finds them: a save given up after its commit point is finished.
Files files_of(teeward::testing::MemoryFileSystem& disk, bool of_history = false) {
    teeward::testing::FaultyFileSystem reader(disk);  // finds the commit record as the host does
    Files files;
    for (const std::string& path : of_history ? std::vector<std::string>{history} : set_files) {
        if (disk.exists(path)) files[path] = reader.read_recovered("DATA\\GOLF", path);
    }
    return files;
}

// A kind of save: what is on the disk before it, the set in memory, and the save.
struct Kind {
    const char* name;
    bool saved_set_before;  // the disk holds the changed set already (only the history is new)
    bool renames;           // the change includes a name
    void (*save)(shell::RecoveringStorage&, shell::ErrorHandler&, database::ScoreDatabase&);
};

const Kind kinds[] = {
    {"the data file set", false, true, [](auto& storage, auto&, auto&) { storage.save_data_file_set(); }},
    {"the score and day files", false, false, [](auto& storage, auto&, auto&) { storage.save_score_and_day_files(); }},
    {"the low-score history, when the set is left", true, false,
     [](auto& storage, auto&, auto&) { (void)storage.leave(true); }},
    {"the emergency save", false, true,
     [](auto&, auto& handler, auto&) {
         try {
             (void)handler.run({.extension = ".SCR", .phase = "loaded"},
                               [] { throw platform::IoError(code::input_past_end, "DATA\\GOLF.SCR"); });
         } catch (const shell::Abort&) {
         }
     }},
};

struct SaveRun {
    Files before;
    Files files;
    Files history_before;
    Files history;
    std::vector<std::string> told;
    int operations = 0;
};

// One save on a fresh disk; fail_at 0: no fault.
SaveRun run_save(const Kind& kind, int fail_at, std::int16_t fault, bool give_up, bool save_again = false) {
    teeward::testing::MemoryFileSystem disk;
    disk.make_directory("DATA");
    database::ScoreDatabase db = old_set();
    if (kind.saved_set_before) change(db, kind.renames);
    write_set(disk, db);
    disk.write_file(history,
                    "12/20/96:\r\nLowest gross score= 80 earned by Ann\r\nLowest net score= 80 earned by Ann\r\n");
    if (!kind.saved_set_before) change(db, kind.renames);

    teeward::testing::FaultyFileSystem fs(disk);
    auto answering = std::make_unique<User>(give_up);
    User& user = *answering;
    dialogs::DialogService service(std::move(answering), fs);
    dialogs::Dialogs ui(service);
    shell::ErrorHandler handler(db, ui, fs, user);
    shell::RecoveringStorage storage(db, ui, fs, handler);
    if (fail_at > 0) fs.fail_nth(fail_at, fault);
    const Files before = files_of(disk);
    const Files history_before = files_of(disk, true);
    const int operations_before = fs.operation_count();
    try {
        kind.save(storage, handler, db);
    } catch (const dialogs::ServiceEnded& ended) {
        ADD_FAILURE() << "the service ended: " << ended.reason;
    } catch (const shell::Abort&) {
        // An unrecoverable error: told, and the emergency save offered.
    }
    SaveRun run{before,      files_of(disk), history_before, files_of(disk, true),
                user.told,   fs.operation_count() - operations_before};
    if (save_again) {
        fs.heal();
        user.told.clear();
        (void)storage.leave(true);
        run.files = files_of(disk);
        run.history = files_of(disk, true);
    }
    return run;
}

TEST(SaveFaultSweep, EveryFailedFileCallLeavesAWholeSetAndIsTold) {
    const std::vector<std::int16_t> codes = platform_codes();
    // The history as leaving the set, or an emergency save, files the changed set's day.
    const Files filed = run_save(kinds[2], 0, 0, false).history;
    int injected = 0;
    int given_up_old = 0;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const bool emergency = std::string(kind.name) == "the emergency save";
        const SaveRun clean = run_save(kind, 0, 0, false);
        ASSERT_GT(clean.operations, 0);
        ASSERT_TRUE(clean.files != clean.before || clean.history != clean.history_before);
        ASSERT_TRUE(clean.told.empty() || emergency);
        for (int n = 1; n <= clean.operations; ++n) {
            for (const std::int16_t c : codes) {
                for (const bool give_up : {false, true}) {
                    if (emergency && give_up) continue;  // no retry prompt to give up
                    SCOPED_TRACE("call " + std::to_string(n) + " fails with " + std::to_string(c) +
                                 (give_up ? ", given up" : ", retried"));
                    ++injected;
                    const SaveRun run = run_save(kind, n, c, give_up);
                    const bool is_new = run.files == clean.files;
                    const bool is_old = run.files == run.before;
                    EXPECT_TRUE(is_new || is_old) << "a mixed set";
                    EXPECT_TRUE(run.history == run.history_before || run.history == filed) << "a mixed history";
                    const bool history_new = run.history == clean.history;
                    if (!is_new || !history_new) {
                        const bool told = std::ranges::any_of(run.told, [&](const std::string& text) {
                            return std::ranges::find(clean.told, text) == clean.told.end();
                        });
                        EXPECT_TRUE(told) << "the new set is not on the disk, and nothing said so";
                    }
                    if (!give_up) {
                        // Retried (or saved in an emergency): only an emergency save
                        // that fails itself ends without the new set, and says so.
                        if (!emergency) {
                            EXPECT_TRUE(is_new);
                        }
                    } else if (!is_new || !history_new) {
                        ++given_up_old;
                        const SaveRun again = run_save(kind, n, c, true, true);
                        EXPECT_EQ(again.files, clean.files) << "leaving the set did not write what was given up";
                        EXPECT_EQ(again.history, filed) << "leaving the set did not file the day";
                    }
                }
            }
        }
    }
    RecordProperty("injected", injected);
    RecordProperty("given_up_left_old", given_up_old);
    std::cout << "injected " << injected << " failures into " << std::size(kinds) << " kinds of save with "
              << codes.size() << " codes; " << given_up_old << " given up left the old set\n";
}

}  // namespace
