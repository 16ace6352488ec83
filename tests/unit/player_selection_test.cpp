// The player selection list through the scripted service.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "database/score_database.hpp"
#include "dialogs/procedures.hpp"
#include "dialogs/script/script_service.hpp"
#include "session/player_selection.hpp"
#include "support/memory_file_system.hpp"

namespace {

using nlohmann::json;
using teeward::session::select_player;
using teeward::session::Selection;

// Runs select_player against a script of user actions instead of a real window. The service reads
// the actions from script_ and records what the dialog does in transcript_, one JSON object to a
// line, so a test can check both the returned selection and the calls that led to it.
class PlayerSelection : public ::testing::Test {
protected:
    // Slot 3 stays unnamed to show that free slots are left out of the list, and two slots share a
    // name to show which of them a choice gives.
    void SetUp() override {
        db.create_tables(6, 3);
        db.name(1) = "zeta";
        db.name(2) = "Bob  ";  // trailing blanks, as only a hand-edited file has them
        db.name(4) = "Alpha";
        db.name(5) = "Alpha";
        db.highest_player = 5;
    }

    // Each call gets a new script and a new service. The transcript is not emptied, so it gathers
    // the lines of every call made in a test.
    Selection choose(const std::string& script, bool all_option) {
        script_.str(script);
        service_ = teeward::dialogs::make_script_service(files_, script_, transcript_);
        teeward::dialogs::Dialogs ui(*service_);
        return select_player(ui, db, "Pick\rone", all_option);
    }

    // Returns the transcript lines with the given "op" in the order they were written, so at(0) is
    // the first such call and back() the last.
    std::vector<json> lines(const std::string& op) const {
        std::vector<json> out;
        std::istringstream in(transcript_.str());
        for (std::string line; std::getline(in, line);) {
            auto j = json::parse(line);
            if (j["op"] == op) out.push_back(j);
        }
        return out;
    }

    teeward::database::ScoreDatabase db;
    teeward::testing::MemoryFileSystem files_;
    std::istringstream script_;
    std::ostringstream transcript_;
    // Declared last and therefore destroyed first, before the files and streams it was made with.
    std::unique_ptr<teeward::dialogs::DialogService> service_;
};

TEST_F(PlayerSelection, WindowAndControls) {
    choose("click &Ok\n", true);
    // If no such line was written, at(0) throws and the test fails, where an unchecked index would
    // be undefined.
    const auto window = lines("window").at(0);
    EXPECT_EQ(window["frame"], 2);
    EXPECT_EQ(window["caption"], "");
    EXPECT_EQ(std::vector<int>({window["x"], window["y"], window["w"], window["h"]}),
              std::vector<int>({70, 5, 400, 440}));
    // From top to bottom the prompt ends at 83, the list runs from 91 to 390 and the buttons from
    // 402 to 427, all within the window's height of 440.
    const auto prompt = lines("static").at(0);
    EXPECT_EQ(prompt["id"], 4000);
    EXPECT_EQ(prompt["text"], "Pick\rone");
    EXPECT_EQ(prompt["align"], 1);
    EXPECT_EQ(std::vector<int>({prompt["x"], prompt["y"], prompt["w"], prompt["h"]}),
              std::vector<int>({0, 8, 400, 75}));
    const auto list = lines("list").at(0);
    EXPECT_EQ(list["id"], 3000);
    EXPECT_EQ(list["sorted"], 1);
    EXPECT_EQ(std::vector<int>({list["x"], list["y"], list["w"], list["h"]}),
              std::vector<int>({40, 91, 320, 299}));
    std::vector<std::string> entries;
    for (const auto& e : lines("entry")) entries.push_back(e["text"]);
    // This is the order in which the lines are added, the extra line first and then the slots. The
    // list does the sorting itself, as its "sorted" value shows.
    EXPECT_EQ(entries, (std::vector<std::string>{"*** ALL ***", "zeta", "Bob  ", "Alpha", "Alpha"}));
    const auto buttons = lines("button");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]["id"], 1000);
    EXPECT_EQ(buttons[0]["caption"], "&Ok");
    EXPECT_EQ(buttons[0]["default"], 1);
    EXPECT_EQ(std::vector<int>({buttons[0]["x"], buttons[0]["y"], buttons[0]["w"], buttons[0]["h"]}),
              std::vector<int>({116, 402, 50, 25}));
    EXPECT_EQ(buttons[1]["id"], 2000);
    EXPECT_EQ(buttons[1]["caption"], "&Cancel");
    EXPECT_EQ(buttons[1]["default"], 0);
    EXPECT_EQ(std::vector<int>({buttons[1]["x"], buttons[1]["y"], buttons[1]["w"], buttons[1]["h"]}),
              std::vector<int>({233, 402, 50, 25}));
    EXPECT_EQ(lines("select").at(0)["index"], 0);
    // Focus is recorded by handle, so it is compared with the handle in the list's own line and
    // not with its id 3000.
    EXPECT_EQ(lines("focus").at(0)["control"], list["handle"]);
    EXPECT_EQ(lines("destroy").back()["handle"], window["handle"]);
}

TEST_F(PlayerSelection, OkAtOnceTakesTheFirstSortedLine) {
    const auto all = choose("click &Ok\n", true);
    // The line reads "*** ALL ***", but the selection carries the short word and slot 0, which is
    // no player's.
    EXPECT_EQ(all.chosen, "ALL");
    EXPECT_TRUE(all.all);
    EXPECT_EQ(all.slot, 0);
    const auto first = choose("click &Ok\n", false);
    EXPECT_EQ(first.chosen, "Alpha");
    EXPECT_EQ(first.slot, 4);  // both Alpha lines give the lower slot
    EXPECT_FALSE(first.all);
}

TEST_F(PlayerSelection, PickAndOkOrDoubleClick) {
    EXPECT_EQ(choose("pick zeta\nclick &Ok\n", true).slot, 1);
    EXPECT_EQ(choose("pick #1\nclick &Ok\n", false).slot, 4);  // the second Alpha line
    EXPECT_EQ(choose("double zeta\n", false).slot, 1);
}

TEST_F(PlayerSelection, OtherCommandsWaitOn) {
    // A click in the list without the double-click notification chooses nothing yet.
    const auto selection = choose("click #3000\npick zeta\nclick &Ok\n", false);
    // Had the plain click ended the dialog, the answer would have been slot 4, the Alpha on the
    // first line.
    EXPECT_EQ(selection.slot, 1);
}

TEST_F(PlayerSelection, CancelChoosesNothing) {
    // The line picked before Cancel must not reach the result.
    const auto selection = choose("pick zeta\nclick &Cancel\n", true);
    EXPECT_TRUE(selection.cancelled());
    EXPECT_EQ(selection.chosen, "");
    EXPECT_EQ(selection.slot, 0);
    EXPECT_FALSE(selection.all);
}

TEST_F(PlayerSelection, ANameWithTrailingBlanksIsStillFound) {
    // The line loses its trailing blanks, so no name equals it exactly; the name
    // that differs only by them is the one meant.
    const auto selection = choose("double #2\n", false);  // Alpha, Alpha, "Bob  ", zeta
    EXPECT_EQ(selection.slot, 2);
    // The name comes back as the database holds it, blanks included, not as the list shows it.
    EXPECT_EQ(selection.chosen, "Bob  ");
}

TEST_F(PlayerSelection, AnEmptyListChoosesNothing) {
    // The new tables hold no names, so the list has no line, and Ok then gives the same result as
    // Cancel.
    db.create_tables(2, 1);
    EXPECT_TRUE(choose("click &Ok\n", false).cancelled());
}

}  // namespace
