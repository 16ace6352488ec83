// The dialog model every service works on: handles, stacking, focus, mnemonics, the
// queue of input and events, sorted lists, message boxes, and what each key does.
#include "dialogs/dialog_model.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogs/message_buttons.hpp"
#include "platform/io_error.hpp"

namespace {

using namespace teeward::dialogs;

// Keys as a test writes them: "club" is four letters, "<Enter>" a named key,
// "<Alt+c>" a mnemonic, "<Shift+End>" a selecting move.
std::vector<Key> keys(std::string_view text) {
    // Shift+Tab stands in the table as a key of its own, back_tab. The other shifted keys are
    // looked up by their plain name once the prefix is gone.
    static const std::pair<std::string_view, KeyName> names[] = {
        {"Enter", KeyName::enter},     {"Esc", KeyName::escape},         {"Ctrl+C", KeyName::interrupt},
        {"Tab", KeyName::tab},         {"Shift+Tab", KeyName::back_tab}, {"Up", KeyName::up},
        {"Down", KeyName::down},       {"Left", KeyName::left},          {"Right", KeyName::right},
        {"Home", KeyName::home},       {"End", KeyName::end},            {"PageUp", KeyName::page_up},
        {"PageDown", KeyName::page_down}, {"Backspace", KeyName::backspace}, {"Delete", KeyName::del},
    };
    std::vector<Key> out;
    // The index is moved by hand over a bracketed name: it is set to the closing bracket, and the
    // loop's own step then passes it. An opening bracket therefore cannot be typed as a character
    // in this notation, and each one needs its closing bracket.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') {
            // Going through unsigned char keeps a byte above 127 from being sign-extended into a
            // huge character code.
            out.push_back(Key::typed(static_cast<unsigned char>(text[i])));
            continue;
        }
        const std::size_t close = text.find('>', i);
        std::string_view name = text.substr(i + 1, close - i - 1);
        i = close;
        // The character behind the four of "Alt+" is the mnemonic, so "Alt+c" gives 'c' at index
        // 4. Its case is passed on as written; the cases use both c and C.
        if (name.starts_with("Alt+")) {
            out.push_back(Key::typed(static_cast<unsigned char>(name[4]), true));
            continue;
        }
        // "Shift+End" becomes End with the shift flag set, which selects while it moves.
        // "Shift+Tab" is left whole, or it would be found as Tab with a shift and not as back_tab.
        const bool shift = name.starts_with("Shift+") && name != "Shift+Tab";
        if (shift) name.remove_prefix(6);
        bool known = false;
        for (const auto& [n, k] : names) {
            if (n == name) {
                out.push_back(Key::named(k, shift));
                known = true;
            }
        }
        // A misspelt key name fails the test here instead of silently leaving a key out of the
        // input.
        EXPECT_TRUE(known) << name;
    }
    return out;
}

// Every event the input makes, in order.
std::vector<DialogEvent> drain(DialogModel& model) {
    // The fed input is worked off by next_event(), so texts, focus and scroll positions are up to
    // date after this loop has run until no event is left. Tests drain before they look at the
    // model, even when they expect no event.
    std::vector<DialogEvent> out;
    while (auto e = model.next_event()) out.push_back(*e);
    return out;
}

// Writes events as one string, so that a single comparison checks their number, order, ids and
// notifications. A combo with id 3001 that changes its selection before Ok is pressed gives
// "command 3001/1; command 1000; "; no events give an empty string.
std::string describe(const std::vector<DialogEvent>& events) {
    std::string out;
    for (const auto& e : events) {
        out += e.kind == EventKind::command ? "command " : "key ";
        out += std::to_string(e.id);
        // The number is left out for a plain button press or key, which is why "command 1000; "
        // has no slash.
        if (e.notification != Notification::none) out += "/" + std::to_string(static_cast<int>(e.notification));
        out += "; ";
    }
    return out;
}

// The windows of the program, built as it builds them.
struct Chooser {
    // These are handles, which name elements in calls to the model. Events carry the control ids
    // instead, such as 1000 for ok.
    Handle window, ok, cancel, combo;
};
// The controls are added in the order Tab visits them: from Ok, two Tabs pass Cancel and reach the
// combo, which the "Down picks the next file" case counts on.
Chooser chooser(DialogModel& m, std::vector<std::string> names = {"CLUB2", "GOLF"}) {
    Chooser c;
    c.window = m.create_window(FrameKind::caption_only, "Golf Data File to Load", {150, 100, 320, 200});
    c.ok = m.add_control(c.window, {.kind = ElementKind::button, .id = 1000, .rect = {240, 8, 64, 24},
                                    .text = "&Ok", .is_default = true});
    c.cancel = m.add_control(c.window, {.kind = ElementKind::button, .id = 2000, .rect = {240, 32, 64, 24},
                                        .text = "&Cancel"});
    c.combo = m.add_control(c.window, {.kind = ElementKind::combo, .id = 3001, .rect = {8, 8, 224, 184}});
    for (const auto& n : names) m.add_entry(c.combo, n);
    // Selecting an entry puts its text into the combo's field, here the offer "CLUB2". Done by the
    // program it raises no event, so the expected strings begin with what the keys caused.
    m.select_entry(c.combo, 0);
    // The focus is on Ok and not on the combo, so the cases can show that typed letters still find
    // their way to the field.
    m.set_focus(c.ok);
    return c;
}

