// The scripted dialog service: transcript lines, script actions and their misfits.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/script/script_action.hpp"
#include "dialogs/script/script_service.hpp"
#include "platform/console.hpp"
#include "platform/io_error.hpp"

namespace {

using namespace teeward;
using dialogs::Align;
using dialogs::DialogEvent;
using dialogs::FrameKind;
using dialogs::Handle;
using dialogs::ServiceEnded;
using nlohmann::json;

// Lists only; every other file operation is a fault in these tests.
class ListingFiles final : public platform::FileSystem {
public:
    // The key is the pattern exactly as the program passes it. The transparent std::less<> lets
    // find take the std::string_view directly, without building a std::string.
    std::map<std::string, std::vector<std::string>, std::less<>> listings;

    std::vector<std::string> list(std::string_view pattern) override {
        const auto at = listings.find(pattern);
        // A pattern without an entry counts as a path that does not exist. To stand for a folder
        // with no matching files, a test has to register the pattern with an empty vector.
        if (at == listings.end()) throw platform::IoError(platform::code::path_not_found, "");
        return at->second;
    }
    std::string read_file(std::string_view path) override { return fail(path); }
    void write_file(std::string_view path, std::string_view) override { fail(path); }
    // fail throws before size is called; the call is there so that the expression has the return
    // type of the override. The empty() tests and the braces in the overrides below serve the same
    // purpose.
    std::uintmax_t size_creating(std::string_view path) override { return fail(path).size(); }
    bool exists(std::string_view path) override { return !fail(path).empty(); }
    bool is_directory(std::string_view path) override { return !fail(path).empty(); }
    void make_directory(std::string_view path) override { fail(path); }
    void remove_file(std::string_view path) override { fail(path); }
    void rename_file(std::string_view from, std::string_view) override { fail(from); }
    std::vector<std::string> list_folders(std::string_view folder) override { return {fail(folder)}; }
    void remove_folder(std::string_view path) override { fail(path); }
    std::int64_t process_id() override { return 1; }
    bool left_over(std::string_view path, std::int64_t) override { return !fail(path).empty(); }
    void replace_files(std::string_view base_path, const std::vector<platform::NewFile>&) override { fail(base_path); }
    void recover_files(std::string_view base_path) override { fail(base_path); }
    std::string read_recovered(std::string_view, std::string_view path) override { return fail(path); }

private:
    // Declared to return a string although it returns nothing, so that an override can use the
    // call inside its return statement. The path goes into the error, which shows which file a
    // test touched unexpectedly.
    static std::string fail(std::string_view path) {
        throw platform::IoError(platform::code::device_unavailable, std::string(path));
    }
};

// Each test writes a script, calls start, builds windows through service_ and polls. The polls
// consume the script and the transcript records what happened. Nothing may use service_ before
// start, because it is null until then.
class ScriptServiceTest : public ::testing::Test {
protected:
    // May be called again within one test, as the table-driven tests do for each case. The new
    // service numbers its handles from 1 again and sees none of the earlier windows.
    void start(const std::string& script) {
        // An earlier script read to its end leaves the stream's end and fail flags set, and str
        // does not reset them. Without clear the next service would find its script empty.
        script_.clear();
        script_.str(script);
        transcript_.str("");
        service_ = dialogs::make_script_service(files_, script_, transcript_);
    }

