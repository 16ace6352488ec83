#include "shell/settings_file.hpp"

#include "platform/io_error.hpp"

namespace teeward::shell {
namespace {

// Item text: blanks before it skipped; a double-quoted text, or the text up to a
// comma or the end of the line. An empty file has no line to read.
std::string first_item_of_file(std::string_view bytes) {
    if (const auto eof = bytes.find('\x1a'); eof != std::string_view::npos) bytes = bytes.substr(0, eof);
    if (bytes.empty()) throw platform::IoError(platform::code::input_past_end, std::string(settings_file_name));
    std::size_t i = 0;
    while (i < bytes.size() && bytes[i] == ' ') ++i;
    std::string item;
    if (i < bytes.size() && bytes[i] == '"') {
        for (++i; i < bytes.size() && bytes[i] != '"'; ++i) {
            if (bytes[i] != '\t' && bytes[i] != '\n') item += bytes[i];
        }
        return item;
    }
    for (; i < bytes.size() && bytes[i] != ',' && bytes[i] != '\r' && bytes[i] != '\n'; ++i) {
        if (bytes[i] != '\t') item += bytes[i];
    }
    return item;
}

// "\", "C:" and the like: the answer names no folder below the drive root.
bool names_drive_root(std::string_view answer) {
    if (answer.size() >= 2 && answer[1] == ':') answer.remove_prefix(2);
    return answer.find_first_not_of("\\/") == std::string_view::npos;
}

}  // namespace

std::string read_settings_file(platform::FileSystem& fs, ErrorHandler& handler) {
    handler.set_context(context::reading_settings);
    std::string directory;
    handler.run("", [&] { directory = first_item_of_file(fs.read_file(settings_file_name)); });
    return directory;
}

std::optional<std::string> first_start(platform::FileSystem& fs, dialogs::Dialogs& ui,
                                       ErrorHandler& handler) {
    std::string answer;
    for (;;) {
        int outcome = 0;
        answer = ui.input_box("Specify subdirectory to create for data files.", "\\TEEWRD", outcome);
        if (outcome == dialogs::outcome_cancel) return std::nullopt;
        if (!answer.empty()) break;
    }
    if (answer.back() == '\\') answer.pop_back();
    handler.set_directory_answer(answer);
    handler.set_context(context::creating_directory);
    // A folder that is already there (copied from another computer, or left after
    // TEEWRD.INI was deleted) is taken as it is; the drive root itself never is.
    handler.run("", [&] {
        if (!names_drive_root(answer) && fs.is_directory(answer)) return;
        fs.make_directory(answer);
    });
    const std::string directory = answer + "\\";
    handler.set_context(context::none);
    handler.run("", [&] { fs.write_file(settings_file_name, directory + "\r\n"); });
    return directory;
}

}  // namespace teeward::shell
