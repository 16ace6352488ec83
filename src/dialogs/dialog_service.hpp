#pragma once
// The operations of the program's dialogs, written once over the one dialog model:
// the program makes its windows and controls here, polls here for the user's events
// and asks its message boxes here. A screen (screen.hpp: the terminal, the desktop,
// Windows, the script) only draws the model and feeds it input; an observer
// (dialog_observer.hpp) is told of every operation.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_model.hpp"
#include "dialogs/dialog_observer.hpp"
#include "dialogs/dialog_types.hpp"
#include "dialogs/input_box_console.hpp"
#include "dialogs/screen.hpp"
#include "platform/console.hpp"
#include "platform/file_system.hpp"

namespace teeward::dialogs {

class DialogService {
public:
    DialogService(std::unique_ptr<Screen> screen, platform::FileSystem& fs,
                  std::unique_ptr<DialogObserver> observer = nullptr);
    ~DialogService();
    DialogService(const DialogService&) = delete;
    DialogService& operator=(const DialogService&) = delete;

    // Opens the screen. Status: ready if 0 or below.
    std::int16_t connect(std::string_view name, std::int16_t mode);
    void disconnect();

    Handle create_window(FrameKind frame, std::string_view caption, int x, int y, int w, int h);
    Handle add_static(Handle window, ControlId id, int x, int y, int w, int h, Align align, std::string_view text);
    Handle add_button(Handle window, ControlId id, int x, int y, int w, int h, bool is_default,
                      std::string_view caption);
    Handle add_edit(Handle window, ControlId id, int x, int y, int w, int h);
    Handle add_list(Handle window, ControlId id, int x, int y, int w, int h, bool sorted);
    Handle add_combo(Handle window, ControlId id, int x, int y, int w, int h);
    // A text of many lines, ended by "\n", shown from its first line; the user
    // scrolls it when it does not fit.
    Handle add_text_view(Handle window, ControlId id, int x, int y, int w, int h, std::string_view text);
    // A line chart of the points in their order, x along the axis and y up it, each
    // point's label under it on the axis and the marked points marked; the second
    // line, when it has points, beside it, its values on the same axis.
    Handle add_chart(Handle window, ControlId id, int x, int y, int w, int h, const std::vector<ChartPoint>& points,
                     const ChartLine& second_line = {});

    void add_list_entry(Handle list, std::string_view text) { add_entry(list, text); }
    void add_combo_entry(Handle combo, std::string_view text) { add_entry(combo, text); }
    // Adds the names of the files matching the pattern (a program path such as
    // "\TEEWRD\*.SCR"), in the order the file system lists them.
    void fill_combo(Handle combo, std::string_view pattern);
    int count_combo(Handle combo) const { return model_.entry_count(combo); }
    std::string read_combo_entry(Handle combo, int index) const { return model_.entry(combo, index); }
    std::string read_list_entry(Handle list, int index) const { return model_.entry(list, index); }
    void clear_combo(Handle combo);
    void select_combo(Handle combo, int index) { select(combo, index); }  // -1: none
    void select_list(Handle list, int index) { select(list, index); }     // -1: none
    int list_selection(Handle list) const { return model_.selection(list); }

    void set_text(Handle control, std::string_view text);
    std::string get_text(Handle control) const { return model_.text(control); }
    // The first character typed into an edit field or combo box that has no byte in
    // Latin-1 (get_text gives "?" in its place).
    std::optional<char32_t> character_without_byte(Handle control) const {
        return model_.character_without_byte(control);
    }
    void select_edit_text(Handle edit, int first, int last);
    void set_focus(Handle control);
    // Marks a button as its window's way out (WayOut); a button captioned Cancel or
    // Quit is the way back without a mark. Observers are not told.
    void mark_way_out(Handle button, WayOut way) { model_.mark_way_out(button, way); }

    // The next event, or none once the screen has waited a moment for the user.
    std::optional<DialogEvent> poll_event();
    // Draws at once what the program made: a notice it then works under, polling
    // for nothing.
    void show_now() { screen_->draw(model_); }
    void destroy(Handle handle);  // a window with its controls, or a control

    // Shows the box until one of its buttons is pressed, and returns that one.
    MessageButton message_box(std::string_view text, std::string_view caption, MessageStyle style);

    void beep();

    // The text console of the error handler: the screen's, or standard output with
    // its lines asked in an input box.
    platform::Console& console();

    // The program ends with this exit status; the screen records or tidies up.
    void finish(int status, std::string_view reason) { screen_->finish(status, reason); }

private:
    Handle add_control(Handle window, const ControlSpec& spec);
    void add_entry(Handle control, std::string_view text);
    void select(Handle control, int index);

    DialogModel model_;
    std::unique_ptr<Screen> screen_;
    platform::FileSystem& fs_;
    std::unique_ptr<DialogObserver> observer_;
    InputBoxConsole input_box_console_;
};

}  // namespace teeward::dialogs
