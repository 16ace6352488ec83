// The dialog operations over a screen: when they have it draw and wait, and what the
// user hands the model comes back as the program's events and answers.
#include "dialogs/dialog_service.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/procedures.hpp"
#include "support/memory_file_system.hpp"

namespace {

using namespace teeward;
using dialogs::DialogModel;
using dialogs::Key;
using dialogs::KeyName;

// A screen that records its calls, one letter each (o open, d draw, w wait, b beep,
// c close), and at each wait hands the model what the test gave for it.
class RecordingScreen final : public dialogs::Screen {
public:
    explicit RecordingScreen(std::string& calls, bool opens = true) : calls_(calls), opens_(opens) {}

    std::deque<std::function<void(DialogModel&)>> at_waits;

    bool open(DialogModel&) override {
        calls_ += 'o';
        return opens_;
    }
    void close() override { calls_ += 'c'; }
    void draw(DialogModel&) override { calls_ += 'd'; }
    void wait_for_input(DialogModel& model) override {
        calls_ += 'w';
        if (at_waits.empty()) return;
        at_waits.front()(model);
        at_waits.pop_front();
    }
    void beep() override { calls_ += 'b'; }
    platform::Console* console() override { return nullptr; }
    void finish(int, std::string_view) override {}

private:
    std::string& calls_;
    bool opens_;
};

void type(DialogModel& model, std::string_view keys) {
    for (const char c : keys) model.feed(Key::typed(static_cast<char32_t>(c)));
}

class DialogServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto screen = std::make_unique<RecordingScreen>(calls_);
        screen_ = screen.get();
        service_ = std::make_unique<dialogs::DialogService>(std::move(screen), files_);
    }
    // A window with one button, "&Ok" (identifier 5), focused.
    dialogs::Handle window_with_ok() {
        const dialogs::Handle w = service_->create_window(dialogs::FrameKind::caption_only, "W", 0, 0, 100, 100);
        service_->set_focus(service_->add_button(w, 5, 0, 0, 50, 20, true, "&Ok"));
        return w;
    }

    std::string calls_;
    teeward::testing::MemoryFileSystem files_;
    RecordingScreen* screen_ = nullptr;
    std::unique_ptr<dialogs::DialogService> service_;
};

TEST_F(DialogServiceTest, APollDrawsWaitsOnceAndDrawsWhatTheInputChanged) {
    const dialogs::Handle w = window_with_ok();
    screen_->at_waits.push_back([](DialogModel& model) { model.feed(Key::named(KeyName::enter)); });
    const auto event = service_->poll_event();
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->window, w);
    EXPECT_EQ(event->kind, dialogs::EventKind::command);
    EXPECT_EQ(event->id, 5);
    EXPECT_EQ(calls_, "dwd");
    EXPECT_FALSE(service_->poll_event().has_value());  // nothing more: one wait, empty-handed
    EXPECT_EQ(calls_, "dwd" "dwd");
}

TEST_F(DialogServiceTest, KeysTypedAheadAreTheNextPollsWithoutAWait) {
    window_with_ok();
    screen_->at_waits.push_back([](DialogModel& model) {
        model.feed(Key::named(KeyName::enter));
        model.feed(Key::named(KeyName::enter));
    });
    ASSERT_TRUE(service_->poll_event().has_value());
    ASSERT_TRUE(service_->poll_event().has_value());
    EXPECT_EQ(calls_, "dwd" "dd");
}

TEST_F(DialogServiceTest, AMessageBoxWaitsUntilOneOfItsButtonsIsPressed) {
    screen_->at_waits.push_back([](DialogModel&) {});                                    // nothing yet
    screen_->at_waits.push_back([](DialogModel& model) { type(model, "n"); });           // No's mnemonic
    EXPECT_EQ(service_->message_box("Sure?", "", dialogs::style::question + dialogs::style::yes_no),
              dialogs::MessageButton::no);
    EXPECT_EQ(calls_, "d" "wd" "wd" "d");  // drawn open, after each wait, and once gone
}

TEST_F(DialogServiceTest, KeysTypedAheadAnswerAMessageBox) {
    window_with_ok();
    // Enter on the window, then Enter again, which the box that follows takes.
    screen_->at_waits.push_back([](DialogModel& model) {
        model.feed(Key::named(KeyName::enter));
        model.feed(Key::named(KeyName::enter));
    });
    ASSERT_TRUE(service_->poll_event().has_value());
    EXPECT_EQ(service_->message_box("Saved.", "", dialogs::style::no_icon + dialogs::style::ok),
              dialogs::MessageButton::ok);
    EXPECT_EQ(calls_, "dwd" "dd");
}

TEST_F(DialogServiceTest, WithoutAConsoleOfTheScreensALineIsAskedInAnInputBox) {
    std::string prompt;
    screen_->at_waits.push_back([&](DialogModel& model) {
        prompt = model.text(model.find(model.top_window())->window_part.controls.front());
        type(model, "DATA");
        model.feed(Key::named(KeyName::enter));
    });
    platform::Console& console = service_->console();
    console.write("Path: ");  // standard output has it too
    EXPECT_EQ(console.read_line(), "DATA");
    EXPECT_EQ(prompt, "Path: ");  // what was written since the last line read
}

TEST_F(DialogServiceTest, ConnectTellsAScreenThatCannotOpen) {
    EXPECT_EQ(service_->connect("HELLO", 1), 0);
    std::string calls;
    dialogs::DialogService closed(std::make_unique<RecordingScreen>(calls, false), files_);
    EXPECT_EQ(closed.connect("HELLO", 1), 1);
    closed.beep();
    closed.disconnect();
    EXPECT_EQ(calls, "obc");
}

}  // namespace
