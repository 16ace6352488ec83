// teeward: the score keeper and handicap program.
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "dialogs/script/script_service.hpp"
#include "platform/host_file_system.hpp"
#include "platform/printer.hpp"
#include "shell/command_line.hpp"
#include "shell/program.hpp"
#ifdef TEEWARD_HAVE_TERMINAL
#include "dialogs/terminal/terminal_service.hpp"
#endif
#ifdef TEEWARD_HAVE_DESKTOP
#include "dialogs/desktop/desktop_service.hpp"
#endif

namespace {

constexpr teeward::shell::BuiltServices built_services{
#ifdef TEEWARD_HAVE_TERMINAL
    .terminal = true,
#endif
#ifdef TEEWARD_HAVE_DESKTOP
    .desktop = true,
#endif
};

int run_with(teeward::dialogs::DialogService& service, teeward::platform::FileSystem& fs) {
    auto printer = teeward::platform::make_system_printer();
    int status = 0;
    std::string reason;
    try {
        auto end = teeward::shell::run_program(service, fs, *printer);
        status = end.status;
        reason = end.reason;
    } catch (const teeward::dialogs::ServiceEnded& ended) {
        status = ended.status;
        reason = ended.reason;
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
    const auto options = teeward::shell::parse_command_line({argv + 1, argv + argc}, built_services);
    if (const auto status = teeward::shell::run_without_service(options, std::cout, std::cerr)) return *status;
    auto fs = teeward::platform::make_host_file_system();
    if (options.ui == "script") return run_script(options, *fs);

#ifdef TEEWARD_HAVE_DESKTOP
    if (options.ui == "desktop" || (options.ui.empty() && teeward::dialogs::desktop_available())) {
        if (!teeward::dialogs::desktop_available()) {
            std::cerr << "teeward: no display can be opened for the desktop (is DISPLAY set?)\n";
            return 2;
        }
        auto service = teeward::dialogs::make_desktop_service(*fs, argv[0]);
        return run_with(*service, *fs);
    }
#endif
#ifdef TEEWARD_HAVE_TERMINAL
    if (options.ui == "terminal" || options.ui.empty()) {
        if (!teeward::dialogs::terminal_available()) {
            std::cerr << "teeward: standard input and output are not a terminal;"
                         " use --ui=script for scripted runs\n";
            return 2;
        }
        auto service = teeward::dialogs::make_terminal_service(*fs, argv[0]);
        return run_with(*service, *fs);
    }
#endif
    // Only a build without either interactive service comes here: a named one that is
    // not built in was refused with the command line.
    std::cerr << "teeward: the interactive dialog service is not built in; use --ui=script for scripted runs\n";
    return 2;
}
