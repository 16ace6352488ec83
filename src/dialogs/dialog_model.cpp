/*
 * Keeps the windows and controls in one map by handle and turns the user's queued input into
 * events for the program. Changes that a screen has to draw go through change, which stamps the
 * element with a new revision. The message box is built from the same elements as other windows,
 * but with negative handles outside the pool. While it is on the stack, next_event holds the
 * program's events back and applies input to the top window until an answer is there.
 */
#include "dialogs/dialog_model.hpp"

#include <algorithm>

#include "dialogs/message_buttons.hpp"

namespace teeward::dialogs {
namespace {

// The program's list rows are about this many pixels high.
constexpr int pixels_a_row = 16;
// The part of a combo box's height its field takes; page_rows reckons rows from the rest.
constexpr int combo_field_height = 24;

}  // namespace

// Splits at line feeds, and one at the very end opens no further line: "a\n\nb\n" gives "a", ""
// and "b". An empty text gives no lines at all.
std::vector<std::string> Element::lines() const {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        if (end == std::string::npos) {
            out.push_back(text.substr(from));
            break;
        }
        out.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return out;
}

// Stamps the element and hands it back, so that a caller can edit it in the same expression. An
// edit made without it leaves the revision as it was, and a screen comparing revisions would not
// notice.
Element& DialogModel::change(Element& element) {
    element.revision = ++revision_;
    return element;
}

// The pointer stays good while other elements come and go, as a std::map does not move its nodes,
// but not past the removal of this one.
const Element* DialogModel::find(Handle handle) const {
    const auto at = elements_.find(handle);
    return at == elements_.end() ? nullptr : &at->second;
}

Element* DialogModel::element(Handle handle) {
    const auto at = elements_.find(handle);
    return at == elements_.end() ? nullptr : &at->second;
}

Element* DialogModel::control_in(Handle window, Handle control) {
    Element* e = element(control);
    return e != nullptr && !e->is_window() && e->window == window ? e : nullptr;
}

Handle DialogModel::create_window(FrameKind frame, std::string_view caption, Rect rect) {
    const Handle handle = handles_.take();
    Element& w = elements_[handle];
    w.handle = handle;
    // A window names itself as its window, so code holding any element can reach the window by
    // this field.
    w.window = handle;
    w.rect = rect;
    w.text = caption;
    w.window_part.frame = frame;
    stack_.push_back(handle);
    change(w);
    return handle;
}

Handle DialogModel::add_control(Handle window, const ControlSpec& spec) {
    Element* w = element(window);
    if (w == nullptr || !w->is_window()) return 0;
    // Controls of a message box are numbered down from its window by how many it has already:
    // under window -1 the first is -1 - 1 - 0 = -2, the second -3. The pool is not touched.
    const Handle handle = window < 0 ? static_cast<Handle>(window - 1 - static_cast<int>(w->window_part.controls.size()))
                                     : handles_.take();
    Element& c = elements_[handle];
    c.handle = handle;
    c.kind = spec.kind;
    c.window = window;
    c.id = spec.id;
    c.rect = spec.rect;
    c.text = spec.text;
    c.align = spec.align;
    c.is_default = spec.is_default;
    c.entries = ListEntries(spec.sorted);
    c.points = spec.points;
    c.second_line = spec.second_line;
    change(c);
    // The order of adding is kept: focus searches the controls in it, and the desktop layout pairs
    // buttons with their places by it.
    change(*element(window)).window_part.controls.push_back(handle);
    return handle;
}

void DialogModel::add_entry(Handle control, std::string_view text) {
    Element* e = element(control);
    if (e != nullptr && e->has_entries()) change(*e).entries.add(std::string(text));
}

void DialogModel::clear_entries(Handle control) {
    Element* e = element(control);
    if (e == nullptr || !e->has_entries()) return;
    change(*e).entries.clear();
    if (e->kind == ElementKind::combo) e->field.set("");
}

void DialogModel::select_entry(Handle control, int index) {
    Element* e = element(control);
    if (e == nullptr || !e->has_entries()) return;
    change(*e).entries.select(index);
    if (e->kind == ElementKind::combo) {
        // Reads the selection back instead of using index, so the field shows what the entries
        // made of the request.
        e->field.set(e->entries.entry(e->entries.selection()));
        e->field.select_all();
    }
}

int DialogModel::selection(Handle control) const {
    const Element* e = find(control);
    return e != nullptr && e->has_entries() ? e->entries.selection() : -1;
}

int DialogModel::entry_count(Handle control) const {
    const Element* e = find(control);
    return e != nullptr && e->has_entries() ? e->entries.count() : 0;
}

std::string DialogModel::entry(Handle control, int index) const {
    const Element* e = find(control);
    return e != nullptr && e->has_entries() ? e->entries.entry(index) : std::string();
}

void DialogModel::set_text(Handle handle, std::string_view text) {
    Element* e = element(handle);
    if (e == nullptr) return;
    change(*e);
    if (e->has_field()) {
        e->field.set(text);
    } else if (e->kind != ElementKind::list) {
        e->text = text;
    }
}

std::string DialogModel::text(Handle handle) const {
    const Element* e = find(handle);
    if (e == nullptr || e->kind == ElementKind::list) return "";
    return e->has_field() ? e->field.bytes() : e->text;
}

std::optional<char32_t> DialogModel::character_without_byte(Handle field) const {
    const Element* e = find(field);
    return e != nullptr && e->has_field() ? e->field.character_without_byte() : std::nullopt;
}

void DialogModel::select_text(Handle field, int first, int last) {
    Element* e = element(field);
    if (e != nullptr && e->has_field()) change(*e).field.select(first, last);
}

void DialogModel::set_focus(Handle control) {
    Element* c = element(control);
    if (c == nullptr || !c->takes_focus()) return;
    // The focus is kept by the window, so it is the window that gets the new revision, not the
    // control.
    Element& w = change(*element(c->window));
    w.window_part.focus = control;
    w.window_part.find_prefix.clear();
}

void DialogModel::mark_way_out(Handle button, WayOut way) {
    Element* b = element(button);
    if (b != nullptr && b->kind == ElementKind::button) b->way_out = way;
}

Handle DialogModel::focus(Handle window) const {
    const Element* w = find(window);
    if (w == nullptr || !w->is_window()) return 0;
    const auto& controls = w->window_part.controls;
    // A remembered focus counts only while it is among the window's controls. The fallback below
    // is worked out at each call and not stored.
    if (std::find(controls.begin(), controls.end(), w->window_part.focus) != controls.end()) return w->window_part.focus;
    for (const Handle h : controls) {
        if (find(h)->takes_focus()) return h;
    }
    return 0;
}

void DialogModel::remove(Handle handle) {
    elements_.erase(handle);
    // Handles are used again, so rows left here would pass to the next control given this one.
    page_rows_.erase(handle);
    // Negative handles belong to the message box and never came from the pool.
    if (handle > 0) handles_.give_back(handle);
}

void DialogModel::destroy(Handle handle) {
    Element* e = element(handle);
    if (e == nullptr) return;
    // The element takes its own revision with it, so the model's has to grow for a screen to see
    // that it has gone.
    ++revision_;
    if (e->is_window()) {
        // The list walked here lives in the window's element, which is why the window itself is
        // removed last; e must not be used after that.
        for (const Handle h : e->window_part.controls) remove(h);
        std::erase(stack_, handle);
        // A destroyed window's events are never delivered: its handle may come again.
        std::erase_if(events_, [&](const DialogEvent& event) { return event.window == handle; });
        remove(handle);
        if (handle == message_box_) message_box_ = 0;
        return;
    }
    Element& w = change(*element(e->window));
    std::erase(w.window_part.controls, handle);
    if (w.window_part.focus == handle) w.window_part.focus = 0;
    remove(handle);
}

Handle DialogModel::open_message_box(std::string_view text, std::string_view caption, MessageStyle style) {
    // The box's handle is fixed, so an earlier box has to go before its place in the map and on
    // the stack is taken again.
    close_message_box();
    // Its own handles, below 0: the window -1, then its controls -2, -3, ...
    constexpr Handle window = -1;
    Element& w = elements_[window];
    w = Element{};
    w.handle = window;
    w.window = window;
    w.text = caption;
    w.window_part.frame = FrameKind::caption_only;
    w.window_part.message_box = true;
    w.window_part.message_style = style;
    stack_.push_back(window);
    change(w);
    message_box_ = window;
    // The text is added first and takes -2, so the buttons start at -3; a style with two buttons
    // has -3 and -4.
    add_control(window, {.kind = ElementKind::static_text, .text = text});
    bool first = true;
    for (const auto& b : message_buttons(style.buttons)) {
        const Handle h = add_control(window, {.kind = ElementKind::button,
                                              .id = control_id(b.button),
                                              .text = b.caption,
                                              .is_default = first});
        if (first) set_focus(h);
        first = false;
    }
    return window;
}

std::optional<MessageButton> DialogModel::message_answer() const {
    // With no box shown message_box_ is 0, which no element has as its handle, so find gives
    // nullptr and there is no answer.
    const Element* w = find(message_box_);
    return w != nullptr ? w->window_part.answer : std::nullopt;
}

void DialogModel::close_message_box() {
    if (message_box_ != 0) destroy(message_box_);
}

void DialogModel::set_message_lines(int lines, int shown) {
    Element* w = element(message_box_);
    // The same counts again change nothing, so a service may report its layout at every drawing
    // without making the revision grow.
    if (w == nullptr || (w->window_part.message_lines == lines && w->window_part.message_shown == shown)) return;
    change(*w).window_part.message_lines = lines;
    w->window_part.message_shown = shown;
    for (const Handle h : w->window_part.controls) {
        // The top line was set under the old counts, so it is put through the scrolling rule once
        // more under the new ones.
        if (Element& text = *element(h); text.kind == ElementKind::static_text) scroll_message_to(*w, text, text.first_line);
    }
}

void DialogModel::set_page_rows(Handle list, int rows) { page_rows_[list] = std::max(rows, 1); }

int DialogModel::page_rows(Handle list) const {
    // Rows a service has reported come first. Otherwise a list 100 high reckons 100 / 16 = 6 rows,
    // and a combo box of that height (100 - 24) / 16 = 4. The result is at least 1, so that a page
    // always moves.
    if (const auto at = page_rows_.find(list); at != page_rows_.end()) return at->second;
    const Element* e = find(list);
    if (e == nullptr) return 1;
    const int height = e->kind == ElementKind::combo ? e->rect.h - combo_field_height : e->rect.h;
    return std::max(height / pixels_a_row, 1);
}

bool DialogModel::takes_input(const Element& window) const { return focus(window.handle) != 0; }

std::optional<DialogEvent> DialogModel::next_event() {
    for (;;) {
        // While a message box is shown, the program's events wait for it to go.
        if (!events_.empty() && message_box_ == 0) {
            const DialogEvent event = events_.front();
            events_.pop_front();
            return event;
        }
        // Once the box is answered, the input still queued is left for the windows under it, to be
        // applied after the program has closed the box.
        if (message_answer() || input_.empty()) return std::nullopt;
        Element* top = element(top_window());
        if (top == nullptr || !takes_input(*top)) return std::nullopt;
        const UserInput input = input_.front();
        // Copied and taken off the queue before it is applied, so each input acts once. If no
        // event comes of it, the loop goes on to the next and looks up the top window afresh.
        input_.pop_front();
        apply(input, *top);
    }
}

}  // namespace teeward::dialogs
