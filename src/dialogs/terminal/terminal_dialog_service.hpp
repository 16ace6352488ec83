#pragma once
// The dialog service on the terminal. The program's windows and controls live in the
// dialog model; each window is drawn in cells (window_view.hpp) once it is whole:
// when the program waits in it, or yields after making it (the please-wait notice),
// and again where it changes or when the terminal changes size. Keys and clicks go
// to the model, which turns them into the program's events.
#include <cstdint>
#include <map>
#include <memory>

#include "dialogs/dialog_model.hpp"
#include "dialogs/dialog_service.hpp"
#include "dialogs/terminal/cell_layout.hpp"
#include "dialogs/terminal/terminal_console.hpp"
#include "dialogs/terminal/terminal_screen.hpp"
#include "platform/file_system.hpp"

namespace teeward::dialogs::terminal {

class WindowView;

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
    Handle add_text_view(Handle window, ControlId id, int x, int y, int w, int h, std::string_view text) override;
    Handle add_chart(Handle window, ControlId id, int x, int y, int w, int h,
                     const std::vector<ChartPoint>& points) override;

    void add_list_entry(Handle list, std::string_view text) override;
    void add_combo_entry(Handle combo, std::string_view text) override;
    void fill_combo(Handle combo, std::string_view pattern) override;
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
    void mark_way_out(Handle button, WayOut way) override { model_.mark_way_out(button, way); }

    std::optional<DialogEvent> poll_event() override;
    void yield_time_slice() override;
    void destroy(Handle handle) override;

    MessageButton message_box(std::string_view text, std::string_view caption, MessageStyle style) override;
    void beep() override;
    platform::Console& console() override { return console_; }
    void finish(int status, std::string_view reason) override;

private:
    void start();
    void take_key(std::uint32_t key);
    // Brings every window's widgets up to the model and draws what changed.
    void draw();
    void make_top_modal();
    void close_all();

    platform::FileSystem& fs_;
    DialogModel model_;
    TerminalScreen screen_;
    TerminalConsole console_;
    std::map<Handle, std::unique_ptr<WindowView>> views_;
    std::uint64_t drawn_revision_ = 0;
    ScreenSize drawn_for_{};
    Handle modal_ = 0;
};

}  // namespace teeward::dialogs::terminal
