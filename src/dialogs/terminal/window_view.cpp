/*
 * Keeps one window's toolkit widgets in step with the dialog model. update() is the way in: it
 * compares revisions, focus and screen size with what was last drawn, then makes or removes
 * control widgets, lays them out in cells, fills in their contents and shows or redraws the frame.
 * That order matters, since layout looks up the widgets by handle and the contents are wrapped and
 * scaled to the sizes layout gave them. Clicks go the other way, through feed_ as events, while
 * row counts are reported back to the model so that it can page and scroll.
 */
#include "dialogs/terminal/window_view.hpp"

#include <algorithm>

#include <final/final.h>

#include "dialogs/column_heading.hpp"
#include "text/column_text.hpp"
#include "text/latin1.hpp"
#include "dialogs/terminal/braille_chart.hpp"
#include "dialogs/terminal/button_view.hpp"
#include "dialogs/terminal/display_text.hpp"
#include "dialogs/terminal/field_view.hpp"
#include "dialogs/terminal/list_view.hpp"
#include "dialogs/terminal/terminal_charset.hpp"
#include "dialogs/terminal/text_block.hpp"
#include "dialogs/terminal/text_view_rows.hpp"
#include "dialogs/terminal/window_frame.hpp"

namespace teeward::dialogs::terminal {
namespace {

// Layout cells count from 0 and the toolkit's positions from 1, so cell (0, 0) becomes point (1,
// 1). focus_cell does the reverse.
finalcut::FPoint at(const CellRect& r) { return {r.col + 1, r.row + 1}; }
finalcut::FSize size(const CellRect& r) {
    return {static_cast<std::size_t>(std::max(r.cols, 1)), static_cast<std::size_t>(std::max(r.rows, 1))};
}

std::vector<std::wstring> entry_lines(const ListEntries& list) {
    std::vector<std::wstring> lines;
    lines.reserve(list.all().size());
    for (const auto& entry : list.all()) lines.push_back(one_line(entry));
    return lines;
}

// The scale that spreads a report list's columns over the cells its list and its
// heading have; 0 when they have no room beyond the half-width blanks of display_text.
double report_scale(const ListEntries& entries, std::string_view heading, int list_cols, int heading_cols) {
    int widest = 0;
    for (const auto& entry : entries.all()) widest = std::max(widest, text::half_digits(entry));
    // An entry is drawn after the list's border and a blank, which the heading's
    // leading blanks stand for: four half-digits on the ruler of both.
    double scale = (list_cols - 2.0) / (widest + 4);
    // The tighter of the two fits wins, so that one scale serves list and heading. With list_cols
    // 62 and a widest entry of 76, the list allows 60 / 80 = 0.75; a heading of 100 half-digits in
    // 60 cells allows 0.6, which is returned. At list_cols 42 the list gives exactly 0.5, which
    // counts as no room.
    if (const int h = text::half_digits(heading); h > 0) scale = std::min(scale, static_cast<double>(heading_cols) / h);
    return scale > 0.5 ? scale : 0;
}

std::wstring shown_line(std::string_view text) { return printable(text::latin1_to_wide(text)); }

int list_content_cols(const std::vector<std::wstring>& lines) {
    return static_cast<int>(widest(lines)) + 4;  // the borders and a blank either side of the text
}

std::wstring icon_mark(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::no_icon: return L"";
        case MessageIcon::question: return L"[?]";
        case MessageIcon::exclamation: return L"[!]";
    }
    return L"";
}

}  // namespace

// The frame is made at once but stays unshown until the first update(), which has its controls and
// their places ready by then.
WindowView::WindowView(finalcut::FWidget& root, Handle window, bool title_bar, Feed feed)
    : handle_(window), feed_(std::move(feed)) {
    frame_ = new WindowFrame(&root, title_bar);
}

WindowView::~WindowView() { delete frame_; }  // with its controls

