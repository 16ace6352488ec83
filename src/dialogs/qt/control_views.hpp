#pragma once
// The controls of a window of the dialog model as Qt widgets: each shows the
// model's element as it now is and hands clicks and scrolls to the model as
// UserInput. Keys never reach them (the screen takes every key first).
#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "dialogs/dialog_model.hpp"

namespace teeward::dialogs::qt {

using Feed = std::function<void(const UserInput&)>;

class ControlView {
public:
    virtual ~ControlView() = default;
    virtual QWidget& widget() = 0;
    // The widget that takes the keyboard focus when the model's focus is here.
    virtual QWidget& focus_widget() { return widget(); }
    virtual void show_state(const Element& element) = 0;
    // The rows shown at once (lists, text views); 0 for other controls.
    virtual int page_rows() const { return 0; }
    void set_fonts(const QFont& ui, const QFont& fixed) { ui_font_ = ui; fixed_font_ = fixed; fonts_changed(); }
    void refresh_font() { fonts_changed(); }
    const QFont& fixed_font() const { return fixed_font_; }

protected:
    virtual void fonts_changed() { widget().setFont(ui_font_); }
    QFont ui_font_, fixed_font_;
};

// A message box's text: the model's lines from its top line, as many as it shows.
struct MessageText {
    std::vector<std::string> lines;
    int shown = 0;
};

// A list of report lines and its heading: both in a fixed-width font, the entries'
// columns spread to line up under the heading's (text/column_text.hpp).
void show_report(ControlView& list, const Element& list_element, ControlView& heading, std::string_view heading_text);

ControlView* make_control_view(const Element& element, Feed feed, QWidget* parent, const MessageText* message);

}  // namespace teeward::dialogs::qt