    // The transcript as written, for tests that care about the order of fields or the escapes.
    // Parsing loses both, since a json object keeps its keys sorted.
    std::vector<std::string> raw_lines() const {
        std::vector<std::string> out;
        std::istringstream in(transcript_.str());
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    // Parses every line, so a transcript line that is not valid JSON throws here and fails the
    // test that asked.
    std::vector<json> lines() const {
        std::vector<json> out;
        for (const auto& line : raw_lines()) out.push_back(json::parse(line));
        return out;
    }
    std::vector<json> lines_with_op(const std::string& op) const {
        std::vector<json> out;
        // Indexing a const json object requires the key to exist, so this relies on every
        // transcript line having an "op".
        for (const auto& line : lines())
            if (line["op"] == op) out.push_back(line);
        return out;
    }
    // Needs at least one line in the transcript, since back on an empty vector is undefined. The
    // result is a copy because the vector is a temporary.
    json last() const { return lines().back(); }

    // An input box: window, prompt, edit field 101, Ok 1001, Cancel 2001.
    Handle input_box() {
        // Five handles are taken in creation order: the window, the prompt, the edit field, Ok and
        // Cancel. In a fresh service they are 1 to 5, and several tests rely on the window being 1
        // and the field 3.
        const Handle w = service_->create_window(FrameKind::caption_only, "Input Box", 150, 50, 400, 150);
        service_->add_static(w, 0, 0, 8, 400, 70, Align::centred, "Name");
        // Kept in the fixture so that tests can read the field back. A second input box overwrites
        // it, so it refers to the box made last.
        edit_ = service_->add_edit(w, 101, 10, 86, 380, 24);
        service_->add_button(w, 1001, 100, 120, 50, 24, true, "Ok");
        service_->add_button(w, 2001, 250, 120, 50, 24, false, "Cancel");
        return w;
    }

    // Runs a call that has to end the program and hands back the status and reason for checking.
    // An exception of another type passes through and fails the test.
    template <typename Call>
    ServiceEnded ending(Call call) {
        try {
            call();
        } catch (const ServiceEnded& ended) {
            return ended;
        }
        // This failure does not stop the test: the caller goes on with a default ServiceEnded, and
        // its own checks of status and reason still run.
        ADD_FAILURE() << "the service did not end the program";
        return {};
    }

    // The service is built on these three objects, so they are declared before it: members are
    // destroyed in reverse order, and the service goes first.
    ListingFiles files_;
    std::istringstream script_;
    std::ostringstream transcript_;
    std::unique_ptr<dialogs::DialogService> service_;
    Handle edit_ = 0;
};

// The event a pressed button or a double-clicked entry gives, for use with expect_event. The cast
// is needed because braces do not allow narrowing an int; the ids used here fit in 16 bits.
DialogEvent command(Handle window, int id, dialogs::Notification notification = dialogs::Notification::none) {
    return {window, dialogs::EventKind::command, static_cast<std::int16_t>(id), notification};
}
// Enter arrives as a key event whose id is the key code, not a control's id. The notification
// keeps its default, which expect_event compares too.
DialogEvent enter(Handle window) { return {window, dialogs::EventKind::key, dialogs::enter_key}; }

// The message box styles the program shows, by the numbers a transcript gives them.
dialogs::MessageStyle style_numbered(int number) {
    using namespace dialogs::style;
    // The styles are built from the program's own constants, so a number here that differs from
    // what the transcript writes makes the message box tests fail.
    switch (number) {
        case 0: return no_icon + ok;
        case 1: return no_icon + ok_cancel;
        case 36: return question + yes_no;
        case 48: return exclamation + ok;
    }
    ADD_FAILURE() << "no style is numbered " << number;
    return {};
}

// The number a transcript gives a message box's button.
std::int16_t number(dialogs::MessageButton button) { return static_cast<std::int16_t>(button); }

void expect_event(const std::optional<DialogEvent>& got, const DialogEvent& want) {
    // Stops before an empty optional is dereferenced. It leaves only this helper, so the calling
    // test continues with its next line.
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->window, want.window);
    EXPECT_EQ(got->kind, want.kind);
    EXPECT_EQ(got->id, want.id);
    EXPECT_EQ(got->notification, want.notification);
}

TEST_F(ScriptServiceTest, TextsReachTheTranscriptAsJsonWithCrEscaped) {
    start("");
    const Handle w = service_->create_window(FrameKind::caption_only, "", 0, 0, 10, 10);
    // The byte E9 is é in the program's one-byte text. The transcript is UTF-8, where the same
    // letter takes the two bytes C3 A9.
    service_->add_static(w, 7, 0, 0, 10, 10, Align::left, "Line 1\rCaf\xE9");
    EXPECT_NE(raw_lines()[1].find(R"("text":"Line 1\rCafé")"), std::string::npos) << raw_lines()[1];
    EXPECT_EQ(last()["text"], "Line 1\rCaf\xC3\xA9");
}

// ---------------------------------------------------------------- transcript lines

TEST_F(ScriptServiceTest, EveryOperationWritesItsFieldsInOrder) {
    files_.listings["\\TEEWRD\\*.NAM"] = {"CLUB.NAM", "GOLF.NAM"};
    start("");
    EXPECT_EQ(service_->connect("HELLO", 1), 0);
    const Handle w = service_->create_window(FrameKind::caption_system_menu, "Main", 200, 60, 300, 335);
    // The handle is not kept, but it uses up number 2, so the button is 3, the edit field 4, the
    // list 5 and the combo 6 in the lines expected below. Moving a creation call changes those
    // numbers.
    service_->add_static(w, 998, 5, 5, 290, 15, Align::left, "Heading");
    const Handle b = service_->add_button(w, 291, 59, 60, 181, 30, false, "&Load new file");
    const Handle e = service_->add_edit(w, 101, 10, 86, 380, 24);
    const Handle l = service_->add_list(w, 15001, 15, 30, 570, 300, true);
    const Handle c = service_->add_combo(w, 5, 1, 2, 3, 4);
    service_->add_list_entry(l, "Bob");
    service_->add_combo_entry(c, "X");
    // Filling from a pattern gives one "fill" line with all the entries found, not an "entry" line
    // for each.
    service_->fill_combo(c, "\\TEEWRD\\*.NAM");
    service_->clear_combo(c);
    service_->set_text(e, "72");
    service_->select_list(l, 0);
    service_->select_edit_text(e, 0, 2);
    service_->set_focus(b);
    service_->beep();
    service_->console().write("Bad file name. New file name");
    service_->destroy(w);
    service_->disconnect();
    service_->finish(0, "");

    // Compared as raw text, so the order of the fields and the form of the values are part of the
    // format: booleans appear as 0 or 1, and frames and alignments as numbers.
    const std::vector<std::string> want = {
        R"({"op":"connect","name":"HELLO","mode":1})",
        R"({"op":"window","handle":1,"frame":0,"caption":"Main","x":200,"y":60,"w":300,"h":335})",
        R"({"op":"static","handle":2,"window":1,"id":998,"x":5,"y":5,"w":290,"h":15,"align":0,"text":"Heading"})",
        R"({"op":"button","handle":3,"window":1,"id":291,"x":59,"y":60,"w":181,"h":30,"default":0,"caption":"&Load new file"})",
        R"({"op":"edit","handle":4,"window":1,"id":101,"x":10,"y":86,"w":380,"h":24})",
        R"({"op":"list","handle":5,"window":1,"id":15001,"x":15,"y":30,"w":570,"h":300,"sorted":1})",
        R"({"op":"combo","handle":6,"window":1,"id":5,"x":1,"y":2,"w":3,"h":4})",
        R"({"op":"entry","control":5,"text":"Bob"})",
        R"({"op":"entry","control":6,"text":"X"})",
        R"({"op":"fill","control":6,"pattern":"\\TEEWRD\\*.NAM","entries":["CLUB.NAM","GOLF.NAM"]})",
        R"({"op":"clear","control":6})",
        R"({"op":"set_text","control":4,"text":"72"})",
        R"({"op":"select","control":5,"index":0})",
        R"({"op":"select_text","control":4,"first":0,"last":2})",
        R"({"op":"focus","control":3})",
        R"({"op":"beep"})",
        R"({"op":"console_out","text":"Bad file name. New file name"})",
        R"({"op":"destroy","handle":1})",
        R"({"op":"disconnect"})",
        R"({"op":"end","status":0,"reason":""})",
    };
    EXPECT_EQ(raw_lines(), want);
}

TEST_F(ScriptServiceTest, HandlesIncreaseFromOneAndAreNotReused) {
    start("");
    const Handle first = input_box();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(edit_, 3);
    service_->destroy(first);
    // Destroying the window takes its four controls with it, but their numbers stay used: after 1
    // to 5 the next handle is 6.
    EXPECT_EQ(service_->create_window(FrameKind::no_caption, "", 0, 0, 1, 1), 6);
}

TEST_F(ScriptServiceTest, EndIsWrittenOnceAndStaysLast) {
    start("");
    service_->finish(4, "script line 2 \"click Nope\" does not fit");
    // Both calls after the first finish must leave the transcript untouched, including the second
    // finish with its different status.
    service_->beep();
    service_->finish(0, "again");
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(last(), json::parse(R"({"op":"end","status":4,"reason":"script line 2 \"click Nope\" does not fit"})"));
}

// ---------------------------------------------------------------- script lines

TEST(ScriptText, BackslashRAndDoubleBackslashAreTheOnlyEscapes) {
    // Escapes are read from left to right, and a backslash before anything but r or another
    // backslash stays as it is. Three backslashes and an r thus give one backslash and a carriage
    // return, while two backslashes and an r give a backslash and the letter r.
    const struct {
        std::string written, meant;
    } cases[] = {
        {R"(a\rb)", "a\rb"},       {R"(a\\b)", "a\\b"},   {R"(\TEEWRD)", "\\TEEWRD"},
        {R"(\\r)", "\\r"},         {R"(end\)", "end\\"},  {R"(\\\r)", "\\\r"},
        {R"(\n)", "\\n"},          {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(dialogs::unescape_script_text(c.written), c.meant) << c.written;
}

TEST_F(ScriptServiceTest, WaitNamesThePhysicalScriptLineSkippingBlanksAndComments) {
    start("# a comment\n\n  click Ok\n \t \n  #click Cancel\r\ntype   72  \r\nenter\n");
    const Handle w = input_box();
    expect_event(service_->poll_event(), command(w, 1001));
    // Typing changes the field but gives the program no event, so the poll comes back empty
    // although it used up a script line.
    EXPECT_FALSE(service_->poll_event().has_value());
    // One blank separates the verb from its text. Of the three blanks after "type" two are
    // therefore left, and the two at the end stay as well.
    EXPECT_EQ(service_->get_text(edit_), "  72  ");  // blanks kept, CR of CR LF dropped
    expect_event(service_->poll_event(), enter(w));
    const auto waits = lines_with_op("wait");
    ASSERT_EQ(waits.size(), 3u);  // one per action taken, never more
    EXPECT_EQ(waits[0], json::parse(R"({"op":"wait","window":1,"script_line":3})"));
    EXPECT_EQ(waits[1]["script_line"], 6);
    EXPECT_EQ(waits[2]["script_line"], 7);
}

// ---------------------------------------------------------------- click

TEST_F(ScriptServiceTest, ClickFindsAButtonByCaptionWithOrWithoutAmpersand) {
    // Ampersands are ignored on both sides, wherever they stand: "&Exit program" finds "E&xit
    // program". Everything else has to match exactly, including case and trailing blanks.
    const struct {
        std::string caption, action;
        bool fits;
    } cases[] = {
        {"&Ok", "click Ok", true},
        {"&Ok", "click &Ok", true},
        {"Ok", "click &Ok", true},
        {"E&xit program", "click Exit program", true},
        {"E&xit program", "click &Exit program", true},
        {"&Ok", "click ok", false},   // captions compare case by case
        {"&Ok", "click Ok ", false},  // the blank belongs to the caption
        {"&Ok", "click Cancel", false},
        {"&Ok", "click", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption + " / " + c.action);
        start(c.action + "\n");
        const Handle w = service_->create_window(FrameKind::caption_only, "", 0, 0, 100, 100);
        service_->add_button(w, 14604, 0, 0, 10, 10, false, c.caption);
        if (c.fits) {
            expect_event(service_->poll_event(), command(w, 14604));
        } else {
            const auto ended = ending([&] { service_->poll_event(); });
            EXPECT_EQ(ended.status, 4);
            EXPECT_NE(ended.reason.find("line 1"), std::string::npos) << ended.reason;
        }
    }
}

TEST_F(ScriptServiceTest, ClickByIdFindsAnyControlOfTheCurrentWindowOnly) {
    Handle older = 0;
    // Puts an input box over an older window that holds button 5. It returns the box, which is
    // then the current window, and leaves the older handle in the captured variable.
    auto two_windows = [&](const std::string& script) {
        start(script);
        older = service_->create_window(FrameKind::caption_only, "", 0, 0, 100, 100);
        service_->add_button(older, 5, 0, 0, 10, 10, false, "Five");
        return input_box();
    };

    const Handle w = two_windows("click #101\nclick #5\n");
    expect_event(service_->poll_event(), command(w, 101));  // the edit field
    service_->destroy(w);
    // With the box gone the older window is current again, so the same kind of click that cannot
    // reach beneath a window now finds button 5.
    expect_event(service_->poll_event(), command(older, 5));

    // Id 5 exists only in the window beneath, 1234 nowhere, and 99999 does not fit the 16-bit id
    // of an event.
    for (const std::string action : {"click #5", "click #1234", "click #99999"}) {
        SCOPED_TRACE(action);
        two_windows(action + "\n");
        EXPECT_EQ(ending([&] { service_->poll_event(); }).status, 4);
    }
}

// ---------------------------------------------------------------- type, enter, answer

TEST_F(ScriptServiceTest, AnswerTypesTheTextAndPressesEnter) {
    // The last case has three blanks after the verb: one is the separator, two are the answer. A
    // bare "answer" still presses Enter, leaving the field empty.
    const struct {
        std::string action, text;
    } cases[] = {
        {"answer DATA", "DATA"},
        {R"(answer \TEEWRD)", "\\TEEWRD"},
        {R"(answer a\rb\\c)", "a\rb\\c"},
        {"answer", ""},
        {"answer   ", "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        start(c.action + "\n");
        const Handle w = input_box();
        // Text and Enter come from a single poll, unlike "type" followed by "enter", which takes
        // two.
        expect_event(service_->poll_event(), enter(w));
        EXPECT_EQ(service_->get_text(edit_), c.text);
    }
}

TEST_F(ScriptServiceTest, TypingNeedsAnEditFieldOrACombo) {
    start("type GOLF\nanswer X\n");
    const Handle w = service_->create_window(FrameKind::caption_only, "Files", 0, 0, 100, 100);
    const Handle combo = service_->add_combo(w, 5, 0, 0, 10, 10);
    // A combo has an edit part of its own, so typing goes there when the window has no edit field.
    EXPECT_FALSE(service_->poll_event().has_value());
    EXPECT_EQ(service_->get_text(combo), "GOLF");
    service_->destroy(w);
    const Handle menu = service_->create_window(FrameKind::caption_system_menu, "", 0, 0, 100, 100);
    service_->add_button(menu, 291, 0, 0, 10, 10, false, "&Ok");
    // The menu has only a button, so there is nowhere to put the answer, and the action fails as a
    // whole instead of just pressing Enter.
    const auto ended = ending([&] { service_->poll_event(); });
    EXPECT_EQ(ended.status, 4);
    EXPECT_NE(ended.reason.find("line 2"), std::string::npos) << ended.reason;
}

TEST_F(ScriptServiceTest, ActionsThatDoNotFitEndWithStatusFour) {
    // In turn: an argument where none is taken, an unknown verb, a console answer while a window
    // is polled, a verb in the wrong case, and a pick in a window without a list or combo. The box
    // does have an Ok button, so "Click Ok" fails on its capital letter alone.
    const std::string cases[] = {"enter now", "press Ok", "console GOLF", "Click Ok", "pick Bob"};
    for (const auto& action : cases) {
        SCOPED_TRACE(action);
        start(action + "\n");
        input_box();
        const auto ended = ending([&] { service_->poll_event(); });
        EXPECT_EQ(ended.status, 4);
        EXPECT_NE(ended.reason.find("line 1"), std::string::npos) << ended.reason;
    }
}

TEST_F(ScriptServiceTest, APollWithNoWindowShownDoesNotFit) {
    start("enter\n");
    EXPECT_EQ(ending([&] { service_->poll_event(); }).status, 4);
    // The wait line is written before the action is tried, so it is there even for a misfit.
    // Window 0 stands for no window.
    EXPECT_EQ(last(), json::parse(R"({"op":"wait","window":0,"script_line":1})"));
}

TEST_F(ScriptServiceTest, AfterAMisfitEveryLaterActionEndsTheSameWay) {
    start("click Nope\nclick Ok\n");
    input_box();
    const auto first = ending([&] { service_->poll_event(); });
    const auto second = ending([&] { service_->message_box("Saved", "", style_numbered(0)); });
    EXPECT_EQ(second.status, 4);
    EXPECT_EQ(second.reason, first.reason);
}

// ---------------------------------------------------------------- lists and combos

TEST_F(ScriptServiceTest, SortedListsInsertAlphabetically) {
    start("");
    const Handle w = service_->create_window(FrameKind::caption_only, "", 0, 0, 1, 1);
    const Handle sorted = service_->add_list(w, 15001, 0, 0, 1, 1, true);
    const Handle plain = service_->add_list(w, 15002, 0, 0, 1, 1, false);
    for (const char* name : {"Zed", "adam", "*** ALL ***", "Bob", "7 iron", "Bob"}) {
        service_->add_list_entry(sorted, name);
        service_->add_list_entry(plain, name);
    }
    // Case is ignored: by byte value "Bob" would come before "adam". Signs come before digits and
    // digits before letters, and a duplicate is kept as a second entry.
    const std::vector<std::string> in_order = {"*** ALL ***", "7 iron", "adam", "Bob", "Bob", "Zed"};
    const std::vector<std::string> as_added = {"Zed", "adam", "*** ALL ***", "Bob", "7 iron", "Bob"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(service_->read_list_entry(sorted, i), in_order[static_cast<std::size_t>(i)]);
        EXPECT_EQ(service_->read_list_entry(plain, i), as_added[static_cast<std::size_t>(i)]);
    }
    // An index outside the list reads as an empty string and is not an error.
    EXPECT_EQ(service_->read_list_entry(sorted, 6), "");
    EXPECT_EQ(service_->read_list_entry(sorted, -1), "");

    service_->select_list(sorted, 5);  // "Zed"
    // "Al" goes in after "adam" at index 3 and pushes "Zed" from 5 to 6. The selection has to
    // follow the entry, not stay at the old index.
    service_->add_list_entry(sorted, "Al");
    EXPECT_EQ(service_->read_list_entry(sorted, service_->list_selection(sorted)), "Zed");
    // Selecting an index that does not exist clears the selection, which then reads as -1.
    service_->select_list(sorted, 99);
    EXPECT_EQ(service_->list_selection(sorted), -1);
}

TEST_F(ScriptServiceTest, PickSelectsAndDoubleAlsoSendsTheDoubleClick) {
    // The list is sorted, so indexes refer to the order shown: "*** ALL ***" is 0, "Bob" 1 and
    // "Zed" 2, whatever order they were added in.
    const struct {
        std::string action;
        int selection;
        bool event;
    } cases[] = {
        {"pick Bob", 1, false},
        {"pick #2", 2, false},
        {"double Zed", 2, true},
        {"double #0", 0, true},
        {"pick *** ALL ***", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        start(c.action + "\n");
        const Handle w = service_->create_window(FrameKind::caption_system_menu, "", 20, 5, 600, 300);
        const Handle list = service_->add_list(w, 15001, 15, 30, 570, 220, true);
        for (const char* name : {"Zed", "Bob", "*** ALL ***"}) service_->add_list_entry(list, name);
        const auto event = service_->poll_event();
        if (c.event) {
            expect_event(event, command(w, 15001, dialogs::Notification::double_click));
        } else {
            EXPECT_FALSE(event.has_value());
        }
        EXPECT_EQ(service_->list_selection(list), c.selection);
    }
}

TEST_F(ScriptServiceTest, PickOfAnEntryThatIsNotThereDoesNotFit) {
    // With three entries the last index is 2, so #3 is one too far. Case counts in entry names,
    // and -1 is not accepted as a way to clear the selection.
    for (const std::string action : {"pick Nobody", "pick #3", "double bob", "pick #-1"}) {
        SCOPED_TRACE(action);
        start(action + "\n");
        const Handle w = service_->create_window(FrameKind::caption_system_menu, "", 0, 0, 1, 1);
        const Handle list = service_->add_list(w, 15001, 0, 0, 1, 1, false);
        for (const char* name : {"Zed", "Bob", "Al"}) service_->add_list_entry(list, name);
        EXPECT_EQ(ending([&] { service_->poll_event(); }).status, 4);
        // The list was unselected before the action, and a misfit must leave it so.
        EXPECT_EQ(service_->list_selection(list), -1);
    }
}

TEST_F(ScriptServiceTest, ComboShowsItsSelectedEntryInItsEditField) {
    files_.listings["\\TEEWRD\\*.NAM"] = {"CLUB.NAM", "GOLF.NAM"};
    start("pick GOLF.NAM\ndouble #0\n");
    const Handle w = service_->create_window(FrameKind::caption_only, "Files", 0, 0, 1, 1);
    const Handle combo = service_->add_combo(w, 5, 0, 0, 1, 1);
    service_->fill_combo(combo, "\\TEEWRD\\*.NAM");
    EXPECT_EQ(service_->count_combo(combo), 2);
    EXPECT_EQ(service_->read_combo_entry(combo, 1), "GOLF.NAM");
    EXPECT_EQ(service_->read_combo_entry(combo, 2), "");

    EXPECT_FALSE(service_->poll_event().has_value());
    EXPECT_EQ(service_->get_text(combo), "GOLF.NAM");
    // A double click also selects, so the field changes from GOLF.NAM to CLUB.NAM in the same step
    // that gives the event.
    expect_event(service_->poll_event(), command(w, 5, dialogs::Notification::double_click));
    EXPECT_EQ(service_->get_text(combo), "CLUB.NAM");

    service_->select_combo(combo, 1);
    EXPECT_EQ(service_->get_text(combo), "GOLF.NAM");
    service_->select_combo(combo, -1);
    EXPECT_EQ(service_->get_text(combo), "");
    // Text that matches no entry may stand in the field. Clearing the combo removes this text
    // together with the entries.
    service_->set_text(combo, "NEW");
    service_->clear_combo(combo);
    EXPECT_EQ(service_->count_combo(combo), 0);
    EXPECT_EQ(service_->get_text(combo), "");
}

TEST_F(ScriptServiceTest, AFailedListingReachesTheProgramAsAnIoError) {
    start("");
    const Handle w = service_->create_window(FrameKind::caption_only, "", 0, 0, 1, 1);
    const Handle combo = service_->add_combo(w, 5, 0, 0, 1, 1);
    EXPECT_THROW(service_->fill_combo(combo, "\\NOWHERE\\*.NAM"), platform::IoError);
    // The last line is still the creation of the combo: a listing that fails writes no "fill"
    // line.
    EXPECT_EQ(last()["op"], "combo");
}

// ---------------------------------------------------------------- message boxes

TEST_F(ScriptServiceTest, MessageBoxTakesAClickOnOneOfItsButtons) {
    const struct {
        std::int16_t style;
        std::string action;
        // A box takes only a click by caption here: "click #1" does not fit even though Ok is
        // number 1, nor do "enter" and "answer".
        std::int16_t button;  // 0: does not fit
    } cases[] = {
        {48, "click Ok", 1},      {48, "click &Ok", 1},    {0, "click Ok", 1},
        {0, "click Cancel", 0},   {1, "click Cancel", 2},  {1, "click Ok", 1},
        {36, "click Yes", 6},     {36, "click No", 7},     {36, "click &No", 7},
        {36, "click Ok", 0},      {36, "click yes", 0},    {48, "enter", 0},
        {48, "answer Ok", 0},     {48, "click #1", 0},     {48, "console Ok", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + " / " + c.action);
        start("# first line\n" + c.action + "\n");
        if (c.button != 0) {
            EXPECT_EQ(number(service_->message_box("Saved\rdone", "Error", style_numbered(c.style))), c.button);
            const json want = {{"op", "message"},   {"text", "Saved\rdone"}, {"caption", "Error"},
                               {"style", c.style},  {"button", c.button},    {"script_line", 2}};
            // The whole transcript is this one line. It carries the script line itself, where a
            // poll would write a separate wait line.
            EXPECT_EQ(lines(), std::vector<json>{want});  // no wait line
        } else {
            const auto ended = ending([&] { service_->message_box("Saved", "Error", style_numbered(c.style)); });
            EXPECT_EQ(ended.status, 4);
            EXPECT_NE(ended.reason.find("line 2"), std::string::npos) << ended.reason;
            // The message line needs the button chosen, so none is written when the action does
            // not fit.
            EXPECT_TRUE(lines_with_op("message").empty());
        }
    }
}

// ---------------------------------------------------------------- key

TEST_F(ScriptServiceTest, KeyPressesKeysAsEveryServiceDoes) {
    // The field holds "30", wholly selected, with the focus on it. That is why "8" replaces the
    // text, while End drops the selection first and 5 then makes "305". After Tab the focus is on
    // Ok, so Enter gives that button's command instead of a key event.
    const struct {
        std::string action;
        std::optional<DialogEvent> event;  // window 1
        std::string text;                  // of the edit field afterwards
    } cases[] = {
        {"key Enter", enter(1), "30"},
        {"key 8", std::nullopt, "8"},
        {"key End 5 Enter", enter(1), "305"},
        {"key Esc", command(1, 2001), "30"},
        {"key Ctrl+C", command(1, 2001), "30"},
        {"key Tab Enter", command(1, 1001), "30"},
        {"key Tab x", std::nullopt, "x"},
        {"key Alt+c", std::nullopt, "30"},  // "Cancel" has no mnemonic
        {"key Space Shift+Home Backspace", std::nullopt, ""},
        {"key \xC3\xA9", std::nullopt, "\xE9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        start(c.action + "\n");
        input_box();
        service_->set_text(edit_, "30");
        // Selecting both characters makes the first typed key replace them; without this the
        // expected texts would differ.
        service_->select_edit_text(edit_, 0, 2);
        service_->set_focus(edit_);
        const auto event = service_->poll_event();
        if (c.event) {
            expect_event(event, *c.event);
        } else {
            EXPECT_FALSE(event.has_value());
        }
        EXPECT_EQ(service_->get_text(edit_), c.text);
        // A line with several keys is still one action and writes one wait line.
        EXPECT_EQ(lines_with_op("wait").size(), 1u);
    }
}

TEST_F(ScriptServiceTest, KeysPressedAheadWaitForTheNextWindowWithoutAScriptLine) {
    // The first Enter ends the first poll, with "8 Enter" still unused. Those keys are kept and go
    // to the second box, so its poll reads no script line and the transcript has a single wait.
    start("key 1 0 Enter 8 Enter\n");
    const Handle first = input_box();
    expect_event(service_->poll_event(), enter(first));
    EXPECT_EQ(service_->get_text(edit_), "10");
    service_->destroy(first);
    const Handle second = input_box();
    expect_event(service_->poll_event(), enter(second));
    EXPECT_EQ(service_->get_text(edit_), "8");
    EXPECT_EQ(lines_with_op("wait").size(), 1u);
}

TEST_F(ScriptServiceTest, AKeyThatIsNotThereDoesNotFit) {
    // The whole line is checked before any key is pressed: "key Enter Nope" ends the program
    // instead of giving the Enter first.
    for (const std::string action : {"key", "key Nope", "key Enter Nope", "key Alt+", "key Shift+Up", "key ab"}) {
        SCOPED_TRACE(action);
        start(action + "\n");
        input_box();
        const auto ended = ending([&] { service_->poll_event(); });
        EXPECT_EQ(ended.status, 4);
        EXPECT_NE(ended.reason.find("line 1"), std::string::npos) << ended.reason;
    }
}

TEST_F(ScriptServiceTest, KeysAnswerAMessageBoxAsItsButtonsDo) {
    const struct {
        std::int16_t style;
        std::string script;
        std::int16_t button;
        int line;  // of the message line
    } cases[] = {
        {48, "key Esc\n", 1, 1},
        {48, "key Enter\n", 1, 1},
        {1, "key Esc\n", 2, 1},
        {36, "key Esc\nkey n\n", 7, 2},
        {36, "key Tab\nkey Space\n", 7, 2},
        {36, "key Esc\nclick Yes\n", 6, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        start(c.script);
        EXPECT_EQ(number(service_->message_box("Sure?", "", style_numbered(c.style))), c.button);
        const auto messages = lines_with_op("message");
        ASSERT_EQ(messages.size(), 1u);
        // The message line names the script line that closed the box, not the first one it read: 2
        // where Esc or Tab came first.
        EXPECT_EQ(messages[0]["script_line"], c.line);
    }
}

// ---------------------------------------------------------------- running out

TEST_F(ScriptServiceTest, AScriptThatRunsOutEndsWithStatusThreeNamingItsLastLine) {
    // The three places where the program waits for the user must all report an exhausted script in
    // the same way: status 3, as distinct from 4 for an action that does not fit.
    const struct {
        const char* what;
        std::function<void(dialogs::DialogService&)> wait;
    } cases[] = {
        {"poll", [](dialogs::DialogService& s) { s.poll_event(); }},
        {"message box", [](dialogs::DialogService& s) { s.message_box("Sure?", "", style_numbered(36)); }},
        {"console", [](dialogs::DialogService& s) { s.console().read_line(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start("click Ok\n\n# done\n");
        const Handle w = input_box();
        expect_event(service_->poll_event(), command(w, 1001));
        const auto ended = ending([&] { c.wait(*service_); });
        EXPECT_EQ(ended.status, 3);
        EXPECT_NE(ended.reason.find("after line 3"), std::string::npos) << ended.reason;
        // The one wait line belongs to the click; a wait that finds no action left adds none.
        EXPECT_EQ(lines_with_op("wait").size(), 1u);
        service_->finish(ended.status, ended.reason);
        EXPECT_EQ(last()["op"], "end");
        EXPECT_EQ(last()["status"], 3);
    }
}

// ---------------------------------------------------------------- console

TEST_F(ScriptServiceTest, ConsoleReadsComeFromConsoleActions) {
    // The backslashes before T and N are not escapes, so the path arrives unchanged. A bare
    // "console" answers with an empty line.
    start("console \\TEEWRD\\NEW.NAM\nconsole\nclick Ok\n");
    auto& console = service_->console();
    console.write("File (or path) not found. New file name");
    EXPECT_EQ(console.read_line(), "\\TEEWRD\\NEW.NAM");
    EXPECT_EQ(console.read_line(), "");
    const auto ended = ending([&] { console.read_line(); });
    EXPECT_EQ(ended.status, 4);
    EXPECT_NE(ended.reason.find("line 3"), std::string::npos) << ended.reason;
    const std::vector<json> want = {
        {{"op", "console_out"}, {"text", "File (or path) not found. New file name"}},
        {{"op", "console_in"}, {"text", "\\TEEWRD\\NEW.NAM"}},
        {{"op", "console_in"}, {"text", ""}},
    };
    // The misfit leaves no "console_in" line, and console lines carry no script line number.
    EXPECT_EQ(lines(), want);
}

}  // namespace