// Makes the widgets for one control, as children of the frame; nothing is placed or filled yet.
// The click handlers hold this and a copy of the handle, so they don't depend on the model's
// element staying where it is, but the WindowView must not change its address while they exist.
// They only report the click through feed_ and leave the widget's look to a later update().
WindowView::ControlView WindowView::make_view(const Element& control) {
    ControlView view;
    view.kind = control.kind;
    const Handle h = control.handle;
    switch (control.kind) {
        // A text view and a chart (see chart_text) are shown as blocks of text lines.
        case ElementKind::text_view:
        case ElementKind::chart:
        case ElementKind::static_text: view.text = new TextBlock(frame_); break;
        case ElementKind::button:
            view.button = new ButtonView(frame_);
            view.button->on_click = [this, h] { feed_(ClickButton{h}); };
            break;
        case ElementKind::combo:
        case ElementKind::edit:
            view.field = new FieldView(frame_);
            view.field->on_click = [this, h](int index) { feed_(ClickField{h, index}); };
            // An edit field ends here. A combo goes on to get a list as well, so its view holds
            // both a field and a list, and code that tests these pointers has to expect the two
            // together.
            if (control.kind == ElementKind::edit) break;
            [[fallthrough]];
        case ElementKind::list:
            view.list = new ListView(frame_);
            view.list->on_click = [this, h](int index, bool twice) { feed_(ClickEntry{h, index, twice}); };
            break;
        case ElementKind::window: break;
    }
    return view;
}

// A view uses only some of these pointers; deleting the null ones does nothing. The caller must
// erase the map entry afterwards, since the pointers are left dangling.
void WindowView::remove_view(ControlView& view) {
    delete view.text;
    delete view.button;
    delete view.field;
    delete view.list;
}

