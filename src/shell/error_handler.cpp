#include "shell/error_handler.hpp"

#include <new>

#include "database/data_files.hpp"
#include "database/number_text.hpp"
#include "dialogs/storable_text.hpp"
#include "platform/printer.hpp"
#include "platform/error_log.hpp"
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

// An answer that names no file: empty, or a folder alone, whose set's files would
// be named by their extensions only.
std::string nameless_refusal(std::string_view answer) {
    if (!answer.empty() && answer.back() != '\\' && answer.back() != '/' && answer.back() != ':') return "";
    return "That names no file. Type the set's folder and name, such as DATA\\GOLF or C:\\CLUB\\CLUB.";
}

// "The files as they were before the emergency save are kept as A, B and C."
std::string kept_copies_message(const std::vector<std::string>& kept) {
    std::string text = "The files as they were before the emergency save are kept as ";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) text += i + 1 == kept.size() ? " and " : ", ";
        text += kept[i];
    }
    return text + ".";
}

}  // namespace

Outcome ErrorHandler::run(const Call& call, const std::function<void()>& op) {
    for (;;) {
        try {
            op();
            return {};
        } catch (const platform::IoError& error) {
            if (auto ended = handle(error, call)) return *ended;
        } catch (const std::bad_alloc&) {
            // Memory ran out anywhere in the operation: the code the handler has for
            // it (a save's is unrecoverable, with the emergency save offered).
            if (auto ended = handle(platform::IoError(code::out_of_memory, ""), call)) return *ended;
        }
    }
}

Outcome ErrorHandler::run_print_job(std::string_view phase, const std::function<void()>& op) {
    const Call printing{.phase = phase};
    for (;;) {
        try {
            op();
            return {};
        } catch (const platform::PrinterNotReady& error) {
            log(error, "printing", phase);
            ui_.beep();
            ui_.beep();
            const auto button = ui_.service().message_box(
                "Device not ready. Fix it and press ENTER.\rThe print spooler says: " + error.reason() +
                    "\rCancel gives up the printing.",
                "Error", dialogs::style::exclamation + dialogs::style::ok_cancel);
            if (button == dialogs::MessageButton::cancel) return {.kind = Outcome::failed, .code = error.code()};
        } catch (const platform::IoError& error) {
            if (auto ended = handle(error, printing)) return *ended;
        }
    }
}

std::optional<Outcome> ErrorHandler::handle(const platform::IoError& error, const Call& call) {
    const std::int16_t c = error.code();
    const Work work = call.work;
    // A file missing where the caller expects that it may be (a first start's
    // settings, a new set's files) is no error: nothing is logged, nothing told.
    if (c == code::file_not_found && work == Work::reading && call.missing == Missing::outcome) {
        return Outcome{.kind = Outcome::missing, .code = c};
    }
    log(error, work == Work::saving ? "saving" : "reading", call.phase);

    if (c == code::not_regular_file || c == code::file_too_large) return file_of_no_set(error, call);
    if (work == Work::saving && c == code::out_of_memory) unrecoverable(c, call.phase);
    if (c == code::out_of_memory) {
        return Outcome{.kind = Outcome::refused, .code = c, .told = "Not enough memory for that big a file."};
    }
    if (call.failing == Failing::outcome) return Outcome{.kind = Outcome::failed, .code = c};

    ui_.beep();
    switch (c) {
    case code::device_timeout:
    case code::device_fault:
    case code::out_of_paper:
    case code::device_io:
        return retry_prompt("Device not ready. Fix it and press ENTER.", error, call);
    case code::file_not_found:
    case code::path_file_access:
    case code::path_not_found:
        console_prompt("Cannot find " + file_named(error, call.extension) + ".\nFile (or path) not found. New file name",
                       c, call);
        return std::nullopt;
    case code::bad_file_name:
        console_prompt(
            "Cannot use the file name " + file_named(error, call.extension) + ".\nBad file name. New file name", c,
            call);
        return std::nullopt;
    case code::device_unavailable:
        ui_.error_box("You are trying to use a device that you do not have. Program terminating.");
        throw Abort{c};
    case code::disk_medium:
        return retry_prompt("Bad disk. Replace and press ENTER.", error, call);
    case code::disk_full:
    case code::too_many_files:
        return retry_prompt("Disk full. Replace and press ENTER.", error, call);
    case code::permission_denied:
        return retry_prompt("Disk write protected. Change disk and press ENTER.", error, call);
    case code::disk_not_ready:
        return retry_prompt("Disk not ready. Fix and press ENTER.", error, call);
    default:
        unrecoverable(c, call.phase);
    }
}

// The retry prompt of the table, after which the operation is repeated; a save's
// offers Cancel too, which gives the save up: nothing of it was done.
std::optional<Outcome> ErrorHandler::retry_prompt(std::string_view text, const platform::IoError& error,
                                                  const Call& call) {
    if (call.work == Work::reading) {
        ui_.error_box(text);
        return std::nullopt;
    }
    ui_.beep();
    const auto button =
        ui_.service().message_box(text, "Error", dialogs::style::exclamation + dialogs::style::ok_cancel);
    if (button != dialogs::MessageButton::cancel) return std::nullopt;
    return Outcome{.kind = Outcome::failed, .code = error.code(), .path = error.path()};
}

