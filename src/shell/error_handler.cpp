#include "shell/error_handler.hpp"

#include "database/data_files.hpp"
#include "database/number_text.hpp"
#include "dialogs/storable_text.hpp"
#include "shell/typed_path.hpp"

namespace teeward::shell {
namespace {

namespace code = platform::code;

// The first item of a console line: blanks before it skipped, a double-quoted
// text, or the text up to a comma or the end of the line.
std::string first_item(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    if (i < line.size() && line[i] == '"') {
        const std::size_t end = line.find('"', i + 1);
        return std::string(line.substr(i + 1, end == std::string_view::npos ? end : end - i - 1));
    }
    const std::size_t end = line.find(',', i);
    std::string item(line.substr(i, end == std::string_view::npos ? end : end - i));
    while (!item.empty() && (item.back() == ' ' || item.back() == '\r' || item.back() == '\n')) {
        item.pop_back();
    }
    return item;
}

}  // namespace

void ErrorHandler::run(std::string_view extension, const std::function<void()>& op) {
    for (;;) {
        try {
            op();
            return;
        } catch (const platform::IoError& error) {
            handle(error, extension);
        }
    }
}

void ErrorHandler::handle(const platform::IoError& error, std::string_view extension) {
    const std::int16_t c = error.code();

    if (c == code::out_of_memory) {
        ui_.close_please_wait();
        ui_.error_box("Not enough memory for that big a file.");
        throw Continuation{Place::initial_state};
    }
    if (c == code::file_not_found) {
        switch (context_) {
        case ErrorContext::choosing:
            ui_.close_please_wait();
            throw Continuation{Place::file_modification};
        case ErrorContext::loaded:
            throw Continuation{Place::main_menu};
        case ErrorContext::reading_settings:
            throw Continuation{Place::first_start};
        default:
            break;
        }
    }
    if (context_ == ErrorContext::creating_directory) {
        ui_.error_box("Unable to create subdirectory " + directory_answer_ + ". Try another name.");
        throw Continuation{Place::first_start};
    }

    ui_.beep();
    switch (c) {
    case code::device_timeout:
    case code::device_fault:
    case code::out_of_paper:
    case code::device_io:
        ui_.error_box("Device not ready. Fix it and press ENTER.");
        return;
    case code::file_not_found:
    case code::path_file_access:
    case code::path_not_found:
        console_prompt("File (or path) not found. New file name", c, extension);
        return;
    case code::bad_file_name:
        console_prompt("Bad file name. New file name", c, extension);
        return;
    case code::device_unavailable:
        ui_.error_box("You are trying to use a device that you do not have. Program terminating.");
        throw Abort{c};
    case code::disk_medium:
        ui_.error_box("Bad disk. Replace and press ENTER.");
        return;
    case code::disk_full:
    case code::too_many_files:
        ui_.error_box("Disk full. Replace and press ENTER.");
        return;
    case code::permission_denied:
        ui_.error_box("Disk write protected. Change disk and press ENTER.");
        return;
    case code::disk_not_ready:
        ui_.error_box("Disk not ready. Fix and press ENTER.");
        return;
    default:
        unrecoverable(c);
    }
}

void ErrorHandler::console_prompt(std::string_view text, std::int16_t code,
                                  std::string_view extension) {
    // A new base path can only name a file of the data file set again; for any
    // other file (the settings file, a directory, the printer) the operation
    // could never succeed, so it is not offered.
    if (extension.empty()) unrecoverable(code);
    const std::string prompt = std::string(text) + "? ";
    console_.write(prompt);
    for (;;) {
        std::string answer;
        try {
            answer = first_item(console_.read_line());
        } catch (const platform::IoError& error) {
            end_at_once(error.code());  // nobody is left to answer the prompt
        }
        // The console has no message box: the reason is written, and the prompt again.
        const auto control = dialogs::first_control_character(answer);
        const std::string refusal =
            control ? dialogs::unstorable_character_message(*control) : typed_path_refusal(answer);
        if (refusal.empty()) {
            db_.base_path = std::move(answer);
            return;
        }
        console_.write(refusal + "\n");
        console_.write(prompt);
    }
}

void ErrorHandler::unrecoverable(std::int16_t code) {
    ui_.close_please_wait();
    ui_.error_box("Error # " + database::number_text(code) + ". Cannot recover. Program aborted.");
    if (!db_.base_path.empty() && db_.highest_player != 0 && !db_.read_only) {  // a read-only set is its holder's
        if (ui_.yes_no("Make emergency save of existing file")) emergency_save();
    }
    end_at_once(code);
}

void ErrorHandler::end_at_once(std::int16_t code) {
    console_.write("Error # " + database::number_text(code) + ". Program aborted.\n");
    throw Abort{code};
}

// The partly loaded set replaces the three files; their previous versions are
// kept beside them with ".BAK" added, so what the damaged set held can be
// recovered by hand. The copies and the set are one commit, so that a crash leaves
// either the old files and copies or all new ones. Any failure here ends the
// program at once.
void ErrorHandler::emergency_save() {
    try {
        database::recover_data_file_set(fs_, db_);  // the copies are of a whole set
        std::vector<platform::NewFile> files;
        for (std::string_view ext : {database::name_ext, database::score_ext, database::day_ext}) {
            const std::string path = db_.base_path + std::string(ext);
            if (fs_.exists(path)) files.push_back({path + ".BAK", fs_.read_file(path)});
        }
        for (platform::NewFile& file : database::data_file_set_files(db_)) files.push_back(std::move(file));
        ui_.please_wait("Saving data to disk.");
        fs_.replace_files(db_.base_path, files);
        ui_.close_please_wait();
        database::update_history(fs_, db_);
    } catch (const platform::IoError& error) {
        end_at_once(error.code());
    }
}

}  // namespace teeward::shell
