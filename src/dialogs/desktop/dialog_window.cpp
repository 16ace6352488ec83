#include "dialogs/desktop/dialog_window.hpp"

#include <algorithm>
#include <chrono>
#include <optional>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "dialogs/column_heading.hpp"
#include "dialogs/desktop/chart_view.hpp"
#include "dialogs/desktop/combo_box.hpp"
#include "dialogs/desktop/display_text.hpp"
#include "dialogs/desktop/edit_field.hpp"
#include "dialogs/desktop/input_focus.hpp"
#include "dialogs/desktop/list_box.hpp"
#include "dialogs/desktop/message_box.hpp"
#include "dialogs/desktop/push_button.hpp"
#include "dialogs/desktop/report_columns.hpp"
#include "dialogs/desktop/static_text.hpp"
#include "dialogs/desktop/text_view.hpp"
#include "dialogs/desktop/window_frame.hpp"
#include "dialogs/program_text.hpp"

namespace teeward::dialogs::desktop {
DialogWindow::DialogWindow(Feed feed, const DialogModel& model, Handle window, const Fl_Window* below)
    : Fl_Double_Window(0, 0, 1, 1), feed_(std::move(feed)), handle_(window),
      frame_(model.find(window)->window_part.frame) {
    const Element& w = *model.find(window);
    Rect at = w.rect;
    std::optional<Rect> icon;
    if (w.window_part.message_box) {
        MessagePlaces places = lay_out_message(model, w);
        icon = places.icon;
        at = place_message(places, below);
        message_ = std::move(places);
    }
    resize(at.x, at.y, at.w, at.h);
    end();
    set_modal();
    // The close box (and the window manager's close) is input for the model.
    callback([](Fl_Widget*, void* self) {
        auto* dialog = static_cast<DialogWindow*>(self);
        dialog->feed_(CloseWindow{dialog->handle_});
    }, this);
    if (frame_ == FrameKind::no_caption) border(0);
    if (icon) {
        Fl_Group::current(nullptr);
        icon_ = new Fl_Box(FL_THIN_UP_BOX, icon->x, icon->y, icon->w, icon->h, message_icon(w.window_part.message_style));
        icon_->labelsize(28);
        icon_->labelfont(FL_HELVETICA_BOLD);
        add(icon_);
    }
}

Control* DialogWindow::make_control(const Element& c, const Rect& r) {
    Fl_Group::current(nullptr);  // new widgets belong to no group until added
    switch (c.kind) {
        case ElementKind::text_view: return new TextView(feed_, c.handle, r.x, r.y, r.w, r.h);
        case ElementKind::chart: return new ChartView(r.x, r.y, r.w, r.h);
        case ElementKind::static_text:
            if (message_) return new MessageText(feed_, c.handle, r, message_->lines, message_->shown_lines);
            return new StaticText(r.x, r.y, r.w, r.h, c.align);
        case ElementKind::button:
            if (c.is_default) return new DefaultButton(feed_, c.handle, r.x, r.y, r.w, r.h);
            return new PushButton(feed_, c.handle, r.x, r.y, r.w, r.h);
        case ElementKind::edit: return new EditField(feed_, c.handle, r.x, r.y, r.w, r.h);
        case ElementKind::list: return new ListBox(feed_, c.handle, r.x, r.y, r.w, r.h);
        case ElementKind::combo: return new ComboBox(feed_, c.handle, r.x, r.y, r.w, r.h);
        case ElementKind::window: break;
    }
    return nullptr;
}

void DialogWindow::follow_controls(const Element& window, const DialogModel& model) {
    const auto& handles = window.window_part.controls;
    for (auto it = controls_.begin(); it != controls_.end();) {
        if (std::find(handles.begin(), handles.end(), it->first) == handles.end()) {
            remove(it->second->widget());
            delete it->second;
            if (focused_ == it->first) focused_ = 0;
            it = controls_.erase(it);
            redraw();
        } else {
            ++it;
        }
    }
    for (const Handle h : handles) {
        if (controls_.contains(h)) continue;
        const Element& c = *model.find(h);
        Rect at = c.rect;
        if (message_) {
            if (const auto place = message_->controls.find(h); place != message_->controls.end()) at = place->second;
        }
        Control* control = make_control(c, at);
        add(control->widget());
        control->widget().redraw();
        controls_.emplace(h, control);
    }
}

// Gives the focus to the model's choice if either the model or the toolkit has moved it since.
// When that choice is no control of this window, the toolkit's focus is left alone.
void DialogWindow::show_focus(const DialogModel& model) {
    const Handle focus = model.focus(handle_);
    const auto at = controls_.find(focus);
    if (at == controls_.end()) return;
    if (focus != focused_ || Fl::focus() != &at->second->focus_widget()) at->second->focus_widget().take_focus();
    focused_ = focus;
}

void DialogWindow::update(DialogModel& model, bool top) {
    const Element& window = *model.find(handle_);
    if (window.text != caption_ || label() == nullptr) {
        caption_ = window.text;
        copy_label(title_text(shown_caption(caption_)).c_str());
    }
    follow_controls(window, model);
    if (message_) model.set_message_lines(static_cast<int>(message_->lines.size()), message_->shown_lines);
    // The focus first: the toolkit places a field's cursor its own way when it comes.
    if (top && presented_) show_focus(model);
    for (const auto& [h, control] : controls_) {
        control->show_state(*model.find(h));
        if (const int rows = control->page_rows(); rows > 0) model.set_page_rows(h, rows);
    }
    for (const auto& [h, control] : controls_) {
        const Handle heading = column_heading(model, h);
        if (heading == 0 || !controls_.contains(heading)) continue;
        auto* list = dynamic_cast<ListBox*>(control);
        auto* head = dynamic_cast<StaticText*>(controls_.at(heading));
        if (list != nullptr && head != nullptr) show_report(*list, model.find(h)->entries, *head, model.find(heading)->text);
    }
}

void DialogWindow::present() {
    if (presented_) return;
    presented_ = true;
    show();
    ask_for_frame(*this, frame_);
    // draw() sets drawn_ from within Fl::wait(). The limit of half a second keeps the program from
    // hanging if the window is never drawn.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (!drawn_ && std::chrono::steady_clock::now() < deadline) Fl::wait(0.01);
}

void DialogWindow::bring_forward(const DialogModel& model) {
    show();  // raises it, and it takes the events again
    // Cleared so that show_focus() takes the focus again even if the model's choice is unchanged.
    focused_ = 0;
    show_focus(model);
    give_input_focus(*this);
}

int DialogWindow::handle(int event) {
    if (event == FL_PASTE) {
        const std::string_view utf8(Fl::event_text(), static_cast<std::size_t>(Fl::event_length()));
        Paste paste;
        for (std::size_t at = 0; at < utf8.size();) paste.text.push_back(next_character(utf8, at));
        feed_(paste);
        return 1;
    }
    return Fl_Double_Window::handle(event);
}

void DialogWindow::draw() {
    Fl_Double_Window::draw();
    // Without a caption the window manager draws no frame: the dialog frame is
    // drawn inside the window, over the controls' edges.
    if (frame_ == FrameKind::no_caption) fl_draw_box(FL_UP_FRAME, 0, 0, w(), h(), color());
    drawn_ = true;
}

}  // namespace teeward::dialogs::desktop
