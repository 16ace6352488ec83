// Typed texts that cannot be stored: the input box for stored texts refuses them,
// or what the question's own check refuses, with the reason in the error box and
// the same question again; the data file chooser refuses a character without a byte.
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

class TextInputBox : public ::testing::Test {
protected:
    void start(const std::string& script) {
        script_.str(script);
        scripted_ = dialogs::make_script_service(files_, script_, transcript_);
        ui_ = std::make_unique<dialogs::Dialogs>(*scripted_);
    }
    int count(const std::string& line) const {
        const std::string all = transcript_.str();
        int n = 0;
        for (auto at = all.find(line); at != std::string::npos; at = all.find(line, at + 1)) ++n;
        return n;
    }

    teeward::testing::MemoryFileSystem files_;
    std::istringstream script_;
    std::ostringstream transcript_;
    std::unique_ptr<dialogs::DialogService> scripted_;
    std::unique_ptr<dialogs::Dialogs> ui_;
};

TEST_F(TextInputBox, AControlCharacterIsRefusedAndTheSameQuestionAskedAgain) {
    start("answer Ann\\rBob\nclick Ok\nanswer Ann\x1A\nclick Ok\nanswer Ann\n");
    EXPECT_EQ(ui_->text_input_box("Player's name?", ""), "Ann");
    EXPECT_EQ(count("\"text\":\"The character with code 13 cannot be stored. Type the answer again.\""), 1);
    EXPECT_EQ(count("\"text\":\"The character with code 26 cannot be stored. Type the answer again.\""), 1);
    EXPECT_EQ(count("{\"op\":\"beep\"}"), 2);  // every error box beeps first
    EXPECT_EQ(count("\"caption\":\"Cancel\""), 3);  // Cancel offered each time
}

TEST_F(TextInputBox, ACharacterWithoutAByteIsRefusedByItsCode) {
    // Typed as keys: the euro sign replaces the offered answer.
    start("key \u20AC\nenter\nclick Ok\nanswer Club\n");
    EXPECT_EQ(ui_->text_input_box_without_cancel("Page Heading?", "Old"), "Club");
    EXPECT_EQ(count("\"text\":\"The character with code 8364 cannot be stored. Type the answer again.\""), 1);
    EXPECT_EQ(count("\"op\":\"set_text\",\"control\":3,\"text\":\"Old\""), 1);
    EXPECT_EQ(count("\"text\":\"Old\""), 2);  // the same default answer again
    EXPECT_EQ(count("\"caption\":\"Cancel\""), 0);
}

TEST_F(TextInputBox, TheQuestionsOwnCheckRefusesWithItsMessage) {
    start("answer 12,21\nclick Ok\nanswer 12/21/96\n");
    const auto no_comma = [](std::string_view answer) {
        return answer.find(',') == std::string_view::npos ? std::string() : std::string("No comma.");
    };
    EXPECT_EQ(ui_->text_input_box_without_cancel("Date?", "", no_comma), "12/21/96");
    EXPECT_EQ(count("\"text\":\"No comma.\""), 1);
}

TEST_F(TextInputBox, CancelIsReturnedAtOnceWhateverWasTyped) {
    start("type Ann\\r\nclick Cancel\n");
    EXPECT_EQ(ui_->text_input_box("Player's name?", "", [](std::string_view) { return std::string("never"); }),
              std::nullopt);
    EXPECT_EQ(count("\"op\":\"message\""), 0);
}

TEST_F(TextInputBox, TheDataFileChooserRefusesACharacterWithoutAByte) {
    start("key G \u20AC\nclick &Ok\nclick Ok\ntype CLUB\nclick &Ok\n");
    database::ScoreDatabase db;
    shell::ErrorHandler handler(db, *ui_, files_, scripted_->console());
    const auto name = shell::choose_data_file(*ui_, files_, "\\TEEWRD\\", handler).name;
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, "CLUB");
    EXPECT_EQ(count("\"text\":\"The character with code 8364 cannot be stored. Type the answer again.\""), 1);
    EXPECT_EQ(count("\"caption\":\"Golf Data File to Load\""), 2);  // the chooser again
}

}  // namespace
