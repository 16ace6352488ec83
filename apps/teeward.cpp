// teeward: the score keeper and handicap program.
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "dialogs/script/script_service.hpp"
#include "dialogs/service_module.hpp"
#include "platform/data_home.hpp"
#include "platform/error_log.hpp"
#include "platform/host_file_system.hpp"
#include "platform/printer.hpp"
#include "platform/standard_streams.hpp"
#include "platform/termination_request.hpp"
#include "shell/command_line.hpp"
#include "shell/program.hpp"

namespace {

constexpr teeward::shell::BuiltServices built_services{.terminal = TEEWARD_HAVE_TERMINAL != 0,
                                                       .desktop = TEEWARD_HAVE_DESKTOP != 0,
                                                       .qt = TEEWARD_HAVE_QT != 0,
                                                       .windows = TEEWARD_HAVE_WINDOWS != 0};

int run_with(teeward::dialogs::DialogService& service, teeward::platform::FileSystem& fs) {
    auto printer = teeward::platform::make_system_printer();
    teeward::platform::catch_termination_requests();
    int status = 0;
    std::string reason;
    try {
        auto end = teeward::shell::run_program(service, fs, *printer);
        status = end.status;
        reason = end.reason;
    } catch (const teeward::dialogs::ServiceEnded& ended) {
        status = ended.status;
        reason = ended.reason;
    } catch (const teeward::platform::TerminationRequested& request) {
        // Ended as a shell reports a program ended by the signal, after the dialogs
        // have kept what they hold.
        status = 128 + request.signal;
        reason = std::string("ended by ") + teeward::platform::signal_name(request.signal);
    } catch (const std::exception& failure) {
        // Every file error is decided by the error handler; anything reaching this
        // far is a fault of the program itself, still ended with a clear reason.
        status = 1;
        reason = std::string("internal error: ") + failure.what();
    }
    service.finish(status, reason);
    return status;
}

int run_script(const teeward::shell::CommandLine& options, teeward::platform::FileSystem& fs) {
    // Declared before the service, so the files are closed only after the service that uses them
    // is destroyed.
    std::ifstream script_file;
    std::ofstream transcript_file;
    std::istream* script = &std::cin;
    std::ostream* transcript = &std::cout;
    if (options.script != "-") {
        script_file.open(options.script, std::ios::binary);
        if (!script_file) {
            std::cerr << "teeward: cannot read the script " << options.script << "\n";
            return 2;
        }
        script = &script_file;
    }
    if (options.transcript != "-") {
        // Opening truncates an existing transcript, so this waits until the script is known to
        // open: a wrong script name leaves the old transcript intact.
        transcript_file.open(options.transcript, std::ios::binary | std::ios::trunc);
        if (!transcript_file) {
            std::cerr << "teeward: cannot write the transcript " << options.transcript << "\n";
            return 2;
        }
        transcript = &transcript_file;
    }
    auto service = teeward::dialogs::make_script_service(fs, *script, *transcript);
    return run_with(*service, fs);
}

}  // namespace

int main(int argc, char** argv) {
    teeward::platform::use_binary_standard_streams();
    const auto options = teeward::shell::parse_command_line({argv + 1, argv + argc}, built_services);
    // The locale is asked only by a command that writes the set's texts, so that the
    // dialog services start as they always have.
    const auto out_encoding = teeward::shell::writes_set_text(options.action)
                                  ? teeward::platform::standard_output_encoding()
                                  : teeward::platform::TextEncoding::latin1;
    if (const auto status = teeward::shell::run_without_service(options, std::cout, std::cerr, out_encoding)) {
        return *status;
    }
    if (options.data_home) {
        if (const auto problem = teeward::platform::enter_user_data_folder(); !problem.empty()) {
            std::cerr << "teeward: " << problem << "\n";
            return 2;
        }
    }
    auto fs = teeward::platform::make_host_file_system();
    // The errors' own words go to the log, and to standard error unless the
    // terminal service draws there.
    teeward::platform::use_error_log(teeward::platform::error_log_path(),
                                     !(options.ui == "terminal" && teeward::platform::standard_error_is_terminal()));
    if (options.ui == "script") return run_script(options, *fs);

    std::string problem;
    auto service = teeward::dialogs::open_interactive_service(options.ui, *fs, argv[0], problem);
    if (!service) {
        std::cerr << "teeward: " << problem << "\n";
        return 2;
    }
    return run_with(*service, *fs);
}
