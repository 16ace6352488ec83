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
#include "support/memory_file_system.hpp"

namespace {

using namespace teeward;
using dialogs::Align;
using dialogs::ControlId;
using dialogs::DialogEvent;
using dialogs::FrameKind;
using dialogs::Handle;

// The scripted service, counting the yields and the polls that came before each.
class CountingYields final : public dialogs::DialogService {
public:
    explicit CountingYields(dialogs::DialogService& inner) : inner_(inner) {}

    int yields = 0;
    std::string polls;  // one letter per poll: c command, k key, n none; y a yield

    std::optional<DialogEvent> poll_event() override {
        auto event = inner_.poll_event();
        polls += !event ? 'n' : event->kind == dialogs::command_event ? 'c' : 'k';
        return event;
    }
    void yield_time_slice() override {
        ++yields;
        polls += 'y';
        inner_.yield_time_slice();
    }

    std::int16_t connect(std::string_view name, std::int16_t mode) override { return inner_.connect(name, mode); }
    void disconnect() override { inner_.disconnect(); }
    Handle create_window(FrameKind f, std::string_view c, int x, int y, int w, int h) override {
        return inner_.create_window(f, c, x, y, w, h);
    }
    Handle add_static(Handle win, ControlId id, int x, int y, int w, int h, Align a, std::string_view t) override {
        return inner_.add_static(win, id, x, y, w, h, a, t);
    }
    Handle add_button(Handle win, ControlId id, int x, int y, int w, int h, bool d, std::string_view c) override {
        return inner_.add_button(win, id, x, y, w, h, d, c);
    }
    Handle add_edit(Handle win, ControlId id, int x, int y, int w, int h) override {
        return inner_.add_edit(win, id, x, y, w, h);
    }
    Handle add_list(Handle win, ControlId id, int x, int y, int w, int h, bool s) override {
        return inner_.add_list(win, id, x, y, w, h, s);
    }
    Handle add_combo(Handle win, ControlId id, int x, int y, int w, int h) override {
        return inner_.add_combo(win, id, x, y, w, h);
    }
    Handle add_text_view(Handle win, ControlId id, int x, int y, int w, int h, std::string_view t) override {
        return inner_.add_text_view(win, id, x, y, w, h, t);
    }
    Handle add_chart(Handle win, ControlId id, int x, int y, int w, int h,
                     const std::vector<dialogs::ChartPoint>& p) override {
        return inner_.add_chart(win, id, x, y, w, h, p);
    }
    void add_list_entry(Handle l, std::string_view t) override { inner_.add_list_entry(l, t); }
    void add_combo_entry(Handle c, std::string_view t) override { inner_.add_combo_entry(c, t); }
    void fill_combo(Handle c, std::string_view p, int a) override { inner_.fill_combo(c, p, a); }
    int count_combo(Handle c) override { return inner_.count_combo(c); }
    std::string read_combo_entry(Handle c, int i) override { return inner_.read_combo_entry(c, i); }
    std::string read_list_entry(Handle l, int i) override { return inner_.read_list_entry(l, i); }
    void clear_combo(Handle c) override { inner_.clear_combo(c); }
    void select_combo(Handle c, int i) override { inner_.select_combo(c, i); }
    void select_list(Handle l, int i) override { inner_.select_list(l, i); }
    int list_selection(Handle l) override { return inner_.list_selection(l); }
    void set_text(Handle c, std::string_view t) override { inner_.set_text(c, t); }
    std::string get_text(Handle c) override { return inner_.get_text(c); }
    void select_edit_text(Handle e, int f, int l) override { inner_.select_edit_text(e, f, l); }
    void set_focus(Handle c) override { inner_.set_focus(c); }
    void destroy(Handle h) override { inner_.destroy(h); }
    std::int16_t message_box(std::string_view t, std::string_view c, std::int16_t s) override {
        return inner_.message_box(t, c, s);
    }
    void beep() override { inner_.beep(); }
    platform::Console& console() override { return inner_.console(); }
    void finish(int status, std::string_view reason) override { inner_.finish(status, reason); }

private:
    dialogs::DialogService& inner_;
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
    const auto name = shell::choose_data_file(*ui_, "\\TEEWRD\\", handler);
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
