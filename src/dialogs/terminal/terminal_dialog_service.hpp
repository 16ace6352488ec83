#pragma once
// The dialog service on the terminal. The program's windows and controls are kept
// with their pixel geometry; each window is laid out in cells when the program
// waits in it (or at once when it only shows text, like the please-wait notice),
// again when the terminal changes size. The newest window is the one the user
// works in; those below it take no input until it is gone.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialog_service.hpp"
#include "dialogs/terminal/cell_layout.hpp"
#include "dialogs/terminal/field_text.hpp"
#include "dialogs/terminal/terminal_console.hpp"
#include "dialogs/terminal/terminal_screen.hpp"
#include "platform/file_system.hpp"

namespace finalcut {
class FButton;
}

namespace teeward::dialogs::terminal {

class WindowFrame;
class TextBlock;
class TextField;
class EntryList;

class TerminalDialogService final : public DialogService {
public:
    TerminalDialogService(platform::FileSystem& fs, const char* program);
    ~TerminalDialogService() override;

    std::int16_t connect(std::string_view name, std::int16_t mode) override;
    void disconnect() override;

    Handle create_window(FrameKind frame, std::string_view caption, int x, int y, int w, int h) override;
    Handle add_static(Handle window, ControlId id, int x, int y, int w, int h, Align align,
                      std::string_view text) override;
    Handle add_button(Handle window, ControlId id, int x, int y, int w, int h, bool is_default,
                      std::string_view caption) override;
    Handle add_edit(Handle window, ControlId id, int x, int y, int w, int h) override;
    Handle add_list(Handle window, ControlId id, int x, int y, int w, int h, bool sorted) override;
    Handle add_combo(Handle window, ControlId id, int x, int y, int w, int h) override;

    void add_list_entry(Handle list, std::string_view text) override;
    void add_combo_entry(Handle combo, std::string_view text) override;
    void fill_combo(Handle combo, std::string_view pattern, int attribute) override;
    int count_combo(Handle combo) override;
    std::string read_combo_entry(Handle combo, int index) override;
    std::string read_list_entry(Handle list, int index) override;
    void clear_combo(Handle combo) override;
    void select_combo(Handle combo, int index) override;
    void select_list(Handle list, int index) override;
    int list_selection(Handle list) override;

    void set_text(Handle control, std::string_view text) override;
    std::string get_text(Handle control) override;
    std::optional<char32_t> character_without_byte(Handle control) override;
    void select_edit_text(Handle edit, int first, int last) override;
    void set_focus(Handle control) override;

    std::optional<DialogEvent> poll_event() override;
    void yield_time_slice() override;
    void destroy(Handle handle) override;

    std::int16_t message_box(std::string_view text, std::string_view caption, std::int16_t style) override;
    void beep() override;
    platform::Console& console() override { return console_; }
    void finish(int status, std::string_view reason) override;

private:
    enum class Kind { text, button, edit, list, combo };

    struct Control {
        Handle window = 0;
        ControlId id = 0;
        Kind kind = Kind::text;
        PixelRect pixels;
        bool centred = false;
        bool is_default = false;
        bool sorted = false;
        std::string text;  // a static text or a caption; edit fields keep theirs in the widget
        FieldText field_text;  // between an edit field's widget and the program's bytes
        std::vector<std::string> entries;
        int selection = -1;
        TextBlock* block = nullptr;
        finalcut::FButton* button = nullptr;
        TextField* field = nullptr;
        EntryList* list = nullptr;
    };

    struct Window {
        FrameKind frame = FrameKind::caption_only;
        std::string caption;
        PixelRect pixels;
        std::vector<Handle> controls;  // in the order they were added
        WindowFrame* widget = nullptr;
        bool laid_out = false;
        bool dirty = true;
        Handle focus = 0;  // the control the program last gave the focus
        bool focus_pending = false;
    };

    Handle new_handle();
    Window* window(Handle handle);
    Control* control(Handle handle);
    Control* control(Handle handle, Kind kind, Kind other);
    Handle add_control(Handle window, ControlId id, Kind kind, PixelRect pixels);
    Handle top_window() const;
    bool shows_only_text(const Window& w) const;

    void queue(DialogEvent event);
    void press_default(Handle window);
    void add_entry(Control& c, std::string_view text);
    void select_entry(Control& c, int index);
    void user_selected(Handle control, int index);

    WindowShape shape_of(const Window& w) const;
    void lay_out(Handle handle, Window& w);
    void draw_now();           // lays out what changed and draws it
    void follow_screen_size();
    void make_top_modal();
    void remove_window(Handle handle);
    void close_all();

    platform::FileSystem& fs_;
    TerminalScreen screen_;
    TerminalConsole console_;
    ScreenSize laid_out_for_;
    std::map<Handle, Window> windows_;
    std::map<Handle, Control> controls_;
    std::vector<Handle> stack_;  // windows, oldest first
    std::deque<DialogEvent> events_;
    int next_handle_ = 1;
};

}  // namespace teeward::dialogs::terminal
