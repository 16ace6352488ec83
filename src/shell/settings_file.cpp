#include "shell/settings_file.hpp"

#include "database/item_text.hpp"
#include "platform/data_home.hpp"
#include "platform/file_names.hpp"
#include "platform/io_error.hpp"
#include "shell/typed_path.hpp"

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

std::string_view last_name(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/:");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// A file that is there already cannot become the folder. When even asking fails,
// creating the folder fails too, and the error handler says so.
bool names_a_file(platform::FileSystem& fs, std::string_view folder) {
    try {
        return fs.exists(folder) && !fs.is_directory(folder);
    } catch (const platform::IoError&) {
        return false;
    }
}

// The message refusing a directory answer, or "". The answer is kept in the
// settings file as an item text, and the settings file itself must stay a file.
std::string directory_refusal(platform::FileSystem& fs, std::string_view answer) {
    switch (database::item_text_fault(answer)) {
        case database::ItemTextFault::leading_blank:
            return "A folder name cannot begin with a blank. Try another name.";
        case database::ItemTextFault::leading_quote:
            return "A folder name cannot begin with a quotation mark. Try another name.";
        case database::ItemTextFault::comma: return "A folder name cannot hold a comma. Try another name.";
        case database::ItemTextFault::none: break;
    }
    if (std::string refusal = typed_path_refusal(answer); !refusal.empty()) return refusal;
    std::string_view folder = answer;
    if (folder.ends_with('\\')) folder.remove_suffix(1);
    if (platform::same_name(last_name(folder), settings_file_name)) {
        return std::string(settings_file_name) + " is the name of the settings file. Try another name.";
    }
    if (names_a_file(fs, folder)) return std::string(folder) + " is a file, not a folder. Try another name.";
    return "";
}

}  // namespace

std::string read_settings_file(platform::FileSystem& fs) {
    return first_item_of_file(fs.read_file(settings_file_name));
}

std::optional<std::string> ask_data_directory(platform::FileSystem& fs, dialogs::Dialogs& ui) {
    std::string answer;
    const std::string offered = platform::offered_data_folder();
    for (;;) {
        auto typed = ui.text_input_box("Specify subdirectory to create for data files.", offered,
                                       [&](std::string_view text) { return directory_refusal(fs, text); });
        if (!typed) return std::nullopt;
        answer = std::move(*typed);
        if (!answer.empty()) break;
    }
    if (answer.back() == '\\') answer.pop_back();
    return answer;
}

// A folder that is already there (copied from another computer, or left after
// TEEWRD.INI was deleted) is taken as it is; the drive root itself never is.
void make_data_directory(platform::FileSystem& fs, const std::string& answer) {
    if (!names_drive_root(answer) && fs.is_directory(answer)) return;
    fs.make_directory(answer);
}

void write_settings_file(platform::FileSystem& fs, const std::string& directory) {
    fs.write_file(settings_file_name, directory + "\r\n");
}

}  // namespace teeward::shell
