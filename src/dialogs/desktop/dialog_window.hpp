#pragma once
// One window of the dialog model on the display, at the program's position and
// size (the inside of its frame), with a widget for each control showing the
// model's texts, entries, selections and focus. A message box is laid out by
// message_box.hpp, centred on the program's window. The window on top takes every
// event while it is there; its close box is input for the model, like a click.
#include <map>
#include <optional>

#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>

#include "dialogs/desktop/control.hpp"
#include "dialogs/desktop/message_box.hpp"
#include "dialogs/dialog_model.hpp"

namespace teeward::dialogs::desktop {

class DialogWindow final : public Fl_Double_Window {
public:
    // below: the program's window under a message box, which it is centred on.
    DialogWindow(Feed feed, const DialogModel& model, Handle window, const Fl_Window* below);

    // Brings the widgets up to the model. On top, the window shows the model's focus.
    void update(DialogModel& model, bool top);
    // Maps the window with its frame and waits, briefly, until it is drawn, so that
    // a notice is on the screen before the work it announces.
    void present();
    // Raises it and gives it the keyboard focus again, at the control that had it.
    void bring_forward(const DialogModel& model);
    void draw() override;
    // The clipboard's text, pasted (Ctrl+V), is input for the model.
    int handle(int event) override;

private:
    Control* make_control(const Element& control, const Rect& at);
    void follow_controls(const Element& window, const DialogModel& model);
    void show_focus(const DialogModel& model);

    Feed feed_;
    Handle handle_;
    FrameKind frame_;
    std::string caption_;
    std::map<Handle, Control*> controls_;  // the window's children: it deletes them
    std::optional<MessagePlaces> message_;  // a message box's own layout
    Fl_Box* icon_ = nullptr;
    Handle focused_ = 0;
    bool drawn_ = false;
    bool presented_ = false;
};

}  // namespace teeward::dialogs::desktop