struct InputBox {
    Handle window, edit, ok, cancel;
};
// An input box with an offered answer. Without a Cancel button its handle is 0, which no element
// has because handles count from 1.
InputBox input_box(DialogModel& m, std::string_view answer, bool cancel = true) {
    InputBox b;
    b.window = m.create_window(FrameKind::caption_only, "Input Box", {150, 50, 400, 150});
    m.add_control(b.window, {.kind = ElementKind::static_text, .id = 100, .rect = {0, 8, 400, 70},
                             .text = "Prompt", .align = Align::centred});
    b.edit = m.add_control(b.window, {.kind = ElementKind::edit, .id = 101, .rect = {10, 86, 380, 24}});
    m.set_text(b.edit, answer);
    // The whole offer is selected, so the first character typed replaces it: "30" and then 8 gives
    // "8". End drops the selection first, so End and 5 give "305". The text must be set before
    // there is anything to select.
    m.select_text(b.edit, 0, static_cast<int>(answer.size()));
    // Although Ok is the default button, Enter in the edit field arrives as "key 13" and not as
    // command 1001. Ok answers Enter when it has the focus itself.
    b.ok = m.add_control(b.window, {.kind = ElementKind::button, .id = 1001, .rect = {100, 120, 50, 24},
                                    .text = "Ok", .is_default = true});
    b.cancel = cancel ? m.add_control(b.window, {.kind = ElementKind::button, .id = 2001,
                                                  .rect = {250, 120, 50, 24}, .text = "Cancel"})
                      : 0;
    m.set_focus(b.edit);
    return b;
}

// The game list once it asks which data to change: two "&C" buttons.
struct DataType {
    Handle window, list, date, score, specs, cancel;
};
// Course Specs and Cancel share the mnemonic C, while Date and Score have letters of their own, so
// one window shows both the shared and the single mnemonic.
DataType data_type(DialogModel& m) {
    DataType d;
    d.window = m.create_window(FrameKind::caption_only, "Game data for Ann", {20, 5, 600, 300});
    d.list = m.add_control(d.window, {.kind = ElementKind::list, .id = 15001, .rect = {15, 30, 570, 220}});
    m.add_entry(d.list, "1  11/02/96  92");
    d.date = m.add_control(d.window, {.kind = ElementKind::button, .id = 14600, .text = "&Date"});
    d.score = m.add_control(d.window, {.kind = ElementKind::button, .id = 14601, .text = "&Score"});
    d.specs = m.add_control(d.window, {.kind = ElementKind::button, .id = 14602, .text = "&Course Specs"});
    d.cancel = m.add_control(d.window, {.kind = ElementKind::button, .id = 14603, .text = "&Cancel"});
    // With the focus on a button, a bare letter works as a mnemonic. On the list it would search
    // the entries instead.
    m.set_focus(d.date);
    return d;
}

struct Menu {
    Handle window;
    std::vector<Handle> buttons;
};
// The menu procedure marks its last entry as the way out it is given.
Menu menu(DialogModel& m, const std::vector<std::string>& captions, std::optional<WayOut> last = std::nullopt) {
    // Builds a menu whose buttons have the ids 291, 292 and so on in the order of the captions;
    // the sixth entry of main_menu is therefore command 296. There must be at least one caption,
    // since the first button gets the focus.
    Menu menu{m.create_window(FrameKind::caption_system_menu, "Main Menu", {200, 60, 300, 335}), {}};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        menu.buttons.push_back(m.add_control(menu.window, {.kind = ElementKind::button,
                                                           .id = static_cast<ControlId>(291 + i),
                                                           .text = captions[i]}));
    }
    // Without a mark the model has just the captions to go by, and a caption such as "E&xit to
    // main menu" is not taken for a way back.
    if (last) m.mark_way_out(menu.buttons.back(), *last);
    m.set_focus(menu.buttons.front());
    return menu;
}
const std::vector<std::string> main_menu = {"&Load new file", "File &Modification Menu", "&Player's Menu",
                                            "&Display player data", "&See/reset lowest score", "E&xit program"};

struct Selection {
    Handle window, list, ok, cancel;
};
// Builds a window with a sorted list, so the entries stand in sorted order whatever the order of
// the names: Cy, Ann, Bob is shown as Ann, Bob, Cy.
Selection selection(DialogModel& m, const std::vector<std::string>& names) {
    Selection s;
    s.window = m.create_window(FrameKind::no_caption, "", {70, 5, 400, 440});
    m.add_control(s.window, {.kind = ElementKind::static_text, .id = 4000, .text = "Select name"});
    s.list = m.add_control(s.window, {.kind = ElementKind::list, .id = 3000, .rect = {40, 91, 320, 299},
                                      .sorted = true});
    for (const auto& n : names) m.add_entry(s.list, n);
    s.ok = m.add_control(s.window, {.kind = ElementKind::button, .id = 1000, .text = "&Ok", .is_default = true});
    s.cancel = m.add_control(s.window, {.kind = ElementKind::button, .id = 2000, .text = "&Cancel"});
    // The first entry is selected after the list is filled. A sorted insert keeps the selected
    // entry and not its position, so a selection made earlier would move down with its name.
    m.select_entry(s.list, 0);
    m.set_focus(s.list);
    return s;
}

// Queues the keys and does not work them off; the caller does that with next_event() or drain().
// This lets a test type ahead before the next window exists.
void press(DialogModel& m, std::string_view typed) {
    for (const Key& k : keys(typed)) m.feed(k);
}

// ---------------------------------------------------------------- keys, window by window

