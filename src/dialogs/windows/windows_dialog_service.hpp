#pragma once
// The dialog service in Windows's own windows: every window, control and message box
// of the dialog model is a real window with standard controls (native_window.hpp).
// Keys and clicks go to the model, which turns them into the program's events.
#include <map>
#include <memory>

#include "dialogs/dialog_model.hpp"
#include "dialogs/dialog_service.hpp"
#include "dialogs/windows/native_window.hpp"
#include "dialogs/windows/windows_console.hpp"
#include "platform/file_system.hpp"

namespace teeward::dialogs::windows {

class WindowsDialogService final : public DialogService {
public:
    explicit WindowsDialogService(platform::FileSystem& fs);
    ~WindowsDialogService() override;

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
    // Brings the windows on the screen up to the model: new ones made and shown,
    // gone ones closed once the next one is up, the one on top enabled with the focus.
    void show_model();
    void show_if_only_text(Handle window);
    // Hands every waiting message to its window; waits up to the time for one first.
    void pump(DWORD wait_milliseconds);
    void close_all();

    platform::FileSystem& fs_;
    WindowsConsole console_;
    DialogModel model_;
    Fonts fonts_;
    std::map<Handle, std::unique_ptr<NativeWindow>> windows_;
    std::uint64_t shown_revision_ = 0;
    bool connected_ = false;
};

}  // namespace teeward::dialogs::windows
