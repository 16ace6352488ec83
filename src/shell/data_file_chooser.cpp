/*
 * Shows a window with the set names found in the data directory and turns the user's pick or typed
 * text into an upper-case base name. Each round of the outer loop builds the window, fills the
 * combo, waits for a button or a double click, then checks the text; a refused name gets an error
 * box and a fresh window. An accepted name is stored through remember_last_set, from where the
 * next call's read_last_set can preselect it.
 */
#include "shell/data_file_chooser.hpp"

#include <vector>

#include "dialogs/storable_text.hpp"
#include "shell/last_set_file.hpp"

namespace teeward::shell {
namespace {

constexpr dialogs::ControlId ok_id = 1000;
constexpr dialogs::ControlId cancel_id = 2000;
constexpr dialogs::ControlId combo_id = 3001;

void strip_trailing(std::string& text, char c) {
    while (!text.empty() && text.back() == c) text.pop_back();
}

// Changes the letters a to z alone; other bytes, accented letters among them, stay as they are.
std::string upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// The one entry of an empty data directory: accepting it creates the set.
constexpr std::string_view new_set_name = "GOLF";

// The entry of the set chosen last, else the first.
int offered_entry(const std::vector<std::string>& names, const std::optional<std::string>& last) {
    // Case is ignored, so a remembered "GOLF" still finds an entry listed as "Golf". A remembered
    // set that is no longer listed falls through to entry 0.
    if (last) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (upper(names[i]) == upper(*last)) return static_cast<int>(i);
        }
    }
    return 0;
}

}  // namespace

std::string set_name_problem(std::string_view name) {
    std::string message;
    if (name.size() > 8) message = "Name too long! Maximum of 8 letters allowed";
    // A dot's message replaces the one about length, while a blank's is added to what is there:
    // "LONGNAME.SCR" has 12 characters but is told about the extension alone.
    if (name.find('.') != std::string_view::npos) message = "No extensions allowed";
    if (name.find(' ') != std::string_view::npos) message += "No spaces allowed";
    if (!message.empty()) message += "! Input different name.";
    return message;
}

DataFileChoice choose_data_file(dialogs::Dialogs& ui, platform::FileSystem& fs, std::string_view data_directory,
                                ErrorHandler& handler) {
    auto& service = ui.service();
    for (;;) {
        const auto window = service.create_window(dialogs::FrameKind::caption_only,
                                                  "Golf Data File to Load", 150, 100, 320, 200);
        const auto ok = service.add_button(window, ok_id, 240, 8, 64, 24, true, "&Ok");
        service.add_button(window, cancel_id, 240, 32, 64, 24, false, "&Cancel");
        const auto combo = service.add_combo(window, combo_id, 8, 8, 224, 184);
        const std::string pattern = std::string(data_directory) + "*.SCR";
        const Outcome listed = handler.run({.phase = "choosing"}, [&] { service.fill_combo(combo, pattern); });
        // The outcome goes back without a name. A cancel has no name either, but leaves listing at
        // done, which is how the caller tells the two apart.
        if (listed.kind != Outcome::done) return {.listing = listed};
        const int count = service.count_combo(combo);
        if (count == 0) {
            service.add_combo_entry(combo, new_set_name);
            service.select_combo(combo, 0);
        } else {
            std::vector<std::string> names;
            for (int i = 0; i < count; ++i) {
                std::string entry = service.read_combo_entry(combo, i);
                strip_trailing(entry, ' ');
                strip_trailing(entry, '\0');
                // Cuts the four characters of ".SCR": "GOLF.SCR" has 8, so 4 remain, "GOLF". The
                // padding must be gone by now, or the cut would take blanks instead; an entry
                // shorter than four becomes empty rather than wrapping the unsigned size.
                entry.resize(entry.size() >= 4 ? entry.size() - 4 : 0);
                names.push_back(std::move(entry));
            }
            service.clear_combo(combo);
            for (const auto& name : names) service.add_combo_entry(combo, name);
            // offered_entry returns a position in names that is used as a position in the combo,
            // so both must hold the entries in the same order.
            service.select_combo(combo, offered_entry(names, read_last_set(fs)));
        }
        service.set_focus(ok);

        bool accepted = false;
        // Other commands, such as a notification of the combo that is no double click, are passed
        // over and the wait goes on.
        while (!accepted) {
            const auto event = ui.wait_command();
            if (event.id == ok_id ||
                (event.id == combo_id && event.notification == dialogs::Notification::double_click)) {
                accepted = true;
            } else if (event.id == cancel_id) {
                return {};  // the program ends; the window goes with the service
            }
        }
        std::string name = upper(service.get_text(combo));
        // A typed character without a byte would reach the file name as "?".
        const auto without_byte = service.character_without_byte(combo);
        // Closed only now, as the text and the character check are both read from its combo.
        service.destroy(window);
        strip_trailing(name, ' ');
        strip_trailing(name, '\0');
        const std::string problem =
            without_byte ? dialogs::unstorable_character_message(*without_byte) : set_name_problem(name);
        if (problem.empty()) {
            // Must come before the return, which moves name away.
            remember_last_set(fs, name);
            return {.name = std::move(name)};
        }
        ui.error_box(problem);
    }
}

}  // namespace teeward::shell
