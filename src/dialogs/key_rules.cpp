// What the user's keys and clicks do in the top window: the rules every service
// shares (src/dialogs/README.md lists them).
#include <algorithm>

#include "dialogs/dialog_model.hpp"
#include "dialogs/message_buttons.hpp"
#include "dialogs/mnemonic.hpp"

namespace teeward::dialogs {
namespace {

// Joins several lambdas into one callable by inheriting from each, so that std::visit in apply
// picks the one whose parameter fits the input.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Lets Overloaded{...} take its types from the lambdas, which have no type names to write.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// The ampersands that mark a mnemonic do not count, but the letters must match exactly, capitals
// included.
bool captioned(const Element& button, std::string_view caption) {
    return button.kind == ElementKind::button && without_ampersands(button.text) == caption;
}

// A combo box's list follows what is typed at the end of its field: the first entry
// that begins with the text (letters in either case, dialogs/list_entries.hpp) is
// selected and its rest follows what was typed, selected, so that typing on
// replaces the rest and Enter takes the entry. True when the list's selection moved.
bool complete_from_list(Element& combo) {
    EditText& field = combo.field;
    const int typed = field.cursor();
    // Completes only with the cursor at the end of a text that is not empty and has nothing
    // selected, so typing in the middle of a text leaves the rest alone.
    if (typed == 0 || field.has_selection() || typed != static_cast<int>(field.characters().size())) return false;
    const auto found = combo.entries.starting_with(field.bytes());
    if (!found) return false;
    const std::string text = field.bytes();
    const std::string entry = combo.entries.entry(*found);
    // The typed letters stay as they were typed and only the rest comes from the entry: "re" with
    // the entry "REPORT" gives "rePORT", with characters 2 to 6 selected.
    field.set(text + entry.substr(text.size()));
    field.select(typed, static_cast<int>(entry.size()));
    // The field has been completed either way; the result only decides whether type_into queues a
    // selection_changed event.
    if (*found == combo.entries.selection()) return false;
    combo.entries.select(*found);
    return true;
}

}  // namespace

// Every control named by the input is looked up in this window. One that is not found, or is of a
// kind the input does not fit, makes the input do nothing.
void DialogModel::apply(const UserInput& input, Element& window) {
    const Handle w = window.handle;
    std::visit(Overloaded{
                   [&](const Key& key) { apply_key(key, window); },
                   [&](const ClickButton& click) {
                       Element* b = control_in(w, click.button);
                       if (b == nullptr || b->kind != ElementKind::button) return;
                       focus_on(window, *b, false);
                       press(window, *b);
                   },
                   [&](const ClickEntry& click) {
                       Element* list = control_in(w, click.list);
                       if (list == nullptr || !list->has_entries()) return;
                       focus_on(window, *list, false);
                       select_by_user(window, *list, click.index,
                                      click.twice ? Notification::double_click : Notification::selection_changed);
                   },
                   [&](const ClickField& click) {
                       Element* field = control_in(w, click.field);
                       if (field == nullptr || !field->has_field()) return;
                       // Not by keyboard, so the text is not selected as a whole and the click
                       // decides the cursor or the word.
                       focus_on(window, *field, false);
                       if (click.twice) {
                           change(*field).field.select_word(click.at);
                       } else {
                           change(*field).field.place_cursor(click.at);
                       }
                   },
                   [&](const Paste& paste) {
                       Element* field = element(focus(w));
                       // With the focus elsewhere, the text goes to the window's first field; a
                       // window without a field ignores it.
                       if (field == nullptr || !field->has_field()) field = first_field(window);
                       if (field == nullptr) return;
                       focus_on(window, *field, false);
                       change(*field).field.paste(paste.text);
                   },
                   [&](const CloseWindow& close) {
                       if (close.window != w) return;
                       if (Element* b = close_button(window)) press(window, *b);
                   },
                   [&](const ScrollView& scroll) {
                       Element* view = control_in(w, scroll.view);
                       if (view == nullptr) return;
                       if (view->kind == ElementKind::text_view) scroll_text(*view, scroll.first_line - view->first_line);
                       if (view->kind == ElementKind::static_text && window.window_part.message_box) {
                           scroll_message_to(window, *view, scroll.first_line);
                       }
                   },
               },
               input);
}

void DialogModel::apply_key(const Key& typed, Element& window) {
    Key key = typed;
    // From here on an interrupt is Escape, so both press the same button.
    if (key.name == KeyName::interrupt) key = Key::named(KeyName::escape);
    // The letters of a search in a list must follow each other directly; another key between them
    // ends the search.
    if (key.name != KeyName::character) window.window_part.find_prefix.clear();
    Element* focused = element(focus(window.handle));

    switch (key.name) {
        case KeyName::escape:
            if (Element* b = escape_button(window)) press(window, *b);
            return;
        case KeyName::tab: move_focus(window, 1); return;
        case KeyName::back_tab: move_focus(window, -1); return;
        case KeyName::enter: press_enter(window, focused); return;
        case KeyName::character: {
            const char32_t c = key.character;
            // With Alt the character goes to the buttons even while a field has the focus. Without
            // it, a field comes first.
            if (key.alt) {
                press_mnemonic(window, c);
                return;
            }
            if (focused != nullptr && focused->has_field()) {
                type_into(window, *focused, c);
                return;
            }
            // In a window with a field, typing never presses a button: it goes to the field.
            if (Element* field = first_field(window)) {
                // Moving by keyboard selects the field's text, so the character typed next
                // replaces it: "x" typed while a button has the focus leaves just "x" in an edit
                // field.
                focus_on(window, *field, true);
                type_into(window, *field, c);
                return;
            }
            // The window has no field from here on. A focused list searches with the character, a
            // blank presses a focused button, and what remains is tried as a mnemonic without Alt.
            if (focused != nullptr && focused->kind == ElementKind::list) {
                find_in_list(window, *focused, c);
            } else if (c == U' ' && focused != nullptr && focused->kind == ElementKind::button) {
                press(window, *focused);
            } else {
                press_mnemonic(window, c);
            }
            return;
        }
        default: break;
    }
    // Comes before the focused control and works without one. When the whole message is shown it
    // returns false, and the key goes on below.
    if (window.window_part.message_box && scroll_message(window, key)) return;
    if (focused == nullptr) return;
    // In a combo box the field has first choice: Home and End move the cursor in its text, while
    // Up, Down and the page keys, which edit_key refuses, go on to the list.
    if (focused->has_field() && edit_key(key, *focused)) return;
    if (focused->has_entries()) {
        const int page = page_rows(focused->handle);
        switch (key.name) {
            case KeyName::up: move_in_list(window, *focused, -1); return;
            case KeyName::down: move_in_list(window, *focused, 1); return;
            case KeyName::page_up: move_in_list(window, *focused, -page); return;
            case KeyName::page_down: move_in_list(window, *focused, page); return;
            // A move by the whole count reaches the first entry from anywhere. It relies on
            // moved_by to stop at the ends, since select_by_user ignores an index outside the
            // list.
            case KeyName::home: move_in_list(window, *focused, -focused->entries.count()); return;
            case KeyName::end: move_in_list(window, *focused, focused->entries.count()); return;
            default: return;
        }
    }
    if (focused->kind == ElementKind::text_view) {
        const int page = page_rows(focused->handle);
        const int all = static_cast<int>(focused->lines().size());
        switch (key.name) {
            case KeyName::up: scroll_text(*focused, -1); return;
            case KeyName::down: scroll_text(*focused, 1); return;
            case KeyName::page_up: scroll_text(*focused, -page); return;
            case KeyName::page_down: scroll_text(*focused, page); return;
            // Moving by all the lines reaches either end, because scroll_text clamps.
            case KeyName::home: scroll_text(*focused, -all); return;
            case KeyName::end: scroll_text(*focused, all); return;
            default: return;
        }
    }
    if (focused->kind == ElementKind::button) {
        // The arrows do on a button what Tab and its reverse do, so they can also lead to a
        // control that is not a button.
        if (key.name == KeyName::left || key.name == KeyName::up) move_focus(window, -1);
        if (key.name == KeyName::right || key.name == KeyName::down) move_focus(window, 1);
    }
}

// The top line moves by rows, and stays where the last page still fills the view.
void DialogModel::scroll_text(Element& view, int rows) {
    // With 30 lines and 12 rows the last top line is 18. A text shorter than the view gives 0 and
    // cannot be scrolled.
    const int last = std::max(static_cast<int>(view.lines().size()) - page_rows(view.handle), 0);
    const int first = std::clamp(view.first_line + rows, 0, last);
    if (first != view.first_line) change(view).first_line = first;
}

// A message too long for its box: the keys that move nothing else in it scroll its text.
bool DialogModel::scroll_message(Element& window, const Key& key) {
    Element* text = nullptr;
    // Takes the last static text among the box's controls. As in the other loops over controls,
    // the element is used unchecked, so the list must hold only handles of existing elements.
    for (const Handle h : window.window_part.controls) {
        if (Element* c = element(h); c->kind == ElementKind::static_text) text = c;
    }
    const int page = window.window_part.message_shown;
    if (text == nullptr || page >= window.window_part.message_lines) return false;
    const int all = window.window_part.message_lines;
    switch (key.name) {
        case KeyName::page_up: scroll_message_to(window, *text, text->first_line - page); return true;
        case KeyName::page_down: scroll_message_to(window, *text, text->first_line + page); return true;
        case KeyName::home: scroll_message_to(window, *text, 0); return true;
        // The number of lines is past the last possible top line and is clamped: 20 lines with 8
        // shown stop at 12.
        case KeyName::end: scroll_message_to(window, *text, all); return true;
        default: return false;
    }
}

// Unlike scroll_text this takes the line itself, not a distance, and counts with the lines and
// rows noted in the box's window part.
void DialogModel::scroll_message_to(Element& window, Element& text, int first) {
    const int last = std::max(window.window_part.message_lines - window.window_part.message_shown, 0);
    first = std::clamp(first, 0, last);
    if (first != text.first_line) change(text).first_line = first;
}

// Returns true when the key is one the field handles, even if it changed nothing, as Left at the
// start does; the key then goes no further. Only Left, Right, Home and End look at Shift.
bool DialogModel::edit_key(const Key& key, Element& field) {
    EditText& text = field.field;
    switch (key.name) {
        case KeyName::left: text.left(key.shift); break;
        case KeyName::right: text.right(key.shift); break;
        case KeyName::home: text.home(key.shift); break;
        case KeyName::end: text.end(key.shift); break;
        case KeyName::backspace: text.backspace(); break;
        case KeyName::del: text.delete_forward(); break;
        case KeyName::select_all: text.select_all(); break;
        // Only erases. Whoever wants the cut text must read it before this key is applied.
        case KeyName::cut: text.erase_selected(); break;
        default: return false;
    }
    // Called for its own effect, as the text has already been altered through the reference above.
    change(field);
    return true;
}

Element* DialogModel::first_field(Element& window) {
    for (const Handle h : window.window_part.controls) {
        if (Element* field = element(h); field->has_field()) return field;
    }
    return nullptr;
}

// In a message box the button's id is itself the answer, so its buttons must carry the numbers of
// MessageButton, such as 6 for yes. In another window the press becomes a command event with the
// id, which poll_event can hand to the program.
void DialogModel::press(Element& window, Element& button) {
    if (window.window_part.message_box) {
        change(window).window_part.answer = static_cast<MessageButton>(button.id);
        return;
    }
    events_.push_back({window.handle, EventKind::command, button.id, Notification::none});
}

void DialogModel::press_enter(Element& window, Element* focused) {
    // A focused button wins over the default one.
    if (focused != nullptr && focused->kind == ElementKind::button) {
        press(window, *focused);
        return;
    }
    // Enter in an edit field is the key event the input box waits for.
    if (focused == nullptr || focused->kind != ElementKind::edit) {
        // Reached from a list, a combo box or no focus at all: Enter then presses the first
        // default button.
        for (const Handle h : window.window_part.controls) {
            Element& b = *element(h);
            if (b.kind == ElementKind::button && b.is_default) {
                press(window, b);
                return;
            }
        }
    }
    // Left for an edit field and for a window without a default button. The id holds the key code
    // here, not a control's identifier.
    events_.push_back({window.handle, EventKind::key, enter_key, Notification::none});
}

void DialogModel::focus_on(Element& window, Element& control, bool by_keyboard) {
    if (window.window_part.focus != control.handle) {
        change(window).window_part.focus = control.handle;
        // The letters searched for belong to the list that had the focus, so they go when the
        // focus moves, and stay when it is set to the same control again.
        window.window_part.find_prefix.clear();
    }
    // Moving into a field by keys selects its text, so that typing replaces it.
    if (by_keyboard && control.has_field()) change(control).field.select_all();
}

void DialogModel::move_focus(Element& window, int step) {
    std::vector<Element*> order;
    for (const Handle h : window.window_part.controls) {
        if (Element* c = element(h); c->takes_focus()) order.push_back(c);
    }
    // Also keeps the remainder below from dividing by zero.
    if (order.empty()) return;
    const Handle now = focus(window.handle);
    const auto at = std::find_if(order.begin(), order.end(), [&](const Element* c) { return c->handle == now; });
    const int count = static_cast<int>(order.size());
    const int from = at == order.end() ? 0 : static_cast<int>(at - order.begin());
    // A remainder can be negative in C++, so the count is added and the remainder taken again.
    // Back from the first of 4 controls: -1 % 4 is -1, plus 4 is 3, the last one.
    focus_on(window, *order[static_cast<std::size_t>(((from + step) % count + count) % count)], true);
}

void DialogModel::type_into(Element& window, Element& field, char32_t c) {
    // Keeps a selection that is already there, so that the character replaces it.
    focus_on(window, field, false);
    change(field).field.type(c);
    // An edit field queues nothing for a typed character, and a combo box only when the completion
    // moved its list's selection.
    if (field.kind == ElementKind::combo && complete_from_list(field))
        events_.push_back({window.handle, EventKind::command, field.id, Notification::selection_changed});
}

void DialogModel::press_mnemonic(Element& window, char32_t c) {
    const char32_t wanted = mnemonic_key(c);
    std::vector<Element*> sharing;
    for (const Handle h : window.window_part.controls) {
        Element& b = *element(h);
        if (b.kind == ElementKind::button && mnemonic_of(b.text) == wanted) sharing.push_back(&b);
    }
    if (sharing.empty()) return;
    if (sharing.size() == 1) {
        focus_on(window, *sharing.front(), false);
        press(window, *sharing.front());
        return;
    }
    // Shared by several: the focus goes to the next of them, and Enter or Space presses it.
    const auto& controls = window.window_part.controls;
    const auto position = [&](Handle h) { return std::find(controls.begin(), controls.end(), h) - controls.begin(); };
    // If the focus is on none of the window's controls, this is the number of controls; no button
    // stands after that, and the first sharing one is taken.
    const auto now = position(focus(window.handle));
    // Starting from the first makes the search wrap round: with sharing buttons at positions 1 and
    // 3, the focus goes from 1 to 3 and from 3 back to 1.
    Element* next = sharing.front();
    for (Element* b : sharing) {
        if (position(b->handle) > now) {
            next = b;
            break;
        }
    }
    focus_on(window, *next, true);
}

void DialogModel::select_by_user(Element& window, Element& list, int index, Notification notification) {
    // Covers an empty list and a click outside the entries.
    if (index < 0 || index >= list.entries.count()) return;
    // Choosing the selected entry again reports no change, though a double click on it is still
    // reported.
    const bool moved = index != list.entries.selection();
    if (moved) {
        change(list).entries.select(index);
        if (list.kind == ElementKind::combo) {
            // A combo box's field shows the chosen entry, selected as a whole so that typing
            // replaces it.
            list.field.set(list.entries.entry(index));
            list.field.select_all();
        }
    }
    if (moved) events_.push_back({window.handle, EventKind::command, list.id, Notification::selection_changed});
    // A double click on an entry not yet selected queues two events, the change of selection
    // first.
    if (notification == Notification::double_click)
        events_.push_back({window.handle, EventKind::command, list.id, Notification::double_click});
}

void DialogModel::move_in_list(Element& window, Element& list, int rows) {
    select_by_user(window, list, list.entries.moved_by(rows), Notification::selection_changed);
}

void DialogModel::find_in_list(Element& window, Element& list, char32_t c) {
    std::string& prefix = window.window_part.find_prefix;
    // Entries are searched by bytes, so a character past Latin-1 is ignored. A blank cannot begin
    // a search but can continue one, as in "new y".
    if (c > 0xFF || (c == U' ' && prefix.empty())) return;
    prefix.push_back(static_cast<char>(c));
    auto found = list.entries.starting_with(prefix);
    // With the entries Alpha and Beta, "a" selects Alpha; "b" then makes "ab", which begins
    // neither, and the new search for "b" selects Beta.
    if (!found) {
        // Nothing begins so: the letter starts a new search.
        prefix.assign(1, static_cast<char>(c));
        found = list.entries.starting_with(prefix);
    }
    if (!found) {
        prefix.clear();
        return;
    }
    select_by_user(window, list, *found, Notification::selection_changed);
}

// The way back: a message box's Cancel, or its Ok when that is its only button; else
// the button its window's creator marked, or one captioned Cancel or Quit. Never the
// way out of the program.
Element* DialogModel::escape_button(Element& window) {
    std::vector<Element*> buttons;
    for (const Handle h : window.window_part.controls) {
        if (Element* b = element(h); b->kind == ElementKind::button) buttons.push_back(b);
    }
    if (window.window_part.message_box) {
        for (Element* b : buttons) {
            if (b->id == control_id(MessageButton::cancel)) return b;
        }
        // A box with Yes and No alone has no way back, so Escape does nothing there and the user
        // has to choose.
        return buttons.size() == 1 && buttons.front()->id == control_id(MessageButton::ok) ? buttons.front() : nullptr;
    }
    // A marked button comes before the captions, wherever it stands in the window.
    for (Element* b : buttons) {
        if (b->way_out == WayOut::back) return b;
    }
    for (Element* b : buttons) {
        // A button with a mark is passed over, so one captioned Quit that leaves the program is
        // not pressed by Escape.
        if (!b->way_out && (captioned(*b, "Cancel") || captioned(*b, "Quit"))) return b;
    }
    // A window that only shows something (no field to answer, no Cancel or Quit) is
    // left by its Ok, as a message box with Ok alone is: the explanation, the chart.
    for (const Handle h : window.window_part.controls) {
        if (element(h)->has_field()) return nullptr;
    }
    for (Element* b : buttons) {
        if (captioned(*b, "Ok")) return b;
    }
    return nullptr;
}

// The close box goes back as Esc does; in the window that leaves the program, it leaves.
Element* DialogModel::close_button(Element& window) {
    if (Element* b = escape_button(window)) return b;
    // A message box without a way back ignores its close box too.
    if (window.window_part.message_box) return nullptr;
    for (const Handle h : window.window_part.controls) {
        Element& b = *element(h);
        if (b.kind == ElementKind::button && b.way_out == WayOut::program) return &b;
    }
    return nullptr;
}

}  // namespace teeward::dialogs