// Matches views_ to the window's control list: views whose handle is gone are deleted first, then
// missing ones are made, and the rest keep their widgets. Afterwards each listed control has a
// view, which the views_.at() calls in layout and show_contents rely on. Each listed handle must
// also be known to the model, as the result of find() is dereferenced unchecked.
void WindowView::follow_controls(const Element& window, const DialogModel& model) {
    const auto& controls = window.window_part.controls;
    for (auto it = views_.begin(); it != views_.end();) {
        if (std::find(controls.begin(), controls.end(), it->first) == controls.end()) {
            remove_view(it->second);
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Handle h : controls) {
        if (!views_.contains(h)) views_.emplace(h, make_view(*model.find(h)));
    }
}

// Collects what the cell layout depends on, so that lay_out can compare it with the last shape and
// skip the work when they are equal. The controls are added in the window's order, one for each
// handle, because the resulting cells are matched to the controls by index.
WindowShape WindowView::shape(const Element& window, const DialogModel& model) const {
    WindowShape shape;
    shape.pixels = {window.rect.x, window.rect.y, window.rect.w, window.rect.h};
    shape.title_bar = window.window_part.frame != FrameKind::no_caption;
    for (const Handle h : window.window_part.controls) {
        const Element& c = *model.find(h);
        ControlShape s;
        s.pixels = {c.rect.x, c.rect.y, c.rect.w, c.rect.h};
        switch (c.kind) {
            // A text view scrolls and a chart is drawn to its box: neither grows to its text.
            case ElementKind::text_view:
            case ElementKind::chart: s.shape = Shape::text; break;
            case ElementKind::static_text:
                s.shape = Shape::text;
                s.lines = display_lines(c.text);
                break;
            case ElementKind::button:
                s.shape = Shape::button;
                s.content_cols = static_cast<int>(caption_width(c.text)) + 2;
                break;
            case ElementKind::edit: s.shape = Shape::edit; break;
            case ElementKind::list:
            case ElementKind::combo:
                s.shape = c.kind == ElementKind::list ? Shape::list : Shape::combo;
                s.content_cols = list_content_cols(entry_lines(c.entries));
                break;
            case ElementKind::window: break;
        }
        shape.controls.push_back(std::move(s));
    }
    return shape;
}

MessageShape WindowView::message_shape(const Element& window, const DialogModel& model) const {
    MessageShape shape;
    shape.caption = window.text;
    shape.style = window.window_part.message_style;
    for (const Handle h : window.window_part.controls) {
        const Element& c = *model.find(h);
        if (c.kind == ElementKind::static_text) {
            shape.text = c.text;
            // The scroll position belongs to the shape, so scrolling the message changes it and
            // gets the box laid out again with other lines.
            shape.first_line = c.first_line;
        }
    }
    return shape;
}

void WindowView::place_frame(const CellRect& outer) {
    if (shown_) {
        // The dialog's own moves give back the screen it no longer covers.
        frame_->setSize(size(outer));
        frame_->setPos(at(outer));
    } else {
        frame_->setGeometry(at(outer), size(outer));
    }
}

// Places the controls and tells whether the frame has to be redrawn whole. False means that
// nothing drawn earlier has moved or changed its wrapped text. If three controls keep their cells
// and a fourth is added, the result is false and update() just shows the fourth.
bool WindowView::lay_out(const Element& window, const DialogModel& model, ScreenSize screen) {
    const WindowShape now = shape(window, model);
    if (shown_ && laid_out_shape_ == now && laid_out_for_ == screen) return false;
    WindowCells cells = terminal::lay_out(now, screen);
    // Controls added after the others leave those where they were: only the new
    // ones are drawn.
    bool moved = !laid_out_cells_ || laid_out_cells_->outer != cells.outer ||
                 laid_out_cells_->controls.size() > cells.controls.size();
    for (std::size_t i = 0; !moved && i < laid_out_cells_->controls.size(); ++i) {
        moved = laid_out_cells_->controls[i] != cells.controls[i] ||
                laid_out_cells_->text_lines[i] != cells.text_lines[i];
    }
    // The toolkit draws a dialog whole whenever it is given a size, even its own.
    if (!laid_out_cells_ || laid_out_cells_->outer != cells.outer) place_frame(cells.outer);
    for (std::size_t i = 0; i < window.window_part.controls.size(); ++i) {
        const Handle h = window.window_part.controls[i];
        ControlView& v = views_.at(h);
        const CellRect& r = cells.controls[i];
        switch (v.kind) {
            case ElementKind::text_view:
            case ElementKind::chart: v.text->setGeometry(at(r), size(r)); break;  // filled by show_contents
            case ElementKind::static_text:
                v.text->setGeometry(at(r), size(r));
                v.text->set_lines(cells.text_lines[i], model.find(h)->align == Align::centred);
                break;
            case ElementKind::button: v.button->place(at(r), static_cast<std::size_t>(std::max(r.cols, 1))); break;
            case ElementKind::edit: v.field->place(at(r), static_cast<std::size_t>(std::max(r.cols, 1))); break;
            case ElementKind::list: v.list->place(at(r), size(r)); break;
            case ElementKind::combo: {
                v.field->place(at(r), static_cast<std::size_t>(std::max(r.cols, 1)));
                // The field takes the combo's top row and the list starts two rows below it: a
                // combo at row 4 with 8 rows has its list at row 6 with 6 rows. With 2 rows or
                // fewer, size() still gives the list one row.
                const CellRect list{r.col, r.row + 2, r.cols, r.rows - 2};
                v.list->place(at(list), size(list));
                break;
            }
            case ElementKind::window: break;
        }
    }
    laid_out_shape_ = now;
    laid_out_cells_ = std::move(cells);
    laid_out_for_ = screen;
    return moved;
}

// The message box's counterpart of lay_out. It needs the model writable because the model has to
// learn how many lines the wrapped text has and how many of them are shown.
bool WindowView::lay_out_message_box(const Element& window, DialogModel& model, ScreenSize screen) {
    const MessageShape now = message_shape(window, model);
    if (shown_ && laid_out_message_ == now && laid_out_for_ == screen) return false;
    const MessageCells cells = lay_out_message(now, screen);
    // The model scrolls a text that does not fit by the lines shown.
    model.set_message_lines(cells.line_count, static_cast<int>(cells.text_lines.size()));
    place_frame(cells.outer);
    if (cells.icon.cols > 0) {
        // The icon is no control of the model, so it isn't in views_ and follow_controls never
        // removes it. It is made once, when a layout first gives it room, and goes with the frame.
        if (icon_ == nullptr) icon_ = new TextBlock(frame_);
        icon_->setGeometry(at(cells.icon), size(cells.icon));
        icon_->set_lines({icon_mark(window.window_part.message_style.icon)}, false);
    }
    // cells.buttons holds the buttons alone, in the window's order, so it needs its own counter:
    // with controls text, button, button the indexes used are 0 and 1.
    std::size_t button = 0;
    for (const Handle h : window.window_part.controls) {
        ControlView& v = views_.at(h);
        if (v.text != nullptr) {
            v.text->setGeometry(at(cells.text), size(cells.text));
            v.text->set_lines(cells.text_lines, false);
        }
        if (v.button != nullptr) {
            const CellRect& r = cells.buttons[button++];
            v.button->place(at(r), static_cast<std::size_t>(r.cols));
        }
    }
    laid_out_message_ = now;
    laid_out_for_ = screen;
    return true;  // a message box is laid out once, whole
}

// Runs after layout, since widths and row counts are read from the placed widgets. Without focus
// the handle compared is 0, which is also what column_heading gives for no control, so no control
// is shown as focused.
void WindowView::show_contents(const Element& window, DialogModel& model, bool focus) {
    const Handle focused = focus ? model.focus(window.handle) : 0;
    for (const Handle h : window.window_part.controls) {
        const Element& c = *model.find(h);
        ControlView& v = views_.at(h);
        if (c.kind == ElementKind::text_view) show_text_view(model, c, *v.text);
        if (c.kind == ElementKind::chart) show_chart(c, *v.text);
        if (v.button != nullptr) v.button->show_state(one_line(c.text), h == focused);
        if (v.field != nullptr) {
            v.field->show_state(c.field.characters(), c.field.cursor(), c.field.anchor(), h == focused);
        }
        if (v.list != nullptr) {
            // Entries go in before the selection that refers to them. A list without a heading, or
            // too narrow for its columns to be spread, falls back to plain one-line entries.
            if (!show_report(model, c)) v.list->show_entries(entry_lines(c.entries));
            v.list->show_selection(c.entries.selection(), h == focused);
            model.set_page_rows(h, v.list->rows());
        }
    }
}

void WindowView::show_text_view(DialogModel& model, const Element& view, TextBlock& block) {
    const auto lines = full_width_lines(view.text);
    WrappedText text = wrap_lines(lines, block.getWidth());
    // A text longer than the view leaves its last column to a scroll bar.
    const bool longer = text.rows.size() > block.getHeight() && block.getWidth() > 1;
    if (longer) text = wrap_lines(lines, block.getWidth() - 1);
    model.set_page_rows(view.handle, page_lines(text, block.getHeight()));
    block.set_lines(shown_rows(text, view.first_line, block.getHeight()), false);
    // The model counts lines but the bar counts rows: with first_row {0, 3, 4} and first_line 1,
    // the top row is 3. The empty case is taken first because clamp() with an upper bound of -1 is
    // undefined.
    const auto top = text.first_row.empty() ? 0 : text.first_row[static_cast<std::size_t>(
                         std::clamp(view.first_line, 0, static_cast<int>(text.first_row.size()) - 1))];
    block.set_scroll_bar(static_cast<int>(top), longer ? static_cast<int>(text.rows.size()) : 0);
}

void WindowView::show_chart(const Element& chart, TextBlock& block) {
    // Braille needs a terminal that shows Unicode; otherwise the chart is its text.
    const bool unicode = finalcut::FVTerm::getFOutput()->getEncoding() == finalcut::Encoding::UTF8;
    auto lines = unicode ? braille_chart(chart.points, chart.second_line, static_cast<int>(block.getWidth()),
                                         static_cast<int>(block.getHeight()))
                         : std::vector<std::wstring>{};
    if (lines.empty()) {
        // The text's columns are the plot's: its blanks keep their full width.
        std::string_view text = chart.text;
        // Splits at line breaks. Without a further break, find() gives npos and end becomes the
        // remaining length; the min() in the step then keeps remove_prefix within the text. "a\nb"
        // gives "a" and "b", an empty line in the middle is kept, and a final break adds no line.
        for (std::size_t end; !text.empty(); text.remove_prefix(std::min(end + 1, text.size()))) {
            end = std::min(text.find('\n'), text.size());
            lines.push_back(shown_line(text.substr(0, end)).substr(0, block.getWidth()));
        }
    }
    block.set_lines(std::move(lines), false);
}

// Spreads a list's columns and its heading's by the same scale, so that they stay above one
// another. False means that nothing was set and the caller must fill the list itself. The
// heading's lines from lay_out are replaced here, so this has to come after it.
bool WindowView::show_report(const DialogModel& model, const Element& list) {
    const Handle heading = column_heading(model, list.handle);
    if (heading == 0) return false;
    ListView& entries = *views_.at(list.handle).list;
    TextBlock& head = *views_.at(heading).text;
    const std::string& heading_text = model.find(heading)->text;
    const double scale = report_scale(list.entries, heading_text, static_cast<int>(entries.getWidth()),
                                      static_cast<int>(head.getWidth()));
    // An exact comparison is enough, as report_scale returns a literal 0 when there is no room.
    if (scale == 0) return false;  // laid out with half-width blanks, as every text
    std::vector<std::wstring> lines;
    for (const auto& entry : list.entries.all()) lines.push_back(shown_line(text::spread_columns(entry, {scale, 4, 2})));
    entries.show_entries(std::move(lines));
    head.set_lines({shown_line(text::spread_columns(heading_text, {scale, 0, 0}))}, false);
    return true;
}

// Gives the cell for the terminal's cursor, counted from 0, or none while the window is unshown or
// the focused handle has no view here.
std::optional<CellPoint> WindowView::focus_cell(const DialogModel& model) const {
    if (!shown_) return std::nullopt;
    const auto found = views_.find(model.focus(handle_));
    if (found == views_.end()) return std::nullopt;
    const ControlView& v = found->second;
    const auto cell = [](const finalcut::FWidget& widget, const finalcut::FPoint& inside) {
        const finalcut::FPoint term = widget.getTermPos() + inside;  // both 1-based
        // Two 1-based positions were added, so 2 comes off: a widget at (10, 5) with inside (1, 1)
        // sums to (11, 6) and gives cell (9, 4).
        return CellPoint{term.getX() - 2, term.getY() - 2};
    };
    // The field is tested before the list because a combo has both, and its cursor belongs in the
    // field.
    if (v.field != nullptr) return cell(*v.field, v.field->cursor_cell());
    if (v.button != nullptr) return cell(*v.button, v.button->caption_cell());
    if (v.list != nullptr) return cell(*v.list, v.list->selection_cell());
    if (v.text != nullptr) return cell(*v.text, {1, 1});
    return std::nullopt;
}

void WindowView::update(DialogModel& model, ScreenSize screen, bool focus, bool whole) {
    const Element& window = *model.find(handle_);
    DrawnState state{window.revision, window.window_part.controls.size(), focus, screen};
    // The highest revision stands for the window and its controls together: window 7 with controls
    // 5 and 9 gives 9. The number of controls is kept beside it, because removing a control need
    // not change that maximum.
    for (const Handle h : window.window_part.controls) state.revision = std::max(state.revision, model.find(h)->revision);
    if (!whole && drawn_ == state) return;
    follow_controls(window, model);
    const bool moved = window.window_part.message_box ? lay_out_message_box(window, model, screen)
                                                : lay_out(window, model, screen);
    // The title bar keeps a cell either side of its title.
    const std::size_t title_cols = frame_->getWidth() > 2 ? frame_->getWidth() - 2 : 0;
    const finalcut::FString title{encodable(fit_title(one_line(window.text), title_cols))};
    // Compared after fitting and encoding, so a title that comes out the same causes no redraw.
    const bool retitled = frame_->getText() != title;
    if (retitled) frame_->setText(title);
    show_contents(window, model, focus);
    if (!shown_) {
        frame_->show();  // with its controls
        shown_ = true;
    } else {
        // Controls added since the window was shown are shown now, which draws them.
        for (auto& [handle, view] : views_) {
            for (finalcut::FWidget* w : {static_cast<finalcut::FWidget*>(view.text),
                                         static_cast<finalcut::FWidget*>(view.button),
                                         static_cast<finalcut::FWidget*>(view.field),
                                         static_cast<finalcut::FWidget*>(view.list)}) {
                if (w != nullptr && !w->isShown()) w->show();
            }
        }
        if (icon_ != nullptr && !icon_->isShown()) icon_->show();
        // A whole redraw is kept for changes that reach beyond single controls, such as moved
        // cells, a new title or another focus state. When only contents changed, the frame isn't
        // redrawn and the views have already been given their new state. The test of drawn_ must
        // stand before its use.
        if (whole || moved || retitled || !drawn_ || drawn_->focus != focus) frame_->redraw();
    }
    // The state was taken before the model was told its row counts, so if that raises a revision,
    // the next update() sees a difference and draws again.
    drawn_ = state;
}

}  // namespace teeward::dialogs::terminal
