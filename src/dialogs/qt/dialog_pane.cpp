/*
 * Shows one model window as a pane of child widgets and reports measurements back to the model.
 * The constructor settles the inside rectangle in program units, from the window's own rectangle
 * or from a message box layout. update_from matches widgets to the model's controls, passes them
 * their state and reports the rows they show; place turns units into pixels. Widgets made by a
 * first update_from have the default scale and fonts until place runs, so their row counts settle
 * only with a further update_from.
 */
#include "dialogs/qt/dialog_pane.hpp"

#include <algorithm>

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>

#include "dialogs/column_heading.hpp"
#include "dialogs/message_layout.hpp"
#include "dialogs/qt/qt_text.hpp"

namespace teeward::dialogs::qt {
namespace {

const QColor active_caption(0x2a, 0x4d, 0x8f);
const QColor inactive_caption(0x7f, 0x8c, 0xa3);

bool framed(FrameKind frame) { return frame != FrameKind::no_caption; }

}  // namespace

// The size is set in pixels, not points, so that text grows with the layout: at scale 1.5 the 12
// units become 18 pixels. Qt accepts only sizes above zero, hence the floor of 1.
QFont scaled_font(const ProgramScale& scale, bool fixed) {
    QFont font = fixed ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QApplication::font();
    font.setPixelSize(std::max(1, scale.px(font_units)));
    return font;
}

DialogPane::DialogPane(QWidget* parent, Feed feed, const DialogModel& model, Handle window)
    : QWidget(parent), feed_(std::move(feed)), handle_(window), frame_(model.find(window)->window_part.frame) {
    const Element& w = *model.find(window);
    inside_ = w.rect;
    // Keeps the frame on the program's screen: an inside at 0, 0 moves to 1, 20, which puts the
    // outer corner at 0, 0.
    if (framed(frame_)) {
        inside_.x = std::max(inside_.x, frame_side);
        inside_.y = std::max(inside_.y, frame_top);
    }
    if (w.window_part.message_box) {
        MessageMeasures measures = pixel_measures(program_w, program_h);
        measures.frame_w = 2 * frame_side;
        measures.frame_top = frame_top;
        measures.frame_bottom = frame_side;
        // Text is measured at scale 1, where a pixel is a unit, so the layout comes out in program
        // units and is scaled later like any other window's.
        const QFontMetrics metrics(scaled_font(ProgramScale{}, false));
        measures.line_h = metrics.height();
        measures.width_of = [metrics](std::string_view line) { return metrics.horizontalAdvance(one_line(line)) + 1; };
        const Element* text = nullptr;
        std::vector<const Element*> buttons;
        // Buttons get the layout's places by their order among the controls, so that order must be
        // kept; with several texts the last one counts.
        for (const Handle h : w.window_part.controls) {
            const Element* c = model.find(h);
            if (c->kind == ElementKind::button) buttons.push_back(c);
            if (c->kind == ElementKind::static_text) text = c;
        }
        const MessageLayout layout =
            lay_out_message_box(text != nullptr ? text->text : "", w.text, w.window_part.message_style, measures);
        inside_ = {layout.x + frame_side, layout.y + frame_top, layout.w, layout.h};
        message_ = MessageText{layout.lines, layout.shown_lines};
        if (text != nullptr) message_places_[text->handle] = layout.text;
        for (std::size_t i = 0; i < buttons.size() && i < layout.buttons.size(); ++i) {
            message_places_[buttons[i]->handle] = layout.buttons[i];
        }
        if (layout.icon.w > 0) icon_ = layout.icon;
        icon_kind_ = w.window_part.message_style.icon;
    }
    setAutoFillBackground(true);
}

DialogPane::~DialogPane() = default;

Rect DialogPane::control_rect(const Element& c) const {
    const auto place = message_places_.find(c.handle);
    return place != message_places_.end() ? place->second : c.rect;
}

void DialogPane::follow_controls(const Element& window, const DialogModel& model) {
    const auto& handles = window.window_part.controls;
    for (auto it = controls_.begin(); it != controls_.end();) {
        if (std::find(handles.begin(), handles.end(), it->first) == handles.end()) {
            // Deleting a child widget also takes it off the pane's child list, so the pane does
            // not delete it again. Its map entries go in the same step, or update_from would call
            // a dead view.
            delete &it->second->widget();
            if (focused_ == it->first) focused_ = 0;
            control_rects_.erase(it->first);
            it = controls_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Handle h : handles) {
        if (controls_.contains(h)) continue;
        const Element& c = *model.find(h);
        ControlView* view = make_control_view(c, feed_, this, message_ ? &*message_ : nullptr);
        if (view == nullptr) continue;
        controls_.emplace(h, view);
        // Must come before place_control, which reads the rectangle with at and would throw
        // without it.
        control_rects_[h] = control_rect(c);
        place_control(h, *view);
        view->widget().show();
    }
}

void DialogPane::update_from(DialogModel& model, bool top) {
    const Element& window = *model.find(handle_);
    // Compared before top_ and caption_ are overwritten; update_from changes nothing else that
    // paintEvent draws.
    const bool repaint_frame = top != top_ || window.text != caption_;
    top_ = top;
    caption_ = window.text;
    setAccessibleName(one_line(shown_caption(caption_)));
    follow_controls(window, model);
    if (message_) model.set_message_lines(static_cast<int>(message_->lines.size()), message_->shown);
    for (const auto& [h, view] : controls_) {
        view->show_state(*model.find(h));
        if (const int rows = view->page_rows(); rows > 0 && !message_) model.set_page_rows(h, rows);
    }
    name_fields(window, model);
    // A pass of its own, after show_state has run for every control, so that a list and its
    // heading are both up to date when paired, whichever has the lower handle.
    for (const auto& [h, view] : controls_) {
        const Handle heading = column_heading(model, h);
        if (heading == 0 || !controls_.contains(heading)) continue;
        show_report(*view, *model.find(h), *controls_.at(heading), model.find(heading)->text);
    }
    // Only the top pane moves the keyboard focus; a lower one doing so would take it from the
    // window that has the input.
    if (top) {
        const Handle focus = model.focus(handle_);
        if (const auto at = controls_.find(focus); at != controls_.end()) {
            QWidget& widget = at->second->focus_widget();
            // As by a key (a shortcut): the style then draws the focus, as it does once keys move it.
            if (QApplication::focusWidget() != &widget) widget.setFocus(Qt::ShortcutFocusReason);
            focused_ = focus;
        }
    }
    if (repaint_frame) update();
}

// A screen reader names a field, a combo box or a list by the text before it: its
// prompt or its title (the program writes one above each); a message box by its text.
void DialogPane::name_fields(const Element& window, const DialogModel& model) {
    // The latest text seen stays the prompt, so the order of the controls matters: a text followed
    // by a field and a list names both.
    const Element* prompt = nullptr;
    for (const Handle h : window.window_part.controls) {
        const Element& c = *model.find(h);
        if (c.kind == ElementKind::static_text) {
            prompt = &c;
            if (message_) setAccessibleDescription(label_text(c.text));
            continue;
        }
        const auto view = controls_.find(h);
        if (view == controls_.end()) continue;
        if (c.kind == ElementKind::chart) {  // the window's caption tells what it plots
            view->second->widget().setAccessibleName(one_line(window.text));
            continue;
        }
        if (prompt == nullptr) continue;
        if (c.kind == ElementKind::edit || c.kind == ElementKind::combo || c.kind == ElementKind::list ||
            c.kind == ElementKind::text_view) {
            const QString name = one_line(prompt->text).simplified();
            if (view->second->widget().accessibleName() != name) view->second->widget().setAccessibleName(name);
        }
    }
}

// Control rectangles count from the window's inside, so a framed pane shifts them past its border:
// at scale 2 a control at 10, 5 goes to 11, 25 in units, which is 22, 50 in pixels.
void DialogPane::place_control(Handle handle, ControlView& view) {
    const Rect r = control_rects_.at(handle);
    const int ox = framed(frame_) ? frame_side : 0, oy = framed(frame_) ? frame_top : 0;
    view.widget().setGeometry(scale_.rect({ox + r.x, oy + r.y, r.w, r.h}));
    view.set_fonts(ui_font_, fixed_font_);
}

void DialogPane::place(const ProgramScale& scale, const QFont& ui, const QFont& fixed) {
    // The margins are dropped because controls are placed relative to the pane; only the pane
    // itself is moved by them below. Scale and fonts must be stored before the loop, since
    // place_control reads them.
    scale_ = ProgramScale{scale.scale, 0, 0};
    ui_font_ = ui;
    fixed_font_ = fixed;
    Rect outer = inside_;
    if (framed(frame_)) outer = {inside_.x - frame_side, inside_.y - frame_top, inside_.w + 2 * frame_side,
                                 inside_.h + frame_top + frame_side};
    setGeometry(scale.rect(outer).translated(scale.left, scale.top));
    for (const auto& [h, view] : controls_) place_control(h, *view);
}

void DialogPane::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor edge = palette().color(QPalette::Dark);
    p.setPen(QPen(edge, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (framed(frame_)) {
        // Starts inside the edge line and ends where the controls' area begins: at scale 1 it
        // fills rows 1 to 19, and the inside starts at 20.
        const QRect bar(1, 1, width() - 2, scale_.px(frame_top) - 1);
        p.fillRect(bar, top_ ? active_caption : inactive_caption);
        QFont bold = ui_font_;
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(Qt::white);
        p.drawText(bar.adjusted(scale_.px(6), 0, -scale_.px(6), 0), Qt::AlignVCenter | Qt::AlignLeft,
                   one_line(shown_caption(caption_)));
    }
    if (icon_) {
        const int oy = framed(frame_) ? frame_top : 0;
        const QRect at = scale_.rect({frame_side + icon_->x, oy + icon_->y, icon_->w, icon_->h});
        // The mark sits in the largest centred square: an area of 40 by 32 gives d = 32, moved 4
        // to the right, with a sign 19 pixels high.
        const int d = std::min(at.width(), at.height());
        const QRect circle(at.x() + (at.width() - d) / 2, at.y() + (at.height() - d) / 2, d, d);
        p.setBrush(icon_kind_ == MessageIcon::question ? QColor(0x2a, 0x6f, 0xc9) : QColor(0xe0, 0xa0, 0x10));
        p.setPen(Qt::NoPen);
        p.drawEllipse(circle.adjusted(2, 2, -2, -2));
        QFont mark = ui_font_;
        mark.setBold(true);
        mark.setPixelSize(std::max(1, d * 3 / 5));
        p.setFont(mark);
        p.setPen(Qt::white);
        p.drawText(circle, Qt::AlignCenter, icon_kind_ == MessageIcon::question ? QStringLiteral("?") : QStringLiteral("!"));
    }
}

}  // namespace teeward::dialogs::qt
