// The keys of the windows the long-form report opens, as the dialog model takes
// them: the game list marked by keys and opened by Enter or Explain, and the windows
// that only show something (the explanation, the chart, the exact working) left by
// Esc, Ctrl-C and the close box through their Ok.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/dialog_model.hpp"

namespace {

using namespace teeward::dialogs;

// Every event as "command ID/NOTE; " or "key CODE; ".
std::string events(DialogModel& model) {
    std::string out;
    while (auto e = model.next_event()) {
        if (e->kind == EventKind::key) {
            out += "key " + std::to_string(e->id) + "; ";
        } else {
            out += "command " + std::to_string(e->id);
            if (e->notification != Notification::none) out += "/" + std::to_string(static_cast<int>(e->notification));
            out += "; ";
        }
    }
    return out;
}

// The long-form report as the program makes it: the heading, the game list with
// its first line selected, Ok (not the default), Cancel and Explain; the focus on Ok.
struct Report {
    Handle window, list, ok;
};
Report long_form(DialogModel& m, int games) {
    Report r;
    r.window = m.create_window(FrameKind::caption_only, "Player # 1: Bo", {20, 5, 600, 450});
    m.add_control(r.window, {.kind = ElementKind::static_text, .id = 601, .text = "    Date"});
    r.list = m.add_control(r.window, {.kind = ElementKind::list, .id = 15001, .rect = {15, 30, 570, 370}});
    for (int k = 1; k <= games; ++k) m.add_entry(r.list, "12/" + std::to_string(10 + k) + "/96");
    m.select_entry(r.list, 0);
    r.ok = m.add_control(r.window, {.kind = ElementKind::button, .id = 14604, .text = "&Ok"});
    m.add_control(r.window, {.kind = ElementKind::button, .id = 14605, .text = "&Cancel"});
    m.add_control(r.window, {.kind = ElementKind::button, .id = 14607, .text = "&Explain"});
    m.set_focus(r.ok);
    return r;
}

TEST(ReportWindowKeys, TheGameListIsMarkedByKeysAndOpenedByEnterOrExplain) {
    const struct {
        const char* name;
        std::vector<Key> typed;
        const char* events;
        int marked;  // the selected line after
    } cases[] = {
        {"Shift+Tab from Ok to the list, Down, Enter",
         {Key::named(KeyName::back_tab), Key::named(KeyName::down), Key::named(KeyName::enter)},
         "command 15001/1; key 13; ", 1},
        {"End, then Enter", {Key::named(KeyName::back_tab), Key::named(KeyName::end), Key::named(KeyName::enter)},
         "command 15001/1; key 13; ", 11},
        {"PageDown, Home", {Key::named(KeyName::back_tab), Key::named(KeyName::page_down), Key::named(KeyName::home)},
         "command 15001/1; command 15001/1; ", 0},
        {"Alt+E presses Explain from the list",
         {Key::named(KeyName::back_tab), Key::named(KeyName::down), Key::typed(U'e', true)},
         "command 15001/1; command 14607; ", 1},
        {"E on Ok is Explain's mnemonic", {Key::typed(U'e')}, "command 14607; ", 0},
        {"Enter on Ok presses Ok", {Key::named(KeyName::enter)}, "command 14604; ", 0},
        {"Esc is Cancel", {Key::named(KeyName::back_tab), Key::named(KeyName::escape)}, "command 14605; ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogModel m;
        const Report r = long_form(m, 12);
        m.set_page_rows(r.list, 10);
        for (const Key& k : c.typed) m.feed(k);
        EXPECT_EQ(events(m), c.events);
        EXPECT_EQ(m.find(r.list)->entries.selection(), c.marked);
    }
}

// A window of a text (or chart) and buttons without Cancel or Quit.
struct Shown {
    Handle window, view;
};
Shown showing(DialogModel& m, bool with_field, const std::vector<std::string>& buttons) {
    Shown s;
    s.window = m.create_window(FrameKind::caption_only, "Player # 1: Bo, the index after game 6", {20, 5, 600, 450});
    s.view = m.add_control(s.window, {.kind = ElementKind::text_view, .id = 603, .text = "a\nb\n"});
    if (with_field) m.add_control(s.window, {.kind = ElementKind::edit, .id = 700});
    ControlId id = 14604;
    for (const auto& caption : buttons) {
        m.add_control(s.window, {.kind = ElementKind::button, .id = id++, .text = caption,
                                 .is_default = caption == "&Ok"});
    }
    m.set_focus(s.view);
    return s;
}

TEST(ReportWindowKeys, AWindowThatOnlyShowsIsLeftByEscCtrlCAndTheCloseBox) {
    const struct {
        const char* name;
        bool with_field;
        std::vector<std::string> buttons;
        const char* events;  // after Esc, Ctrl-C and the close box
    } cases[] = {
        {"the explanation", false, {"&Ok", "&Trend", "&Details"}, "command 14604; command 14604; command 14604; "},
        {"the chart or the exact working", false, {"&Ok"}, "command 14604; command 14604; command 14604; "},
        {"the title box", false, {"Ok"}, "command 14604; command 14604; command 14604; "},
        // An answer to give: Ok is no way back.
        {"an input box without Cancel", true, {"Ok"}, ""},
        // Cancel is the way back where there is one.
        {"Ok and Cancel", false, {"&Ok", "&Cancel"}, "command 14605; command 14605; command 14605; "},
        {"no Ok", false, {"&Trend"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogModel m;
        const Shown s = showing(m, c.with_field, c.buttons);
        m.feed(Key::named(KeyName::escape));
        m.feed(Key::named(KeyName::interrupt));
        m.feed(CloseWindow{s.window});
        EXPECT_EQ(events(m), c.events);
    }
}

// The focus starts on the text, whose keys scroll it; a letter presses a button.
TEST(ReportWindowKeys, TheTextHasTheFocusAndScrollsByItsKeys) {
    DialogModel m;
    const Shown s = showing(m, false, {"&Ok", "&Trend", "&Details"});
    m.set_text(s.view, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
    m.set_page_rows(s.view, 4);
    // Input is applied when the program polls.
    m.feed(Key::named(KeyName::end));
    EXPECT_EQ(events(m), "");
    EXPECT_EQ(m.find(s.view)->first_line, 6);
    m.feed(Key::named(KeyName::page_up));
    EXPECT_EQ(events(m), "");
    EXPECT_EQ(m.find(s.view)->first_line, 2);
    m.feed(Key::named(KeyName::home));
    EXPECT_EQ(events(m), "");
    EXPECT_EQ(m.find(s.view)->first_line, 0);
    m.feed(Key::typed(U'd'));
    EXPECT_EQ(events(m), "command 14606; ");
    EXPECT_EQ(m.focus(s.window), m.find(s.view)->handle + 3);  // Details, the third button after the view
}

}  // namespace
