#pragma once
// One window of the dialog model inside the main window: at the program's position
// and size (the inside of its frame) on the program's 640 x 480 screen, scaled as
// the main window is, under a caption bar of its own (but for a window without a
// caption), with a widget for each control. A message box is laid out by the model
// (dialogs/message_layout.hpp) and centred on the program's screen.
#include <map>
#include <optional>
#include <string>

#include <QWidget>

#include "dialogs/qt/control_views.hpp"
#include "dialogs/qt/program_scale.hpp"

namespace teeward::dialogs::qt {

class DialogPane final : public QWidget {
public:
    DialogPane(QWidget* parent, Feed feed, const DialogModel& model, Handle window);
    ~DialogPane() override;

    // Brings the widgets up to the model; on top, the window shows the model's focus.
    void update_from(DialogModel& model, bool top);
    // Places the window and its controls for the main window's scale.
    void place(const ProgramScale& scale, const QFont& ui, const QFont& fixed);
    bool is_top() const { return top_; }
    const std::string& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow_controls(const Element& window, const DialogModel& model);
    void place_control(Handle handle, ControlView& view);
    void name_fields(const Element& window, const DialogModel& model);
    Rect control_rect(const Element& control) const;

    Feed feed_;
    Handle handle_;
    FrameKind frame_;
    Rect inside_{};  // the window's inside, in the program's units
    std::string caption_;
    std::map<Handle, Rect> control_rects_;
    std::map<Handle, ControlView*> controls_;  // children: deleted with the pane
    std::optional<MessageText> message_;
    std::map<Handle, Rect> message_places_;
    std::optional<Rect> icon_;
    MessageIcon icon_kind_ = MessageIcon::no_icon;
    ProgramScale scale_{};
    QFont ui_font_, fixed_font_;
    Handle focused_ = 0;
    bool top_ = false;
};

// The font of the program's layout at the scale: the desktop's UI font, or a
// fixed-width one, font_units high.
QFont scaled_font(const ProgramScale& scale, bool fixed);

}  // namespace teeward::dialogs::qt