TEST(DialogModelKeys, EachKeyDoesWhatTheWindowOffers) {
    struct Case {
        const char* name;
        std::function<Handle(DialogModel&)> window;  // returns the control to look at
        std::string typed;
        // Written as describe() writes them. An empty string means that the keys changed the
        // window without telling the program anything.
        std::string events;
        std::string text;     // of the control looked at, when it has one
        std::string focused;  // the caption or text of the control with the focus
    };
    // The combo completes without regard to case and keeps what was typed: "go" finds GOLF and the
    // field shows "goLF" with "LF" selected. That changes the selection and raises 3001/1, while
    // "club" finds CLUB2, selected already, and raises nothing. The editing case runs from "70.5":
    // Right goes to the end, two Backspaces leave "70", 1 gives "701", Home and Delete "01", 8
    // gives "801", and Shift+End with 2 replaces "01" to end at "82".
    const Case cases[] = {
        // The chooser: the focus on Ok, yet letters go to the field and replace the offer.
        {"chooser Enter takes the offer", [](DialogModel& m) { return chooser(m).combo; }, "<Enter>",
         "command 1000; ", "CLUB2", "&Ok"},
        {"chooser typing replaces the offer", [](DialogModel& m) { return chooser(m).combo; }, "new<Enter>",
         "command 1000; ", "new", "new"},
        // Typing at the end of the field completes it from the list, the rest selected.
        {"chooser typing finds the entry", [](DialogModel& m) { return chooser(m).combo; }, "go<Enter>",
         "command 3001/1; command 1000; ", "goLF", "goLF"},
        {"chooser typing finds the entry selected already", [](DialogModel& m) { return chooser(m).combo; },
         "club<Enter>", "command 1000; ", "club2", "club2"},
        {"chooser typing on replaces the found rest", [](DialogModel& m) { return chooser(m).combo; }, "gox",
         "command 3001/1; ", "gox", "gox"},
        {"chooser Backspace takes the found rest back", [](DialogModel& m) { return chooser(m).combo; },
         "go<Backspace><Enter>", "command 3001/1; command 1000; ", "go", "go"},
        {"chooser blank is typed, not Ok", [](DialogModel& m) { return chooser(m).combo; }, "my golf",
         "", "my golf", "my golf"},
        {"chooser Alt+C is Cancel", [](DialogModel& m) { return chooser(m).combo; }, "<Alt+c>",
         "command 2000; ", "CLUB2", "&Cancel"},
        {"chooser Esc is Cancel", [](DialogModel& m) { return chooser(m).combo; }, "<Esc>", "command 2000; ",
         "CLUB2", "&Ok"},
        {"chooser Down picks the next file", [](DialogModel& m) { return chooser(m).combo; }, "<Tab><Tab><Down>",
         "command 3001/1; ", "GOLF", "GOLF"},
        {"chooser Down then typing", [](DialogModel& m) { return chooser(m).combo; }, "<Tab><Tab><Down>X",
         "command 3001/1; ", "X", "X"},
        // The input box: Enter is the key event it waits for; Esc its Cancel.
        {"input Enter", [](DialogModel& m) { return input_box(m, "30").edit; }, "<Enter>", "key 13; ", "30", "30"},
        {"input typing replaces", [](DialogModel& m) { return input_box(m, "30").edit; }, "8<Enter>", "key 13; ",
         "8", "8"},
        {"input End keeps and appends", [](DialogModel& m) { return input_box(m, "30").edit; }, "<End>5", "",
         "305", "305"},
        {"input editing keys", [](DialogModel& m) { return input_box(m, "70.5").edit; },
         "<Right><Backspace><Backspace>1<Home><Delete>8<Shift+End>2", "", "82", "82"},
        {"input Esc is Cancel", [](DialogModel& m) { return input_box(m, "").edit; }, "<Esc>", "command 2001; ",
         "", ""},
        {"input Ctrl+C is Esc and types nothing", [](DialogModel& m) { return input_box(m, "8").edit; },
         "<Ctrl+C>", "command 2001; ", "8", "8"},
        {"input without Cancel: Esc does nothing", [](DialogModel& m) { return input_box(m, "30", false).edit; },
         "<Esc><Ctrl+C>", "", "30", "30"},
        {"input Tab to Ok then a letter goes back", [](DialogModel& m) { return input_box(m, "Ann").edit; },
         "<Tab>x", "", "x", "x"},
        {"input Tab to Ok then Enter presses it", [](DialogModel& m) { return input_box(m, "Ann").edit; },
         "<Tab><Enter>", "command 1001; ", "Ann", "Ok"},
        {"input Tab to Ok then Space is typed", [](DialogModel& m) { return input_box(m, "Ann").edit; },
         "<Tab> ", "", " ", " "},
        // Menus: a letter alone or with Alt presses; Esc does nothing without Cancel.
        {"menu mnemonic", [](DialogModel& m) { return menu(m, main_menu).buttons[0]; }, "x", "command 296; ",
         "", "E&xit program"},
        {"menu Alt mnemonic", [](DialogModel& m) { return menu(m, main_menu).buttons[0]; }, "<Alt+P>",
         "command 293; ", "", "&Player's Menu"},
        {"menu Esc does nothing", [](DialogModel& m) { return menu(m, main_menu).buttons[0]; }, "<Esc>", "", "",
         "&Load new file"},
        {"menu arrows and Space", [](DialogModel& m) { return menu(m, main_menu).buttons[0]; },
         "<Down><Down><Up> ", "command 292; ", "", "File &Modification Menu"},
        {"menu Shift+Tab wraps", [](DialogModel& m) { return menu(m, main_menu).buttons[0]; }, "<Shift+Tab><Enter>",
         "command 296; ", "", "E&xit program"},
        {"player's menu Esc is Quit",
         [](DialogModel& m) { return menu(m, {"&See Scores", "&Add Score", "&Quit"}).buttons[0]; }, "<Esc>",
         "command 293; ", "", "&See Scores"},
        // Two buttons share C: the key moves the focus between them; Enter presses.
        {"duplicate mnemonic moves the focus", [](DialogModel& m) { return data_type(m).specs; }, "<Alt+c>", "",
         "", "&Course Specs"},
        {"duplicate mnemonic twice", [](DialogModel& m) { return data_type(m).specs; }, "cc", "", "", "&Cancel"},
        {"duplicate mnemonic wraps", [](DialogModel& m) { return data_type(m).specs; }, "ccc<Enter>",
         "command 14602; ", "", "&Course Specs"},
        {"duplicate mnemonic then Space", [](DialogModel& m) { return data_type(m).specs; }, "<Alt+C><Alt+C> ",
         "command 14603; ", "", "&Cancel"},
        {"single mnemonic presses", [](DialogModel& m) { return data_type(m).score; }, "s", "command 14601; ", "",
         "&Score"},
        {"data type Esc is Cancel", [](DialogModel& m) { return data_type(m).specs; }, "<Esc>", "command 14603; ",
         "", "&Date"},
        // A list: moves, type-to-find, Enter for the default button.
        {"list End", [](DialogModel& m) { return selection(m, {"Cy", "Ann", "Bob"}).list; }, "<End>",
         "command 3000/1; ", "", "Cy"},
        {"list Home after End", [](DialogModel& m) { return selection(m, {"Cy", "Ann", "Bob"}).list; },
         "<End><Home><Enter>", "command 3000/1; command 3000/1; command 1000; ", "", "Ann"},
        {"list type-to-find", [](DialogModel& m) { return selection(m, {"Bea", "Ann", "Bob", "Bo"}).list; }, "bob",
         "command 3000/1; command 3000/1; command 3000/1; ", "", "Bob"},
        {"list letter starts again", [](DialogModel& m) { return selection(m, {"Ann", "Abe", "Cy"}).list; }, "ac",
         "command 3000/1; ", "", "Cy"},
        {"list letters are no mnemonics", [](DialogModel& m) { return selection(m, {"Ann", "Otto"}).list; }, "o",
         "command 3000/1; ", "", "Otto"},
        {"list Alt mnemonic", [](DialogModel& m) { return selection(m, {"Ann", "Otto"}).list; }, "<Alt+o>",
         "command 1000; ", "", "&Ok"},
        {"list Esc", [](DialogModel& m) { return selection(m, {"Ann"}).list; }, "<Esc>", "command 2000; ", "",
         "Ann"},
        {"list Up at the top stays", [](DialogModel& m) { return selection(m, {"Ann", "Bob"}).list; }, "<Up>", "",
         "", "Ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new model, so neither focus nor queued input carries over and the
        // handles start from 1 again.
        DialogModel m;
        const Handle looked_at = c.window(m);
        // Taken before the keys are pressed, to check below that each event names this window.
        const Handle window = m.top_window();
        press(m, c.typed);
        const auto events = drain(m);
        // The count of events matters as much as their order. Typing "bob" over the sorted Ann,
        // Bea, Bo, Bob selects Bea, then Bo, then Bob, which makes three changes. Typing "ac" over
        // Abe, Ann, Cy makes one: Abe is selected already, and as nothing begins with "ac", the
        // search starts again at c.
        EXPECT_EQ(describe(events), c.events);
        for (const auto& e : events) EXPECT_EQ(e.window, window);
        const Element* control = m.find(looked_at);
        // Buttons and lists have no field, so for them the text in the case is left empty and not
        // compared.
        if (control->has_field()) {
            EXPECT_EQ(m.text(looked_at), c.text);
        }
        const Element* focused = m.find(m.focus(window));
        ASSERT_NE(focused, nullptr);
        // What stands for the focused control depends on its kind: the content of an edit or
        // combo, the selected entry of a list, or a button's caption with its ampersand.
        const std::string focus_text =
            focused->has_field() ? m.text(focused->handle)
            : focused->kind == ElementKind::list ? focused->entries.entry(focused->entries.selection())
                                                 : focused->text;
        EXPECT_EQ(focus_text, c.focused);
    }
}

// Esc and Ctrl+C need a Cancel button to press, or a lone Ok. A box with Yes and No has neither,
// so Esc leaves it open and the answer stays empty, as does a letter that is no mnemonic.
TEST(DialogModelKeys, AMessageBoxAnswersByItsButtons) {
    const struct {
        MessageStyle style;
        std::string typed;
        std::optional<MessageButton> answer;
    } cases[] = {
        {style::exclamation + style::ok, "<Enter>", MessageButton::ok},
        {style::exclamation + style::ok, "<Esc>", MessageButton::ok},
        {style::no_icon + style::ok_cancel, "<Esc>", MessageButton::cancel},
        {style::no_icon + style::ok_cancel, "<Ctrl+C>", MessageButton::cancel},
        {style::no_icon + style::ok_cancel, "<Tab><Enter>", MessageButton::cancel},
        {style::no_icon + style::ok_cancel, "c", MessageButton::cancel},
        {style::question + style::yes_no, "<Esc>", std::nullopt},
        {style::question + style::yes_no, "<Enter>", MessageButton::yes},
        {style::question + style::yes_no, "n", MessageButton::no},
        {style::question + style::yes_no, "<Alt+N>", MessageButton::no},
        {style::question + style::yes_no, "<Right> ", MessageButton::no},
        {style::question + style::yes_no, "q", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(style_number(c.style)) + " " + c.typed);
        DialogModel m;
        // A window lies under the message box to show that the box is on top while open and that
        // this window comes back on top when it closes.
        const auto below = input_box(m, "x");
        m.open_message_box("Sure?", "", c.style);
        press(m, c.typed);
        // This call also makes the model work off the typed keys, so it has to come before the
        // answer is read.
        EXPECT_FALSE(m.next_event().has_value());  // the answer is no event
        EXPECT_EQ(m.message_answer(), c.answer);
        m.close_message_box();
        EXPECT_EQ(m.top_window(), below.window);
    }
}

// ---------------------------------------------------------------- the queue

TEST(DialogModelQueue, KeysTypedAheadReachTheNextWindowInOrder) {
    // Typed-ahead keys are split between two windows: "10" and Enter belong to the first, 8 and
    // the second Enter to the one opened later.
    DialogModel m;
    const auto first = input_box(m, "");
    press(m, "10<Enter>8<Enter>");
    // next_event() stops at the first event it can return. The keys behind the first Enter stay
    // queued and do not reach the field, which still holds "10" below.
    const auto event = m.next_event();
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->window, first.window);
    EXPECT_EQ(event->kind, EventKind::key);
    EXPECT_EQ(m.text(first.edit), "10");
    EXPECT_TRUE(m.input_waiting());  // the rest waits for the next window
    m.destroy(first.window);
    EXPECT_FALSE(m.next_event().has_value());  // no window: the keys wait
    const Handle notice = m.create_window(FrameKind::caption_only, "", {150, 50, 200, 100});
    m.add_control(notice, {.kind = ElementKind::static_text, .text = "Please Wait."});
    EXPECT_FALSE(m.next_event().has_value());  // a notice takes no keys either
    m.destroy(notice);
    // The new box offers "30" selected, so the waiting 8 replaces it and the field reads "8", not
    // "308".
    const auto second = input_box(m, "30", false);
    const auto next = m.next_event();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->window, second.window);
    EXPECT_EQ(m.text(second.edit), "8");
    EXPECT_FALSE(m.input_waiting());
}

