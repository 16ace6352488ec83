// How the dialogs wait: the data file chooser passes over key events and the
// command events of its other controls; the procedures take the events they wait
// for. Each wait takes one script line, whatever it brings.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "dialogs/procedures.hpp"
#include "dialogs/script/script_service.hpp"
#include "shell/data_file_chooser.hpp"
#include "shell/error_handler.hpp"
#include "support/memory_file_system.hpp"

namespace {

using namespace teeward;

class DialogWaiting : public ::testing::Test {
protected:
    void start(const std::string& script) {
        script_.str(script);
        service_ = dialogs::make_script_service(files_, script_, transcript_);
        ui_ = std::make_unique<dialogs::Dialogs>(*service_);
    }
    // The script lines the waits took, in order.
    std::string waits() const {
        std::string lines;
        std::istringstream transcript(transcript_.str());
        for (std::string line; std::getline(transcript, line);) {
            const auto at = line.find("\"op\":\"wait\"");
            if (at != std::string::npos) lines += line.substr(line.find("\"script_line\":") + 14, 1);
        }
        return lines;
    }

    teeward::testing::MemoryFileSystem files_;
    std::istringstream script_;
    std::ostringstream transcript_;
    std::unique_ptr<dialogs::DialogService> service_;
    std::unique_ptr<dialogs::Dialogs> ui_;
};

TEST_F(DialogWaiting, ChooserPassesOverEverythingButItsButtons) {
    // type: no event; enter: a key event; a click on the combo: a command event that
    // is passed over; then Ok.
    start("type golf\nenter\nclick #3001\nclick &Ok\n");
    database::ScoreDatabase db;
    shell::ErrorHandler handler(db, *ui_, files_, service_->console());
    const auto name = shell::choose_data_file(*ui_, files_, "\\TEEWRD\\", handler).name;
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, "GOLF");
    EXPECT_EQ(waits(), "1234");
}

TEST_F(DialogWaiting, ProceduresTakeTheEventsTheyWaitFor) {
    start("type 5\nenter\n" "enter\nclick #291\n" "enter\nclick Ok\n");
    EXPECT_EQ(ui_->input_box("Number?", ""), "5");
    EXPECT_EQ(ui_->menu({"&One", ""}, "Menu", ""), 1);
    ui_->title_box("", {{"line"}});
    EXPECT_EQ(waits(), "123456");
}

}  // namespace
