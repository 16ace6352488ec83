/*
 * Shows the elements of a dialog model as Qt widgets. make_control_view picks a view for the
 * element's kind, and show_state then copies the element's current state into the widget. Input
 * goes the other way: clicks and text view scrolling are sent through the Feed as requests, and
 * the widget follows once the model's new state is shown. show_report is a second way in for a
 * list and its heading, which switches both to the fixed font and lays their columns out to fit
 * the width.
 */
#include "dialogs/qt/control_views.hpp"

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QFrame>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include "dialogs/qt/chart_view.hpp"
#include "dialogs/qt/qt_text.hpp"
#include "text/column_text.hpp"
#include "text/latin1.hpp"

namespace teeward::dialogs::qt {
namespace {

// A scrolling view's inside from its own size, which is set at once, where its
// viewport follows only once the view is laid out.
int inner_height(const QAbstractScrollArea& view) { return view.height() - 2 * view.frameWidth(); }
// The scroll bar's extent is taken off whether or not the bar is showing, so the width does not
// depend on the number of entries.
int inner_width(const QAbstractScrollArea& view) {
    return view.width() - 2 * view.frameWidth() - view.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

class StaticView final : public QLabel, public ControlView {
public:
    StaticView(QWidget* parent, const Element& e) : QLabel(parent) {
        setAlignment((e.align == Align::centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        setWordWrap(false);
    }
    QWidget& widget() override { return *this; }
    void show_state(const Element& e) override {
        // Once the heading belongs to a report, its text comes from show_heading alone; a plain
        // state update would undo the spread columns.
        if (!report_) setText(label_text(e.text));
        setAccessibleName(one_line(e.text));
    }
    void show_heading(const QString& text) {
        report_ = true;
        setText(text);
    }
    bool report_ = false;

protected:
    // Depends on report_, so the flag has to be set before the font is refreshed, as show_report
    // does.
    void fonts_changed() override { setFont(report_ ? fixed_font_ : ui_font_); }
};

class MessageView final : public QLabel, public ControlView {
public:
    MessageView(QWidget* parent, MessageText text) : QLabel(parent), text_(std::move(text)) {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    QWidget& widget() override { return *this; }
    void show_state(const Element& e) override {
        QStringList shown;
        const int last = std::min<int>(static_cast<int>(text_.lines.size()), e.first_line + text_.shown);
        for (int i = std::max(0, e.first_line); i < last; ++i) shown << one_line(text_.lines[static_cast<std::size_t>(i)]);
        setText(shown.join(QChar('\n')));
        // The accessible name carries the element's whole text, not just the lines in view.
        setAccessibleName(label_text(e.text));
    }

private:
    MessageText text_;
};

class ButtonView final : public QPushButton, public ControlView {
public:
    ButtonView(QWidget* parent, const Element& e, Feed feed) : QPushButton(parent) {
        setDefault(e.is_default);
        // An auto-default button would take over as the dialog's default on getting the focus;
        // this leaves the role with the button the model chose.
        setAutoDefault(false);
        // The lambda holds its own copies of the feed and the handle because it outlives the
        // constructor's arguments.
        connect(this, &QPushButton::clicked, [feed, h = e.handle] { feed(ClickButton{h}); });
    }
    QWidget& widget() override { return *this; }
    void show_state(const Element& e) override {
        setText(one_line(e.text));
        setAccessibleName(without_mnemonic(e.text));
    }
};

class FieldView final : public QLineEdit, public ControlView {
public:
    FieldView(QWidget* parent, const Element& e, Feed feed) : QLineEdit(parent), feed_(std::move(feed)), handle_(e.handle) {}
    QWidget& widget() override { return *this; }
    void show_state(const Element& e) override { show_field(*this, e.field); }
    static void show_field(QLineEdit& edit, const EditText& field) {
        const QString text = field_text(field.characters());
        // setText moves the cursor to the end and clears the undo history, so it is called only
        // for a real change.
        if (edit.text() != text) edit.setText(text);
        // Qt counts UTF-16 units, the model characters: a character above U+FFFF is two.
        const auto at = [&](int index) {
            // If the first character lies above U+FFFF, model index 2 becomes Qt position 3.
            return static_cast<int>(field_text(field.characters().substr(0, static_cast<std::size_t>(index))).size());
        };
        if (field.has_selection()) {
            const int anchor = at(field.anchor()), cursor = at(field.cursor());
            // The length may be negative, which keeps the cursor at the front end: anchor 5 and
            // cursor 2 select with length -3.
            edit.setSelection(anchor, cursor - anchor);
        } else {
            edit.setCursorPosition(at(field.cursor()));
        }
    }

protected:
    // The base class is not called, so Qt moves neither cursor nor selection by itself; the click
    // only reaches the model. The empty move and release handlers keep dragging from selecting
    // text.
    void mousePressEvent(QMouseEvent* event) override { click(event, false); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { click(event, true); }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}

private:
    void click(QMouseEvent* event, bool twice) {
        const int unit = cursorPositionAt(event->position().toPoint());
        // The reverse of the conversion in show_field: the UTF-16 units before the click are
        // counted as whole characters.
        feed_(ClickField{handle_, static_cast<int>(text().left(unit).toUcs4().size()), twice});
    }
    Feed feed_;
    Handle handle_;
};

class ListView final : public QListWidget, public ControlView {
public:
    ListView(QWidget* parent, const Element& e, Feed feed) : QListWidget(parent), feed_(std::move(feed)), handle_(e.handle) {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setUniformItemSizes(true);
    }
    QWidget& widget() override { return *this; }
    void show_state(const Element& e) override {
        // For a report the entries arrive through show_report, already spread into columns.
        if (!report_) show_entries(e.entries, {});
    }
    void show_entries(const ListEntries& entries, const std::vector<QString>& lines) {
        std::vector<QString> texts = lines;
        // No lines given means the entries are shown as they are. For an empty list both ways end
        // in no rows.
        if (texts.empty()) {
            for (const auto& entry : entries.all()) texts.push_back(one_line(entry));
        }
        bool same = count() == static_cast<int>(texts.size());
        // Refilling would lose the scroll position, so the rows are compared first and left alone
        // when all are equal.
        for (int i = 0; same && i < count(); ++i) same = item(i)->text() == texts[static_cast<std::size_t>(i)];
        if (!same) {
            // Clearing and adding rows can change the current row, and no signal about that should
            // go out until the selection is set below.
            const QSignalBlocker block(this);
            clear();
            for (const auto& text : texts) addItem(text);
        }
        const int selected = entries.selection();
        // A selection of -1 leaves no row current, and there is then nothing to scroll to.
        if (currentRow() != selected) setCurrentRow(selected);
        if (selected >= 0) scrollToItem(item(selected));
    }
    int page_rows() const override {
        // An empty list has no row to measure and yields -1, so the font's height stands in. An
        // inside of 200 with rows of 17 gives 11 rows.
        const int row = std::max(sizeHintForRow(0) > 0 ? sizeHintForRow(0) : fontMetrics().height(), 1);
        return std::max(inner_height(*this) / row, 1);
    }
    bool report_ = false;

protected:
    void fonts_changed() override { setFont(report_ ? fixed_font_ : ui_font_); }
    void mousePressEvent(QMouseEvent* event) override { click(event, false); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { click(event, true); }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}

private:
    void click(QMouseEvent* event, bool twice) {
        const QModelIndex index = indexAt(event->position().toPoint());
        // A click below the last row hits no entry and is not reported.
        if (index.isValid()) feed_(ClickEntry{handle_, index.row(), twice});
    }
    Feed feed_;
    Handle handle_;
};

// A combo box as the program lays it out: its field on top, its list always shown
// below it; both tell the model of clicks as the combo box's.
class ComboView final : public QWidget, public ControlView {
public:
    // Both parts are built from the same element and so report under the same handle; they differ
    // only in sending ClickField or ClickEntry.
    ComboView(QWidget* parent, const Element& e, Feed feed)
        : QWidget(parent), field_(new FieldView(this, e, feed)), list_(new ListView(this, e, feed)) {}
    QWidget& widget() override { return *this; }
    QWidget& focus_widget() override { return *field_; }
    void show_state(const Element& e) override {
        field_->show_state(e);
        list_->show_state(e);
    }
    int page_rows() const override { return list_->page_rows(); }

protected:
    // The parts get their fonts here, and the field's height follows from the font, so a new
    // layout is needed as well.
    void fonts_changed() override {
        field_->set_fonts(ui_font_, fixed_font_);
        list_->set_fonts(ui_font_, fixed_font_);
        lay_out();
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        lay_out();
    }

private:
    // A font of 18 pixels makes the field 36 high. If the widget itself is lower than that, the
    // field takes all of it and the list gets height 0.
    void lay_out() {
        // The field is as high as the program's edit fields, 24 of its units.
        const int field_h = std::min(height(), std::max(1, ui_font_.pixelSize() * 2));
        field_->setGeometry(0, 0, width(), field_h);
        list_->setGeometry(0, field_h, width(), std::max(0, height() - field_h));
    }
    FieldView* field_;
    ListView* list_;
};

// The lines from the model's top line, drawn here; the scroll bar and the wheel
// only ask the model to scroll, which then shows the lines it keeps in range.
class TextView final : public QFrame, public ControlView {
public:
    TextView(QWidget* parent, const Element& e, Feed feed)
        : QFrame(parent), feed_(std::move(feed)), handle_(e.handle), bar_(new QScrollBar(Qt::Vertical, this)) {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
        setFocusPolicy(Qt::StrongFocus);
        bar_->setFocusPolicy(Qt::NoFocus);
        connect(bar_, &QScrollBar::valueChanged, [this](int line) {
            // Setting the bar's range or value in show_state emits this signal too. Without the
            // flag, showing the model's state would come back to it as a request to scroll.
            if (!showing_) feed_(ScrollView{handle_, line});
        });
    }
    QWidget& widget() override { return *this; }
    void show_state(const Element& e) override {
        lines_.clear();
        for (const auto& line : e.lines()) lines_.push_back(one_line(line));
        first_ = e.first_line;
        showing_ = true;
        // The last position is the one that still fills the page: 100 lines with 20 rows give 0 to
        // 80. The range is set before the value, which Qt would otherwise clamp to the old range.
        bar_->setRange(0, std::max(0, static_cast<int>(lines_.size()) - page_rows()));
        bar_->setPageStep(page_rows());
        bar_->setValue(first_);
        showing_ = false;
        update();
    }
    int page_rows() const override {
        return std::max((height() - 2 * frameWidth() - 2 * margin()) / std::max(fontMetrics().lineSpacing(), 1), 1);
    }

protected:
    void fonts_changed() override { setFont(fixed_font_); }
    void resizeEvent(QResizeEvent* event) override {
        QFrame::resizeEvent(event);
        const int w = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const QRect inside = contentsRect();
        // QRect::right is the last pixel inside, hence the + 1 to bring the bar flush with the
        // edge.
        bar_->setGeometry(inside.right() + 1 - w, inside.top(), w, inside.height());
    }
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter p(this);
        const QFontMetrics metrics(font());
        const QRect inside = contentsRect().adjusted(margin(), margin(), -margin() - bar_->width(), -margin());
        p.setClipRect(inside);
        p.setPen(palette().color(QPalette::Text));
        int y = inside.top() + metrics.ascent();
        // Runs while a line's top is still inside, so the last line may be cut off by the clip
        // rectangle.
        for (int i = std::max(0, first_); i < static_cast<int>(lines_.size()) && y - metrics.ascent() < inside.bottom();
             ++i, y += metrics.lineSpacing()) {
            p.drawText(inside.left(), y, lines_[static_cast<std::size_t>(i)]);
        }
        if (hasFocus()) {
            // The focus frame lies outside the text's clip rectangle and would be cut away.
            p.setClipping(false);
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = contentsRect().adjusted(1, 1, -bar_->width() - 1, -1);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
    void wheelEvent(QWheelEvent* event) override {
        const int steps = event->angleDelta().y() / 120;
        if (steps != 0) feed_(ScrollView{handle_, first_ - 3 * steps});
    }

private:
    int margin() const { return std::max(2, fontMetrics().height() / 4); }

    Feed feed_;
    Handle handle_;
    QScrollBar* bar_;
    std::vector<QString> lines_;
    int first_ = 0;
    bool showing_ = false;
};

}  // namespace

void show_report(ControlView& list, const Element& list_element, ControlView& heading, std::string_view heading_text) {
    auto* view = dynamic_cast<ListView*>(&list);
    auto* head = dynamic_cast<StaticView*>(&heading);
    // Any other kind of view is left as it is; a combo box does not count as a list here, although
    // it contains one.
    if (view == nullptr || head == nullptr) return;
    if (!view->report_ || !head->report_) {
        view->report_ = head->report_ = true;
        view->refresh_font();
        head->refresh_font();
    }
    // Measured in the fixed font, so that a column count turns into pixels by one cell width.
    const QFontMetricsF metrics(view->fixed_font());
    const double cell = std::max(metrics.horizontalAdvance(QChar('0')), 1.0);
    // The list's text starts a few pixels inside its frame, beside its scroll bar.
    const double list_cells = (inner_width(*view) - 6) / cell;
    const double heading_cells = head->width() / cell;
    int widest = 0;
    for (const auto& entry : list_element.entries.all()) widest = std::max(widest, text::half_digits(entry));
    // Scales the widest entry plus 4 to the list's width: 90 cells and a widest entry of 86 give
    // 1.
    double scale = list_cells / (widest + 4);
    // Entries and heading share the smaller scale, so that their columns are spread alike. A
    // heading of width zero is left out, as it would be a divisor.
    if (const int h = text::half_digits(heading_text); h > 0) scale = std::min(scale, heading_cells / h);
    std::vector<QString> lines;
    for (const auto& entry : list_element.entries.all()) lines.push_back(one_line(text::spread_columns(entry, {scale, 4, 0})));
    // Called directly because show_state skips the entries of a report.
    view->show_entries(list_element.entries, lines);
    head->show_heading(one_line(text::spread_columns(heading_text, {scale, 0, 0})));
}

// The message matters only for a static text. The view is created as a child of parent, through
// which Qt deletes it.
ControlView* make_control_view(const Element& e, Feed feed, QWidget* parent, const MessageText* message) {
    switch (e.kind) {
        case ElementKind::static_text:
            if (message != nullptr) return new MessageView(parent, *message);
            return new StaticView(parent, e);
        case ElementKind::button: return new ButtonView(parent, e, std::move(feed));
        case ElementKind::edit: return new FieldView(parent, e, std::move(feed));
        case ElementKind::list: return new ListView(parent, e, std::move(feed));
        case ElementKind::combo: return new ComboView(parent, e, std::move(feed));
        case ElementKind::text_view: return new TextView(parent, e, std::move(feed));
        case ElementKind::chart: return make_chart_view(parent);
        // A window is not a control, so the result is null and the caller has to allow for that.
        case ElementKind::window: break;
    }
    return nullptr;
}

}  // namespace teeward::dialogs::qt
