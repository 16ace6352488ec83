#pragma once
// The scripted service's transcript of the operations: one line for each, in the
// order the program asks them (the ops of docs/script-service.md). A message box's
// line carries the script line that answered it, as the script screen tells it.
#include "dialogs/dialog_observer.hpp"
#include "dialogs/script/script_screen.hpp"
#include "dialogs/script/transcript.hpp"

namespace teeward::dialogs {

class TranscriptObserver final : public DialogObserver {
public:
    TranscriptObserver(Transcript& transcript, const ScriptScreen& screen)
        : transcript_(transcript), screen_(screen) {}

    void connected(std::string_view name, std::int16_t mode) override;
    void disconnected() override;
    void window_created(Handle window, FrameKind frame, std::string_view caption, Rect rect) override;
    void control_added(Handle control, Handle window, const ControlSpec& spec) override;
    void entry_added(Handle control, std::string_view text) override;
    void filled(Handle combo, std::string_view pattern, const std::vector<std::string>& names) override;
    void cleared(Handle combo) override;
    void text_set(Handle control, std::string_view text) override;
    void entry_selected(Handle control, int index) override;
    void text_selected(Handle field, int first, int last) override;
    void focus_set(Handle control) override;
    void destroyed(Handle handle) override;
    void message_answered(std::string_view text, std::string_view caption, MessageStyle style,
                          MessageButton button) override;
    void beeped() override;

private:
    Transcript& transcript_;
    const ScriptScreen& screen_;
};

}  // namespace teeward::dialogs
