#pragma once
// One window of the dialog model drawn on the terminal: its frame and a widget for
// each control, laid out in cells (cell_layout.hpp) whenever its shape or the
// screen changed, and showing the model's texts, entries, selections and focus. A
// message box is laid out as one. Clicks go back to the model as input.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "dialogs/dialog_model.hpp"
#include "dialogs/terminal/cell_layout.hpp"

namespace finalcut {
class FWidget;
}

namespace teeward::dialogs::terminal {

class WindowFrame;
class TextBlock;
class ButtonView;
class FieldView;
class ListView;

class WindowView {
public:
    using Feed = std::function<void(const UserInput&)>;

    WindowView(finalcut::FWidget& root, Handle window, bool title_bar, Feed feed);
    ~WindowView();
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    // Brings the widgets up to the model; with focus, the window is the one the user
    // works in and shows where its focus is. Only what changed is drawn again: the
    // whole window when it moved, its title or focus changed or whole is asked for,
    // otherwise the controls whose state changed, and nothing when nothing did.
    void update(DialogModel& model, ScreenSize screen, bool focus, bool whole);
    bool shown() const { return shown_; }
    // The cell where the terminal's cursor stands for the control with the focus:
    // at the text cursor of a field, the first letter of a button's caption, the
    // selected entry of a list, the first line of a text; none without a focused
    // control. A screen reader follows the focus there.
    std::optional<CellPoint> focus_cell(const DialogModel& model) const;
    WindowFrame& frame() { return *frame_; }

private:
    struct ControlView {
        ElementKind kind = ElementKind::static_text;
        TextBlock* text = nullptr;
        ButtonView* button = nullptr;
        FieldView* field = nullptr;
        ListView* list = nullptr;
    };

    void follow_controls(const Element& window, const DialogModel& model);
    ControlView make_view(const Element& control);
    void remove_view(ControlView& view);
    WindowShape shape(const Element& window, const DialogModel& model) const;
    MessageShape message_shape(const Element& window, const DialogModel& model) const;
    // Both true when a control already shown or the frame moved or changed size.
    bool lay_out(const Element& window, const DialogModel& model, ScreenSize screen);
    bool lay_out_message_box(const Element& window, DialogModel& model, ScreenSize screen);
    void show_contents(const Element& window, DialogModel& model, bool focus);
    // A text view's rows from the model's top line, wrapped to the view; the model
    // learns how many lines it pages by.
    void show_text_view(DialogModel& model, const Element& view, TextBlock& block);
    // A chart drawn to its block: in braille on a Unicode terminal, else as its text.
    void show_chart(const Element& chart, TextBlock& block);
    // A list of report lines under its heading, spread over a wide list; false when
    // the list is none or has no room to spread.
    bool show_report(const DialogModel& model, const Element& list);
    void place_frame(const CellRect& outer);

    Handle handle_;
    Feed feed_;
    WindowFrame* frame_ = nullptr;
    TextBlock* icon_ = nullptr;  // a message box's icon mark
    std::map<Handle, ControlView> views_;
    std::optional<WindowShape> laid_out_shape_;
    std::optional<MessageShape> laid_out_message_;
    std::optional<WindowCells> laid_out_cells_;
    ScreenSize laid_out_for_{};
    bool shown_ = false;
    // What the window showed when it was last drawn.
    struct DrawnState {
        std::uint64_t revision = 0;  // the newest revision of the window and its controls
        std::size_t controls = 0;
        bool focus = false;
        ScreenSize screen{};
        friend bool operator==(const DrawnState&, const DrawnState&) = default;
    };
    std::optional<DrawnState> drawn_;
};

}  // namespace teeward::dialogs::terminal