TEST(DialogModelQueue, AMessageBoxTakesTheKeysTypedAheadAndLeavesTheRest) {
    DialogModel m;
    const auto box = input_box(m, "");
    // The first Enter goes to the input box, y to the message box opened afterwards, and the last
    // Enter and the 5 to the input box again.
    press(m, "<Enter>y<Enter>5");
    ASSERT_TRUE(m.next_event().has_value());
    m.open_message_box("Sure?", "", style::question + style::yes_no);
    // The y is worked off here. The keys behind it are not used up by the answered box, although
    // it is still open.
    EXPECT_FALSE(m.next_event().has_value());
    EXPECT_EQ(m.message_answer(), MessageButton::yes);
    m.close_message_box();
    // With the box closed, the waiting Enter is delivered as key 13 and the 5 is typed into the
    // field.
    EXPECT_EQ(describe(drain(m)), "key 13; ");
    EXPECT_EQ(m.text(box.edit), "5");
}

TEST(DialogModelQueue, ADestroyedWindowsEventsAreNeverDelivered) {
    DialogModel m;
    const auto list = selection(m, {"Ann", "Bob"});
    // Entry 1 is Bob while Ann is selected, so this input changes the selection before it counts
    // as a double click. The first event is returned below, and the second is still pending when
    // the window is destroyed.
    m.feed(ClickEntry{list.list, 1, true});  // a double click: two events
    m.feed(ClickButton{list.ok});
    const auto first = m.next_event();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->notification, Notification::selection_changed);
    m.destroy(list.window);
    const auto other = input_box(m, "");
    // The double click's event went with its window; the click finds no button here.
    EXPECT_FALSE(m.next_event().has_value());
    // The click on the old Ok button has been used up without effect. Unlike typed keys, which
    // wait for the next window, it is not kept for a later one.
    EXPECT_FALSE(m.input_waiting());
    EXPECT_EQ(m.focus(other.window), other.edit);
}