// A file in the set's place that is not one (a pipe, a device, a folder, or far
// too large) is never read. A save may be retried once it is put right; a set being
// loaded is given up for the data file chooser; anything else cannot go on.
std::optional<Outcome> ErrorHandler::file_of_no_set(const platform::IoError& error, const Call& call) {
    const std::string what =
        error.code() == code::not_regular_file
            ? "The file " + error.path() + " is not a regular file (it is a pipe, a device or a folder)."
            : "The file " + error.path() + " is larger than the largest set (" +
                  std::to_string(platform::largest_data_file) + " bytes).";
    if (call.work == Work::saving) {
        return retry_prompt(what + " Replace it and press ENTER.", error, call);
    }
    if (!call.extension.empty()) {
        return Outcome{.kind = Outcome::refused, .code = error.code(), .told = what + " The set is not loaded."};
    }
    ui_.close_please_wait();
    ui_.error_box(what);
    unrecoverable(error.code(), call.phase);
}

void ErrorHandler::log(const platform::IoError& error, std::string_view doing, std::string_view phase) const {
    std::string text = "error " + std::to_string(error.code()) + " " + std::string(doing);
    if (!error.path().empty()) text += " " + error.path();
    text += " (context " + std::string(phase) + ")";
    if (!error.detail().empty()) text += ": " + error.detail();
    platform::log_error(text);
}

void ErrorHandler::console_prompt(std::string_view text, std::int16_t code, const Call& call) {
    // A new base path can only name a file of the data file set again; for any
    // other file (the settings file, a directory, the printer) the operation
    // could never succeed, so it is not offered.
    if (call.extension.empty()) unrecoverable(code, call.phase);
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
        std::string refusal = control ? dialogs::unstorable_character_message(*control) : nameless_refusal(answer);
        if (refusal.empty()) refusal = typed_path_refusal(answer);
        if (refusal.empty()) {
            db_.base_path = std::move(answer);
            return;
        }
        console_.write(refusal + "\n");
        console_.write(prompt);
    }
}

// The file the failing operation worked on, as the user typed its set's name.
std::string ErrorHandler::file_named(const platform::IoError& error, std::string_view extension) const {
    return error.path().empty() ? db_.base_path + std::string(extension) : error.path();
}

void ErrorHandler::unrecoverable(std::int16_t code, std::string_view phase) {
    ui_.close_please_wait();
    ui_.error_box("Error # " + database::number_text(code) + ". Cannot recover. Program aborted.");
    if (!db_.base_path.empty() && db_.highest_player != 0 && !db_.read_only) {  // a read-only set is its holder's
        if (ui_.yes_no("Make emergency save of existing file")) emergency_save(phase);
    }
    end_at_once(code);
}

void ErrorHandler::end_at_once(std::int16_t code) {
    console_.write("Error # " + database::number_text(code) + ". Program aborted.\n");
    throw Abort{code};
}

// The partly loaded set replaces the three files. Their previous versions are
// kept twice: beside them with ".BAK" added (replaced by the next emergency save),
// and as numbered copies (".NAM.1", then ".NAM.2" ...) that no later save
// replaces, so that a good set read badly (a transient read error) is never lost;
// the user is told where they are. The copies and the set are one commit, so that
// a crash leaves either the old files or all new ones and copies. Any failure here
// ends the program at once.
void ErrorHandler::emergency_save(std::string_view phase) {
    try {
        database::recover_data_file_set(fs_, db_);  // the copies are of a whole set
        const std::string_view extensions[] = {database::name_ext, database::score_ext, database::day_ext};
        int number = 1;
        const auto taken = [&](int n) {
            for (std::string_view ext : extensions) {
                if (fs_.exists(db_.base_path + std::string(ext) + "." + std::to_string(n))) return true;
            }
            return false;
        };
        while (taken(number)) ++number;
        std::vector<platform::NewFile> files;
        std::vector<std::string> kept;
        for (std::string_view ext : extensions) {
            const std::string path = db_.base_path + std::string(ext);
            if (!fs_.exists(path)) continue;
            std::string old = fs_.read_file(path);
            kept.push_back(path + "." + std::to_string(number));
            files.push_back({kept.back(), old});
            files.push_back({path + ".BAK", std::move(old)});
        }
        for (platform::NewFile& file : database::data_file_set_files(db_)) files.push_back(std::move(file));
        ui_.please_wait("Saving data to disk.");
        fs_.replace_files(db_.base_path, files);
        ui_.close_please_wait();
        if (!kept.empty()) {
            ui_.service().message_box(kept_copies_message(kept), "", dialogs::style::no_icon + dialogs::style::ok);
        }
        database::update_history(fs_, db_);
    } catch (const platform::IoError& error) {
        log(error, "saving in an emergency", phase);
        end_at_once(error.code());
    } catch (const std::bad_alloc&) {
        end_at_once(code::out_of_memory);
    }
}

}  // namespace teeward::shell
