#include "dialogs/terminal/terminal_dialog_service.hpp"

#include <algorithm>
#include <iostream>
#include <limits>

#include <final/final.h>

#include "dialogs/list_order.hpp"
#include "dialogs/terminal/display_text.hpp"
#include "dialogs/terminal/entry_list.hpp"
#include "dialogs/terminal/message_box.hpp"
#include "dialogs/terminal/text_block.hpp"
#include "dialogs/terminal/text_field.hpp"
#include "dialogs/terminal/window_frame.hpp"
#include "platform/io_error.hpp"

namespace teeward::dialogs::terminal {
namespace {

// The longest one wait for input lasts before poll_event returns empty-handed.
constexpr int wait_ms = 100;
constexpr std::int16_t selection_changed = 1;

finalcut::FPoint at(const CellRect& r) { return {r.col + 1, r.row + 1}; }
finalcut::FSize size(const CellRect& r) {
    return {static_cast<std::size_t>(std::max(r.cols, 1)), static_cast<std::size_t>(std::max(r.rows, 1))};
}

int list_content_cols(const std::vector<std::string>& entries) {
    std::size_t widest_entry = 0;
    for (const auto& entry : entries) widest_entry = std::max(widest_entry, one_line(entry).size());
    return static_cast<int>(widest_entry) + 4;  // the borders and a blank either side of the text
}

}  // namespace

TerminalDialogService::TerminalDialogService(platform::FileSystem& fs, const char* program)
    : fs_(fs), screen_(program), console_(screen_) {}

TerminalDialogService::~TerminalDialogService() {
    close_all();
    screen_.stop();
}

std::int16_t TerminalDialogService::connect(std::string_view, std::int16_t) {
    screen_.start();
    laid_out_for_ = screen_.size();
    return 0;
}

void TerminalDialogService::disconnect() {
    close_all();
    screen_.stop();
}

Handle TerminalDialogService::new_handle() {
    constexpr int last = std::numeric_limits<Handle>::max();
    const auto used = [&](int h) {
        return windows_.count(static_cast<Handle>(h)) != 0 || controls_.count(static_cast<Handle>(h)) != 0;
    };
    if (next_handle_ <= last) return static_cast<Handle>(next_handle_++);
    for (int h = 1; h <= last; ++h) {
        if (!used(h)) return static_cast<Handle>(h);
    }
    throw platform::IoError(platform::code::out_of_memory, "");
}

TerminalDialogService::Window* TerminalDialogService::window(Handle handle) {
    const auto at = windows_.find(handle);
    return at == windows_.end() ? nullptr : &at->second;
}

TerminalDialogService::Control* TerminalDialogService::control(Handle handle) {
    const auto at = controls_.find(handle);
    return at == controls_.end() ? nullptr : &at->second;
}

TerminalDialogService::Control* TerminalDialogService::control(Handle handle, Kind kind, Kind other) {
    Control* c = control(handle);
    return c != nullptr && (c->kind == kind || c->kind == other) ? c : nullptr;
}

Handle TerminalDialogService::top_window() const { return stack_.empty() ? 0 : stack_.back(); }

bool TerminalDialogService::shows_only_text(const Window& w) const {
    return std::all_of(w.controls.begin(), w.controls.end(),
                       [&](Handle h) { return controls_.at(h).kind == Kind::text; });
}

Handle TerminalDialogService::create_window(FrameKind frame, std::string_view caption, int x, int y, int w,
                                            int h) {
    if (!screen_.started()) connect("", 0);
    const Handle handle = new_handle();
    Window& win = windows_[handle];
    win.frame = frame;
    win.caption = caption;
    win.pixels = {x, y, w, h};
    win.widget = new WindowFrame(&screen_.root(), frame != FrameKind::no_caption);
    win.widget->setText(finalcut::FString{one_line(caption)});
    win.widget->on_enter = [this, handle] { press_default(handle); };
    stack_.push_back(handle);
    return handle;
}

Handle TerminalDialogService::add_control(Handle window_handle, ControlId id, Kind kind, PixelRect pixels) {
    Window* w = window(window_handle);
    if (w == nullptr) return 0;
    const Handle handle = new_handle();
    Control& c = controls_[handle];
    c.window = window_handle;
    c.id = id;
    c.kind = kind;
    c.pixels = pixels;
    w->controls.push_back(handle);
    w->dirty = true;
    return handle;
}

Handle TerminalDialogService::add_static(Handle window_handle, ControlId id, int x, int y, int w, int h,
                                         Align align, std::string_view text) {
    const Handle handle = add_control(window_handle, id, Kind::text, {x, y, w, h});
    if (handle == 0) return 0;
    Control& c = controls_.at(handle);
    c.centred = align == Align::centred;
    c.text = text;
    c.block = new TextBlock(windows_.at(window_handle).widget);
    // The program does not wait in a window that only shows text (the please-wait
    // notice): it is drawn now.
    if (shows_only_text(windows_.at(window_handle))) draw_now();
    return handle;
}

Handle TerminalDialogService::add_button(Handle window_handle, ControlId id, int x, int y, int w, int h,
                                         bool is_default, std::string_view caption) {
    const Handle handle = add_control(window_handle, id, Kind::button, {x, y, w, h});
    if (handle == 0) return 0;
    Control& c = controls_.at(handle);
    c.is_default = is_default;
    c.text = caption;
    c.button = new finalcut::FButton(finalcut::FString{one_line(caption)}, windows_.at(window_handle).widget);
    c.button->addCallback("clicked", [this, window_handle, id] {
        queue({window_handle, command_event, id, 0});
    });
    return handle;
}

Handle TerminalDialogService::add_edit(Handle window_handle, ControlId id, int x, int y, int w, int h) {
    const Handle handle = add_control(window_handle, id, Kind::edit, {x, y, w, h});
    if (handle == 0) return 0;
    Control& c = controls_.at(handle);
    c.field = new TextField(windows_.at(window_handle).widget);
    // Enter in an edit field is the key event the input box waits for.
    c.field->on_enter = [this, window_handle] { queue({window_handle, key_event, enter_key, 0}); };
    return handle;
}

Handle TerminalDialogService::add_list(Handle window_handle, ControlId id, int x, int y, int w, int h,
                                       bool sorted) {
    const Handle handle = add_control(window_handle, id, Kind::list, {x, y, w, h});
    if (handle == 0) return 0;
    Control& c = controls_.at(handle);
    c.sorted = sorted;
    c.list = new EntryList(windows_.at(window_handle).widget);
    c.list->on_user_select = [this, handle](int index) { user_selected(handle, index); };
    c.list->on_double_click = [this, window_handle, id] {
        queue({window_handle, command_event, id, double_click});
    };
    c.list->on_enter = [this, window_handle] { press_default(window_handle); };
    return handle;
}

Handle TerminalDialogService::add_combo(Handle window_handle, ControlId id, int x, int y, int w, int h) {
    const Handle handle = add_control(window_handle, id, Kind::combo, {x, y, w, h});
    if (handle == 0) return 0;
    Control& c = controls_.at(handle);
    WindowFrame* frame = windows_.at(window_handle).widget;
    c.field = new TextField(frame);
    c.field->on_enter = [this, window_handle] { press_default(window_handle); };
    c.list = new EntryList(frame);
    c.list->on_user_select = [this, handle](int index) { user_selected(handle, index); };
    c.list->on_double_click = [this, window_handle, id] {
        queue({window_handle, command_event, id, double_click});
    };
    c.list->on_enter = [this, window_handle] { press_default(window_handle); };
    return handle;
}

void TerminalDialogService::add_entry(Control& c, std::string_view text) {
    auto at = c.entries.end();
    if (c.sorted) {
        // After any equal entries, so that equal names keep the order they came in.
        at = std::upper_bound(c.entries.begin(), c.entries.end(), text,
                              [](std::string_view t, const std::string& e) { return list_sorts_before(t, e); });
    }
    const auto index = static_cast<std::size_t>(at - c.entries.begin());
    c.entries.insert(at, std::string(text));
    if (c.selection >= static_cast<int>(index)) ++c.selection;
    c.list->insert_at(index, one_line(text));
    c.list->highlight(c.selection);
    windows_.at(c.window).dirty = true;  // a wider entry may widen the list
}

void TerminalDialogService::add_list_entry(Handle list, std::string_view text) {
    if (Control* c = control(list, Kind::list, Kind::combo)) add_entry(*c, text);
}

void TerminalDialogService::add_combo_entry(Handle combo, std::string_view text) {
    if (Control* c = control(combo, Kind::combo, Kind::list)) add_entry(*c, text);
}

void TerminalDialogService::fill_combo(Handle combo, std::string_view pattern, int) {
    Control* c = control(combo, Kind::combo, Kind::list);
    if (c == nullptr) return;
    for (const auto& name : fs_.list(pattern)) add_entry(*c, name);
}

int TerminalDialogService::count_combo(Handle combo) {
    const Control* c = control(combo, Kind::combo, Kind::list);
    return c != nullptr ? static_cast<int>(c->entries.size()) : 0;
}

std::string TerminalDialogService::read_combo_entry(Handle combo, int index) {
    return read_list_entry(combo, index);
}

std::string TerminalDialogService::read_list_entry(Handle list, int index) {
    const Control* c = control(list, Kind::list, Kind::combo);
    if (c == nullptr || index < 0 || index >= static_cast<int>(c->entries.size())) return "";
    return c->entries[static_cast<std::size_t>(index)];
}

void TerminalDialogService::clear_combo(Handle combo) {
    Control* c = control(combo, Kind::combo, Kind::list);
    if (c == nullptr) return;
    c->entries.clear();
    c->list->remove_all();
    select_entry(*c, -1);
    windows_.at(c->window).dirty = true;
}

void TerminalDialogService::select_entry(Control& c, int index) {
    c.selection = index >= 0 && index < static_cast<int>(c.entries.size()) ? index : -1;
    c.list->highlight(c.selection);
    if (c.kind == Kind::combo) {
        c.field->set_content(
            c.field_text.show(c.selection < 0 ? "" : c.entries[static_cast<std::size_t>(c.selection)]));
    }
}

void TerminalDialogService::select_combo(Handle combo, int index) {
    if (Control* c = control(combo, Kind::combo, Kind::list)) select_entry(*c, index);
}

void TerminalDialogService::select_list(Handle list, int index) {
    if (Control* c = control(list, Kind::list, Kind::combo)) select_entry(*c, index);
}

int TerminalDialogService::list_selection(Handle list) {
    const Control* c = control(list, Kind::list, Kind::combo);
    return c != nullptr ? c->selection : -1;
}

void TerminalDialogService::user_selected(Handle handle, int index) {
    Control* c = control(handle);
    if (c == nullptr || index < 0 || index >= static_cast<int>(c->entries.size())) return;
    c->selection = index;
    if (c->kind == Kind::combo) {
        c->field->set_content(c->field_text.show(c->entries[static_cast<std::size_t>(index)]));
    }
    queue({c->window, command_event, c->id, selection_changed});
}

void TerminalDialogService::set_text(Handle handle, std::string_view text) {
    if (Window* w = window(handle)) {
        w->caption = text;
        w->widget->setText(finalcut::FString{one_line(text)});
        w->dirty = true;
        return;
    }
    Control* c = control(handle);
    if (c == nullptr) return;
    switch (c->kind) {
        case Kind::text:
        case Kind::button:
            c->text = text;
            if (c->button != nullptr) c->button->setText(finalcut::FString{one_line(text)});
            windows_.at(c->window).dirty = true;
            if (shows_only_text(windows_.at(c->window))) draw_now();
            break;
        case Kind::edit:
        case Kind::combo: c->field->set_content(c->field_text.show(text)); break;
        case Kind::list: break;
    }
}

std::string TerminalDialogService::get_text(Handle handle) {
    if (const Window* w = window(handle)) return w->caption;
    const Control* c = control(handle);
    if (c == nullptr) return "";
    switch (c->kind) {
        case Kind::text:
        case Kind::button: return c->text;
        case Kind::edit:
        case Kind::combo: return c->field_text.take(c->field->content()).bytes;
        case Kind::list: return "";
    }
    return "";
}

std::optional<char32_t> TerminalDialogService::character_without_byte(Handle handle) {
    const Control* c = control(handle, Kind::edit, Kind::combo);
    return c != nullptr ? c->field_text.take(c->field->content()).without_byte : std::nullopt;
}

// One byte a character: the program's offsets are the field's.
void TerminalDialogService::select_edit_text(Handle edit, int first, int last) {
    if (Control* c = control(edit, Kind::edit, Kind::combo)) c->field->select(first, last);
}

void TerminalDialogService::set_focus(Handle handle) {
    Control* c = control(handle);
    if (c == nullptr || c->kind == Kind::text) return;
    Window& w = windows_.at(c->window);
    w.focus = handle;
    w.focus_pending = true;
}

void TerminalDialogService::queue(DialogEvent event) { events_.push_back(event); }

void TerminalDialogService::press_default(Handle window_handle) {
    const Window* w = window(window_handle);
    if (w == nullptr) return;
    for (const Handle h : w->controls) {
        const Control& c = controls_.at(h);
        if (c.kind == Kind::button && c.is_default) {
            queue({window_handle, command_event, c.id, 0});
            return;
        }
    }
}

WindowShape TerminalDialogService::shape_of(const Window& w) const {
    WindowShape shape;
    shape.pixels = w.pixels;
    shape.title_bar = w.frame != FrameKind::no_caption;
    for (const Handle h : w.controls) {
        const Control& c = controls_.at(h);
        ControlShape s;
        s.pixels = c.pixels;
        switch (c.kind) {
            case Kind::text:
                s.shape = Shape::text;
                s.lines = display_lines(c.text);
                break;
            case Kind::button:
                s.shape = Shape::button;
                s.content_cols = static_cast<int>(caption_width(c.text)) + 2;
                break;
            case Kind::edit: s.shape = Shape::edit; break;
            case Kind::list:
                s.shape = Shape::list;
                s.content_cols = list_content_cols(c.entries);
                break;
            case Kind::combo:
                s.shape = Shape::combo;
                s.content_cols = list_content_cols(c.entries);
                break;
        }
        shape.controls.push_back(std::move(s));
    }
    return shape;
}

void TerminalDialogService::lay_out(Handle handle, Window& w) {
    const WindowCells cells = terminal::lay_out(shape_of(w), screen_.size());
    if (w.laid_out) {
        // The dialog's own moves give back the screen it no longer covers.
        w.widget->setSize(size(cells.outer));
        w.widget->setPos(at(cells.outer));
    } else {
        w.widget->setGeometry(at(cells.outer), size(cells.outer));
    }
    for (std::size_t i = 0; i < w.controls.size(); ++i) {
        Control& c = controls_.at(w.controls[i]);
        const CellRect& r = cells.controls[i];
        finalcut::FWidget* shown = nullptr;
        switch (c.kind) {
            case Kind::text:
                c.block->setGeometry(at(r), size(r));
                c.block->set_lines(cells.text_lines[i], c.centred);
                shown = c.block;
                break;
            case Kind::button:
                c.button->setGeometry(at(r), size(r));
                shown = c.button;
                break;
            case Kind::edit:
                c.field->setGeometry(at(r), size(r));
                shown = c.field;
                break;
            case Kind::list:
                c.list->setGeometry(at(r), size(r));
                shown = c.list;
                break;
            case Kind::combo: {
                const CellRect edit{r.col, r.row, r.cols, 1};
                const CellRect list{r.col, r.row + 2, r.cols, r.rows - 2};
                c.field->setGeometry(at(edit), size(edit));
                c.list->setGeometry(at(list), size(list));
                if (w.laid_out && !c.field->isShown()) c.field->show();
                shown = c.list;
                break;
            }
        }
        if (w.laid_out && !shown->isShown()) shown->show();
    }
    if (!w.laid_out) {
        w.widget->show();
        w.laid_out = true;
        if (handle == top_window()) make_top_modal();
    }
    w.dirty = false;
    w.widget->redraw();
    for (const Handle h : w.controls) {
        const Control& c = controls_.at(h);
        if (c.field != nullptr) c.field->refresh();
    }
}

void TerminalDialogService::make_top_modal() {
    const Handle top = top_window();
    for (const Handle h : stack_) {
        Window& w = windows_.at(h);
        if (h != top && w.widget->isModal()) w.widget->unsetModal();
    }
    Window* w = window(top);
    if (w == nullptr || !w->laid_out) return;
    if (!w->widget->isModal()) w->widget->setModal(true);
    w->widget->activateDialog();
}

void TerminalDialogService::follow_screen_size() {
    const ScreenSize now = screen_.size();
    if (now.cols == laid_out_for_.cols && now.rows == laid_out_for_.rows) return;
    laid_out_for_ = now;
    for (auto& [handle, w] : windows_) w.dirty = true;
    screen_.root().redraw();
}

void TerminalDialogService::draw_now() {
    if (!screen_.started()) return;
    if (screen_.suspended()) screen_.resume();
    follow_screen_size();
    for (const Handle h : stack_) {
        Window& w = windows_.at(h);
        if (w.dirty) lay_out(h, w);
    }
    if (Window* w = window(top_window()); w != nullptr && w->laid_out && w->focus_pending) {
        w->focus_pending = false;
        if (const Control* c = control(w->focus)) {
            finalcut::FWidget* target = c->field != nullptr ? static_cast<finalcut::FWidget*>(c->field)
                                        : c->list != nullptr ? static_cast<finalcut::FWidget*>(c->list)
                                                             : static_cast<finalcut::FWidget*>(c->button);
            target->setFocus();
            w->widget->redraw();
            for (const Handle h : w->controls) {
                const Control& other = controls_.at(h);
                if (other.field != nullptr) other.field->refresh();
            }
        }
    }
    screen_.update();
}

std::optional<DialogEvent> TerminalDialogService::poll_event() {
    if (!screen_.started()) connect("", 0);
    draw_now();
    if (events_.empty()) {
        screen_.handle_input(wait_ms);
        draw_now();
    }
    if (events_.empty()) return std::nullopt;
    const DialogEvent event = events_.front();
    events_.pop_front();
    return event;
}

// poll_event already waits for input when there is none.
void TerminalDialogService::yield_time_slice() {}

void TerminalDialogService::remove_window(Handle handle) {
    Window& w = windows_.at(handle);
    for (const Handle h : w.controls) controls_.erase(h);
    delete w.widget;  // with its controls
    windows_.erase(handle);
    std::erase(stack_, handle);
    std::erase_if(events_, [&](const DialogEvent& e) { return e.window == handle; });
}

void TerminalDialogService::destroy(Handle handle) {
    if (window(handle) != nullptr) {
        const bool was_top = handle == top_window();
        remove_window(handle);
        if (was_top) make_top_modal();
        return;
    }
    Control* c = control(handle);
    if (c == nullptr) return;
    Window& w = windows_.at(c->window);
    delete c->block;
    delete c->button;
    delete c->field;
    delete c->list;
    std::erase(w.controls, handle);
    if (w.focus == handle) w.focus = 0;
    w.dirty = true;
    controls_.erase(handle);
}

std::int16_t TerminalDialogService::message_box(std::string_view text, std::string_view caption,
                                                std::int16_t message_style) {
    if (!screen_.started()) connect("", 0);
    draw_now();
    if (Window* w = window(top_window()); w != nullptr && w->widget->isModal()) w->widget->unsetModal();
    std::int16_t pressed = button::ok;
    {
        MessageBox box(screen_.root(), text, caption, message_style);
        box.lay_out(screen_.size());
        screen_.update();
        while (!box.pressed()) {
            screen_.handle_input(wait_ms);
            const ScreenSize before = laid_out_for_;
            draw_now();
            if (before.cols != laid_out_for_.cols || before.rows != laid_out_for_.rows) {
                box.lay_out(laid_out_for_);
            }
            screen_.update();
        }
        pressed = *box.pressed();
    }
    make_top_modal();
    draw_now();
    return pressed;
}

void TerminalDialogService::beep() { screen_.beep(); }

void TerminalDialogService::close_all() {
    while (!stack_.empty()) remove_window(stack_.back());
    events_.clear();
}

void TerminalDialogService::finish(int status, std::string_view reason) {
    close_all();
    screen_.stop();
    if (status != 0 && !reason.empty()) std::cerr << "teeward: " << reason << "\n";
}

}  // namespace teeward::dialogs::terminal
