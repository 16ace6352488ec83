// How the dialogs wait: the data file chooser yields the time slice after every
// poll that brings no command event; the dialog procedures poll without yielding.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "dialogs/procedures.hpp"
#include "dialogs/script/script_service.hpp"
#include "platform/console.hpp"
#include "shell/data_file_chooser.hpp"
#include "shell/error_handler.hpp"
#include "support/forwarding_service.hpp"
#include "support/memory_file_system.hpp"

namespace {

using namespace teeward;
using dialogs::DialogEvent;

// The scripted service, counting the yields and the polls that came before each.
class CountingYields final : public teeward::testing::ForwardingService {
public:
    using ForwardingService::ForwardingService;

    int yields = 0;
    std::string polls;  // one letter per poll: c command, k key, n none; y a yield

    std::optional<DialogEvent> poll_event() override {
        auto event = ForwardingService::poll_event();
        polls += !event ? 'n' : event->kind == dialogs::EventKind::command ? 'c' : 'k';
        return event;
    }
    void yield_time_slice() override {
        ++yields;
        polls += 'y';
        ForwardingService::yield_time_slice();
    }
};

class DialogWaiting : public ::testing::Test {
protected:
    void start(const std::string& script) {
        script_.str(script);
        scripted_ = dialogs::make_script_service(files_, script_, transcript_);
        counting_ = std::make_unique<CountingYields>(*scripted_);
        ui_ = std::make_unique<dialogs::Dialogs>(*counting_);
    }

    teeward::testing::MemoryFileSystem files_;
    std::istringstream script_;
    std::ostringstream transcript_;
    std::unique_ptr<dialogs::DialogService> scripted_;
    std::unique_ptr<CountingYields> counting_;
    std::unique_ptr<dialogs::Dialogs> ui_;
};

TEST_F(DialogWaiting, ChooserYieldsAfterEveryPollWithoutCommandEvent) {
    // type: no event; enter: a key event; a click on the combo: a command event that
    // is ignored at once; then Ok.
    start("type golf\nenter\nclick #3001\nclick &Ok\n");
    database::ScoreDatabase db;
    shell::ErrorHandler handler(db, *ui_, files_, counting_->console());
    const auto name = shell::choose_data_file(*ui_, files_, "\\TEEWRD\\", handler).name;
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, "GOLF");
    EXPECT_EQ(counting_->polls, "nykycc");
}

TEST_F(DialogWaiting, ProceduresPollWithoutYielding) {
    start("type 5\nenter\n" "enter\nclick #291\n" "enter\nclick Ok\n");
    EXPECT_EQ(ui_->input_box("Number?", ""), "5");
    EXPECT_EQ(ui_->menu({"&One", ""}, "Menu", ""), 1);
    ui_->title_box("", {{"line"}});
    EXPECT_EQ(counting_->yields, 0);
    EXPECT_EQ(counting_->polls, "nk" "kc" "kc");
}

}  // namespace
