#pragma once
// Told of every operation the program asks of its dialogs, once it is done, with
// what it returned: the scripted service's transcript is one (script/transcript_observer.hpp).
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_model.hpp"

namespace teeward::dialogs {

class DialogObserver {
public:
    virtual ~DialogObserver() = default;

    virtual void connected(std::string_view name, std::int16_t mode) = 0;
    virtual void disconnected() = 0;
    virtual void window_created(Handle window, FrameKind frame, std::string_view caption, Rect rect) = 0;
    virtual void control_added(Handle control, Handle window, const ControlSpec& spec) = 0;
    virtual void entry_added(Handle control, std::string_view text) = 0;
    virtual void filled(Handle combo, std::string_view pattern, const std::vector<std::string>& names) = 0;
    virtual void cleared(Handle combo) = 0;
    virtual void text_set(Handle control, std::string_view text) = 0;
    virtual void entry_selected(Handle control, int index) = 0;
    virtual void text_selected(Handle field, int first, int last) = 0;
    virtual void focus_set(Handle control) = 0;
    virtual void destroyed(Handle handle) = 0;
    virtual void message_answered(std::string_view text, std::string_view caption, MessageStyle style,
                                  MessageButton button) = 0;
    virtual void beeped() = 0;
};

}  // namespace teeward::dialogs