TEST(DialogModelQueue, ClicksPressSelectAndPlaceTheCursor) {
    DialogModel m;
    const auto c = chooser(m);
    // The first click changes the selection from CLUB2 to GOLF and raises 3001/1. The double click
    // hits the entry selected already, so it raises just 3001/2. The cursor is then placed behind
    // "GO", where X makes "GOXLF"; typing inside the text completes nothing.
    m.feed(ClickEntry{c.combo, 1, false});
    m.feed(ClickEntry{c.combo, 1, true});
    m.feed(ClickField{c.combo, 2});
    m.feed(Key::typed('X'));
    m.feed(ClickButton{c.cancel});
    // Closing the window presses Cancel, so command 2000 arrives a second time after the click on
    // the button itself.
    m.feed(CloseWindow{c.window});
    EXPECT_EQ(describe(drain(m)), "command 3001/1; command 3001/2; command 2000; command 2000; ");
    EXPECT_EQ(m.text(c.combo), "GOXLF");
    EXPECT_EQ(m.focus(c.window), c.cancel);
}

// Esc, Ctrl-C and the close box press the way back whatever its caption: Cancel
// or Quit, or the entry the menu marks ("Exit to main menu"); never the way out of
// the program, which only the close box presses.
TEST(DialogModelQueue, EscAndTheCloseBoxPressTheWayBack) {
    const std::vector<std::string> file_menu = {"Change course &rating and slope", "E&xit to main menu"};
    // A mark as the way back wins over a button called Cancel: with Cancel at 291 and a marked
    // Back at 292, Esc presses 292. A mark as the program's way out does not, so there both Esc
    // and the close box press Cancel at 291. With no Cancel beside it, that way out answers the
    // close box alone.
    const struct {
        const char* what;
        std::vector<std::string> captions;
        std::optional<WayOut> last;
        std::string esc, close;
    } cases[] = {
        {"main menu", main_menu, WayOut::program, "", "command 296; "},
        {"file modification menu", file_menu, WayOut::back, "command 292; ", "command 292; "},
        {"an exit nobody marked", file_menu, std::nullopt, "", ""},
        {"player's menu", {"&See Scores", "&Quit"}, std::nullopt, "command 292; ", "command 292; "},
        {"a mark before a Cancel", {"&Cancel", "&Back"}, WayOut::back, "command 292; ", "command 292; "},
        {"Cancel beside the program's way out", {"&Cancel", "E&xit"}, WayOut::program, "command 291; ",
         "command 291; "},
        {"yes and no", {"&Yes", "&No"}, std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Esc and Ctrl+C must give the same result, so each runs on a model of its own against the
        // same expected string.
        for (const UserInput& input : {UserInput{Key::named(KeyName::escape)}, UserInput{Key::named(KeyName::interrupt)}}) {
            DialogModel m;
            menu(m, c.captions, c.last);
            m.feed(input);
            EXPECT_EQ(describe(drain(m)), c.esc);
        }
        // The close box gets a new model too, since it may press another button than Esc does, as
        // in the main menu.
        DialogModel m;
        const Menu w = menu(m, c.captions, c.last);
        m.feed(CloseWindow{w.window});
        EXPECT_EQ(describe(drain(m)), c.close);
    }
}

// A text view of ten lines showing four: its keys and its scroll bar move the top
// line, never past the last page; the focus stays where it is.
TEST(DialogModelQueue, ATextViewScrollsByItsKeysAndItsScrollBar) {
    // With ten lines and four shown, the last possible top line is 10 - 4 = 6. Three times Page
    // Down goes 4, 6, 6. The number in a ScrollView is the top line wanted and not a distance: 4
    // followed by -3 ends at 0, where a distance would end at 1.
    const struct {
        std::vector<UserInput> input;
        int first_line;
    } cases[] = {
        {{Key::named(KeyName::down), Key::named(KeyName::down)}, 2},
        {{Key::named(KeyName::page_down), Key::named(KeyName::up)}, 3},
        {{Key::named(KeyName::end)}, 6},
        {{Key::named(KeyName::end), Key::named(KeyName::home)}, 0},
        {{Key::named(KeyName::page_down), Key::named(KeyName::page_down), Key::named(KeyName::page_down)}, 6},
        {{ScrollView{0, 5}}, 5},
        {{ScrollView{0, 40}}, 6},
        {{ScrollView{0, 4}, ScrollView{0, -3}}, 0},
        {{ScrollView{0, 3}, Key::named(KeyName::down)}, 4},
    };
    for (const auto& c : cases) {
        DialogModel m;
        const Handle w = m.create_window(FrameKind::caption_only, "Explanation", {20, 5, 600, 450});
        // The line end after the 10 does not begin an eleventh line; otherwise the End key would
        // stop at 7 and not at 6.
        const Handle view = m.add_control(w, {.kind = ElementKind::text_view, .id = 603, .rect = {15, 8, 570, 375},
                                              .text = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n"});
        const Handle ok = m.add_control(w, {.kind = ElementKind::button, .id = 1, .rect = {160, 408, 120, 25},
                                            .text = "&Ok", .is_default = true});
        // The model does not derive the visible rows from the rectangle here; it is told them, and
        // both the page keys and the last top line depend on this number.
        m.set_page_rows(view, 4);
        m.set_focus(view);
        for (UserInput input : c.input) {
            // The cases are written before the view exists and hold 0 for its handle. The real
            // handle is put into a copy of the input.
            if (auto* scroll = std::get_if<ScrollView>(&input)) scroll->view = view;
            m.feed(input);
        }
        // Scrolling is no event for the program, so the string stays empty.
        EXPECT_EQ(describe(drain(m)), "");
        EXPECT_EQ(m.find(view)->first_line, c.first_line);
        EXPECT_EQ(m.focus(w), view);
        // The scroll bar scrolls a view that does not have the focus, which stays on Ok.
        m.set_focus(ok);
        // The wanted top line is given outright, so the result is 1 wherever the case before left
        // the view.
        m.feed(ScrollView{view, 1});
        drain(m);
        EXPECT_EQ(m.find(view)->first_line, 1);
        EXPECT_EQ(m.focus(w), ok);
    }
}

// ---------------------------------------------------------------- the program's side

TEST(DialogModelProgram, HandlesRunFromOneAndAreNotReusedUntilTheyRunOut) {
    DialogModel m;
    const auto box = input_box(m, "");
    // Windows and controls draw from one count: the window is 1, the prompt 2, the edit 3, Ok 4
    // and Cancel 5. The next window gets 6, although destroying the box has freed the first five.
    EXPECT_EQ(box.window, 1);
    EXPECT_EQ(box.edit, 3);
    m.destroy(box.window);
    EXPECT_EQ(m.create_window(FrameKind::no_caption, "", {}), 6);
    m.open_message_box("Hello", "", style::no_icon + style::ok);  // its handles are its own
    m.close_message_box();
    EXPECT_EQ(m.create_window(FrameKind::no_caption, "", {}), 7);
    m.destroy(7);
    // Takes all the handles from 8 up to 32767, the highest there is. The free 7 is passed over,
    // because freed handles are not given out again before the count has reached its end.
    for (int i = 8; i <= 32767; ++i) m.create_window(FrameKind::no_caption, "", {});
    // After the end the search goes to the lowest free handle: 1 and 2 here, 3 to 5 in the loop,
    // then 7, as 6 still belongs to an open window. With that all are in use, and the next request
    // throws.
    EXPECT_EQ(m.create_window(FrameKind::no_caption, "", {}), 1);  // the lowest free one
    EXPECT_EQ(m.create_window(FrameKind::no_caption, "", {}), 2);
    for (int h = 3; h <= 5; ++h) m.create_window(FrameKind::no_caption, "", {});
    EXPECT_EQ(m.create_window(FrameKind::no_caption, "", {}), 7);
    EXPECT_THROW(m.create_window(FrameKind::no_caption, "", {}), teeward::platform::IoError);
}

TEST(DialogModelProgram, TheTopWindowIsTheNewestAndTheFocusComesBack) {
    DialogModel m;
    const Menu below = menu(m, main_menu);
    // The third button is chosen and not the first, so that a focus merely reset to the start of
    // the window would be noticed.
    m.set_focus(below.buttons[2]);
    const auto box = input_box(m, "");
    EXPECT_EQ(m.top_window(), box.window);
    m.destroy(box.window);
    EXPECT_EQ(m.top_window(), below.window);
    EXPECT_EQ(m.focus(below.window), below.buttons[2]);
    // Destroying the focused control must not leave the window without a focus, so it passes to
    // the first control that can take it.
    m.destroy(below.buttons[2]);
    EXPECT_EQ(m.focus(below.window), below.buttons[0]);  // the first that takes it
    EXPECT_EQ(m.windows(), std::vector<Handle>{below.window});
}

TEST(DialogModelProgram, SortedListsInsertInOrderAndKeepTheSelection) {
    DialogModel m;
    const Handle w = m.create_window(FrameKind::caption_only, "", {});
    const Handle sorted = m.add_control(w, {.kind = ElementKind::list, .sorted = true});
    const Handle plain = m.add_control(w, {.kind = ElementKind::list});
    const Handle combo = m.add_control(w, {.kind = ElementKind::combo});
    const std::vector<std::string> added = {"Zed", "adam", "*** ALL ***", "Bob", "7 iron", "bob", "Bob"};
    for (const auto& name : added) {
        m.add_entry(sorted, name);
        m.add_entry(plain, name);
        m.add_entry(combo, name);
    }
    // Names are ordered without regard to case, so adam stands before Bob, with the star and the
    // digit ahead of the letters. Where names differ in case alone, the capital comes first: both
    // "Bob" stand before "bob", although "bob" was added between them.
    EXPECT_EQ(m.find(sorted)->entries.all(),
              (std::vector<std::string>{"*** ALL ***", "7 iron", "adam", "Bob", "Bob", "bob", "Zed"}));
    EXPECT_EQ(m.find(plain)->entries.all(), added);
    EXPECT_EQ(m.find(combo)->entries.all(), added);
    // Zed is at index 6. Adding "Al" behind adam moves it to 7, and the selection has to follow
    // the name, not stay at the number.
    m.select_entry(sorted, 6);
    m.add_entry(sorted, "Al");
    EXPECT_EQ(m.entry(sorted, m.selection(sorted)), "Zed");
    // An index outside the list clears the selection instead of failing. Asking for entry -1 then
    // gives an empty text, so a caller can pass selection() on unchecked.
    m.select_entry(sorted, 99);
    EXPECT_EQ(m.selection(sorted), -1);
    EXPECT_EQ(m.entry(sorted, -1), "");
    m.select_entry(combo, 3);
    EXPECT_EQ(m.text(combo), "Bob");
    // Clearing the list of a combo empties its field as well, which still showed the selected
    // "Bob".
    m.clear_entries(combo);
    EXPECT_EQ(m.entry_count(combo), 0);
    EXPECT_EQ(m.text(combo), "");
}

TEST(DialogModelProgram, FieldsGiveBackTheirBytesAndNameACharacterWithoutOne) {
    DialogModel m;
    // The offer holds a byte above 127 and a control character; both must come back unchanged.
    const auto box = input_box(m, "Caf\xE9\x01");
    EXPECT_EQ(m.text(box.edit), "Caf\xE9\x01");
    // The offer is selected, so without this End the next character would replace it.
    m.feed(Key::named(KeyName::end));
    // The euro sign has no byte in the field's character set. text() gives a question mark in its
    // place, while the field keeps the real character and can name it, until Backspace removes it.
    m.feed(Key::typed(U'\u20AC'));
    drain(m);
    EXPECT_EQ(m.text(box.edit), "Caf\xE9\x01?");
    EXPECT_EQ(m.character_without_byte(box.edit), U'\u20AC');
    m.feed(Key::named(KeyName::backspace));
    drain(m);
    EXPECT_FALSE(m.character_without_byte(box.edit).has_value());
}

TEST(DialogModelProgram, AnOfferedAnswerIsSelectedWithTheCursorAtItsStart) {
    DialogModel m;
    const auto box = input_box(m, "A long default answer");
    const EditText& field = m.find(box.edit)->field;
    // The selection runs from the cursor at 0 to 21, the length of the answer. A long answer thus
    // shows its beginning and not its end.
    EXPECT_EQ(field.cursor(), 0);
    EXPECT_EQ(field.selection_end(), 21);
}

TEST(DialogModelProgram, EveryChangeRaisesTheRevision) {
    DialogModel m;
    const auto box = input_box(m, "");
    // The number is copied before the input. It is compared for growth and not for an exact step,
    // so one key may raise it by more than one.
    const auto before = m.find(box.edit)->revision;
    m.feed(Key::typed('a'));
    drain(m);
    EXPECT_GT(m.find(box.edit)->revision, before);
    // The model's own revision equals that of the element changed last, so comparing this one
    // number is enough to see that something has changed.
    EXPECT_EQ(m.revision(), m.find(box.edit)->revision);
}

}  // namespace

namespace {

// A message of 20 lines in a box that shows 5 (the service's layout): Page Up, Page
// Down, Home, End and its scroll bar move the text, never past the last page; the
// arrows still move between the buttons. A message that fits does not scroll.
TEST(DialogModelKeys, AMessageTooLongForItsBoxScrolls) {
    // With 20 lines and 5 shown, the last top line is 20 - 5 = 15, where End and a scroll to 40
    // both stop. A message of 3 lines shown whole has its last top line at 0. The box's handles
    // lie outside the count of the other windows, so the cases can name its text as -2 beforehand.
    const struct {
        int lines, shown;
        std::vector<UserInput> input;
        int first_line;
        MessageButton focused;
    } cases[] = {
        {20, 5, {Key::named(KeyName::page_down)}, 5, MessageButton::ok},
        {20, 5, {Key::named(KeyName::page_down), Key::named(KeyName::page_up)}, 0, MessageButton::ok},
        {20, 5, {Key::named(KeyName::end)}, 15, MessageButton::ok},
        {20, 5, {Key::named(KeyName::end), Key::named(KeyName::home)}, 0, MessageButton::ok},
        {20, 5, {ScrollView{-2, 7}}, 7, MessageButton::ok},
        {20, 5, {ScrollView{-2, 40}}, 15, MessageButton::ok},
        {20, 5, {Key::named(KeyName::right)}, 0, MessageButton::cancel},
        {3, 3, {Key::named(KeyName::page_down), Key::named(KeyName::end)}, 0, MessageButton::ok},
    };
    for (const auto& c : cases) {
        DialogModel m;
        const Handle box = m.open_message_box("many lines", "", style::no_icon + style::ok_cancel);
        // The line counts must be known before the input is worked off, because they set the size
        // of a page and the last top line.
        m.set_message_lines(c.lines, c.shown);
        for (const auto& input : c.input) m.feed(input);
        drain(m);
        // The message text is the first control of the box, ahead of its buttons; the assertion
        // behind this guards that order.
        const Element* text = m.find(m.find(box)->window_part.controls.front());
        ASSERT_EQ(text->kind, ElementKind::static_text);
        EXPECT_EQ(text->first_line, c.first_line);
        EXPECT_EQ(m.find(m.focus(box))->id, control_id(c.focused));
        // Neither scrolling nor moving between the buttons may answer the box.
        EXPECT_FALSE(m.message_answer());
    }
}

}  // namespace

namespace {

// The editing keys of a field: Ctrl+A selects it all (what a service copies), Ctrl+X
// removes the selection once copied, a paste types into the field (from a button
// too), a double click selects a word.
TEST(DialogModelKeys, EditingKeysSelectCutPasteAndPickAWord) {
    const auto select_all = Key::named(KeyName::select_all);
    const auto cut = Key::named(KeyName::cut);
    // Positions count from 0 in "Lee Ace", so 5 is the c and a double click there selects "Ace".
    // End and two shifted Lefts select "ce", and cutting it leaves "Lee A". Cutting with nothing
    // selected changes nothing. A paste of two lines puts in the first alone: "Bo", without "Cy".
    const struct {
        const char* what;
        std::vector<UserInput> input;
        std::string text;
        std::u32string selected;
    } cases[] = {
        {"Ctrl+A", {Key::named(KeyName::end), select_all}, "Lee Ace", U"Lee Ace"},
        {"Ctrl+A then typing", {Key::named(KeyName::end), select_all, Key::typed(U'B')}, "B", U""},
        {"Ctrl+X", {Key::named(KeyName::end), Key::named(KeyName::left, true), Key::named(KeyName::left, true), cut},
         "Lee A", U""},
        {"Ctrl+X without a selection", {Key::named(KeyName::end), cut}, "Lee Ace", U""},
        {"paste over the offer", {Paste{U"Bo\r\nCy"}}, "Bo", U""},
        {"paste at the end", {Key::named(KeyName::end), Paste{U" Jr."}}, "Lee Ace Jr.", U""},
        {"double click", {ClickField{0, 5, true}}, "Lee Ace", U"Ace"},
        {"click", {ClickField{0, 5, false}}, "Lee Ace", U""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogModel m;
        const Handle window = m.create_window(FrameKind::caption_only, "Input Box", {150, 50, 400, 150});
        const Handle edit = m.add_control(window, {.kind = ElementKind::edit, .id = 101, .rect = {10, 86, 380, 24}});
        m.add_control(window, {.kind = ElementKind::button, .id = 1001, .text = "Ok", .is_default = true});
        m.set_text(edit, "Lee Ace");
        // All seven characters are selected at the start, as in an input box with an offer. The
        // cases that want to add or cut a part therefore begin with End.
        m.select_text(edit, 0, 7);
        m.set_focus(edit);
        for (UserInput input : c.input) {
            // The field's handle is known once the window is built, so it replaces the 0 in a copy
            // of the click.
            if (auto* click = std::get_if<ClickField>(&input)) click->field = edit;
            m.feed(input);
        }
        EXPECT_EQ(describe(drain(m)), "");
        EXPECT_EQ(m.text(edit), c.text);
        EXPECT_EQ(m.find(edit)->field.selected(), c.selected);
    }
}

TEST(DialogModelKeys, APasteOnAButtonGoesToTheWindowsField) {
    DialogModel m;
    const Handle window = m.create_window(FrameKind::caption_only, "Input Box", {150, 50, 400, 150});
    const Handle edit = m.add_control(window, {.kind = ElementKind::edit, .id = 101});
    const Handle ok = m.add_control(window, {.kind = ElementKind::button, .id = 1001, .text = "Ok"});
    // The text is set but not selected, so the paste is added behind it and gives "308". A
    // selected offer would have been replaced.
    m.set_text(edit, "30");
    m.set_focus(ok);
    m.feed(Paste{U"8"});
    drain(m);
    EXPECT_EQ(m.text(edit), "308");
    // The paste takes the focus along to the field, so further typing goes on there and not on the
    // button.
    EXPECT_EQ(m.focus(window), edit);
}

}  // namespace
