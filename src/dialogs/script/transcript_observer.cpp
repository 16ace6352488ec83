/*
 * Turns the dialog operations it is told of into transcript lines, one JSON object a call, with
 * "op" naming the operation. The lines go to the Transcript that the ScriptScreen owns and writes
 * its `wait` lines to, so both kinds stand in the order they were written. Program texts pass
 * through text() first, because nlohmann's JSON strings are expected to be UTF-8 and Latin-1 bytes
 * need not be. Fields come out in the order given here, so moving one changes the output.
 */
#include "dialogs/script/transcript_observer.hpp"

namespace teeward::dialogs {
namespace {

// Without a default case the compiler can warn when ElementKind gains a kind; one left out here
// would be written as "window".
const char* op_of(ElementKind kind) {
    switch (kind) {
        case ElementKind::static_text: return "static";
        case ElementKind::button: return "button";
        case ElementKind::edit: return "edit";
        case ElementKind::list: return "list";
        case ElementKind::combo: return "combo";
        case ElementKind::text_view: return "text_view";
        case ElementKind::chart: return "chart";
        case ElementKind::window: break;
    }
    return "window";
}

}  // namespace

void TranscriptObserver::connected(std::string_view name, std::int16_t mode) {
    transcript_.write({{"op", "connect"}, {"name", text(name)}, {"mode", mode}});
}

void TranscriptObserver::disconnected() { transcript_.write({{"op", "disconnect"}}); }

void TranscriptObserver::window_created(Handle window, FrameKind frame, std::string_view caption, Rect rect) {
    transcript_.write({{"op", "window"},
                       {"handle", window},
                       {"frame", static_cast<int>(frame)},
                       {"caption", text(caption)},
                       {"x", rect.x},
                       {"y", rect.y},
                       {"w", rect.w},
                       {"h", rect.h}});
}

void TranscriptObserver::control_added(Handle control, Handle window, const ControlSpec& spec) {
    const Rect& r = spec.rect;
    // The fields every kind shares. An edit or combo adds nothing to them, so its spec's text is
    // not on this line.
    TranscriptLine line{{"op", op_of(spec.kind)}, {"handle", control}, {"window", window}, {"id", spec.id},
                        {"x", r.x},               {"y", r.y},          {"w", r.w},           {"h", r.h}};
    switch (spec.kind) {
        case ElementKind::static_text:
            line["align"] = static_cast<int>(spec.align);
            line["text"] = text(spec.text);
            break;
        case ElementKind::button:
            line["default"] = spec.is_default ? 1 : 0;
            line["caption"] = text(spec.text);
            break;
        case ElementKind::list: line["sorted"] = spec.sorted ? 1 : 0; break;
        case ElementKind::text_view: line["text"] = text(spec.text); break;
        case ElementKind::chart: {
            // The array is placed in the line first and filled through the reference. ordered_json
            // keeps its fields in a vector, so a new key may move them: written must not be used
            // once second_line is added.
            auto& written = line["points"] = TranscriptLine::array();
            for (const auto& p : spec.points) {
                written.push_back({{"x", p.x}, {"y", p.y}, {"label", text(p.label)}, {"marked", p.marked ? 1 : 0}});
            }
            // The key is absent when the second line has no points, even if it has a name.
            if (!spec.second_line.points.empty()) {
                auto& second = line["second_line"] = {{"name", text(spec.second_line.name)}};
                auto& its_points = second["points"] = TranscriptLine::array();
                for (const auto& p : spec.second_line.points) {
                    its_points.push_back({{"x", p.x}, {"y", p.y}, {"label", text(p.label)}});
                }
            }
            break;
        }
        case ElementKind::edit:
        case ElementKind::combo:
        case ElementKind::window: break;
    }
    transcript_.write(line);
}

void TranscriptObserver::entry_added(Handle control, std::string_view entry) {
    transcript_.write({{"op", "entry"}, {"control", control}, {"text", text(entry)}});
}

void TranscriptObserver::filled(Handle combo, std::string_view pattern, const std::vector<std::string>& names) {
    // Starts as an explicit array so that a fill without names writes [] and not null.
    TranscriptLine entries = TranscriptLine::array();
    for (const auto& name : names) entries.push_back(text(name));
    transcript_.write({{"op", "fill"}, {"control", combo}, {"pattern", text(pattern)}, {"entries", entries}});
}

void TranscriptObserver::cleared(Handle combo) { transcript_.write({{"op", "clear"}, {"control", combo}}); }

void TranscriptObserver::text_set(Handle control, std::string_view new_text) {
    transcript_.write({{"op", "set_text"}, {"control", control}, {"text", text(new_text)}});
}

void TranscriptObserver::entry_selected(Handle control, int index) {
    transcript_.write({{"op", "select"}, {"control", control}, {"index", index}});
}

void TranscriptObserver::text_selected(Handle field, int first, int last) {
    transcript_.write({{"op", "select_text"}, {"control", field}, {"first", first}, {"last", last}});
}

void TranscriptObserver::focus_set(Handle control) { transcript_.write({{"op", "focus"}, {"control", control}}); }

void TranscriptObserver::destroyed(Handle handle) { transcript_.write({{"op", "destroy"}, {"handle", handle}}); }

void TranscriptObserver::message_answered(std::string_view message, std::string_view caption, MessageStyle style,
                                          MessageButton button) {
    transcript_.write({{"op", "message"},
                       {"text", text(message)},
                       {"caption", text(caption)},
                       {"style", style_number(style)},
                       {"button", static_cast<std::int16_t>(button)},
                       {"script_line", screen_.answer_line()}});
}

void TranscriptObserver::beeped() { transcript_.write({{"op", "beep"}}); }

}  // namespace teeward::dialogs
