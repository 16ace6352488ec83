// teeward: the score keeper and handicap program.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/script/script_service.hpp"
#include "platform/host_file_system.hpp"
#include "platform/printer.hpp"
#include "reports/report_command.hpp"
#include "shell/program.hpp"
#ifdef TEEWARD_HAVE_TERMINAL
#include "dialogs/terminal/terminal_service.hpp"
#endif
#ifdef TEEWARD_HAVE_DESKTOP
#include "dialogs/desktop/desktop_service.hpp"
#endif

namespace {

constexpr const char* usage =
    "usage: teeward [--ui=desktop|terminal|script] [--script FILE] [--transcript FILE]\n"
    "       teeward report [--short] [--sorted] [--player N] BASEPATH\n";

struct Options {
    std::string ui;
    std::string script = "-";
    std::string transcript = "-";
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--ui=")) {
            options.ui = arg.substr(5);
        } else if (arg == "--ui" && i + 1 < argc) {
            options.ui = argv[++i];
        } else if (arg == "--script" && i + 1 < argc) {
            options.script = argv[++i];
        } else if (arg == "--transcript" && i + 1 < argc) {
            options.transcript = argv[++i];
        } else {
            return false;
        }
    }
    return options.ui.empty() || options.ui == "script" || options.ui == "terminal" ||
           options.ui == "desktop";
}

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

int run_script(const Options& options, teeward::platform::FileSystem& fs) {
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
    if (argc > 1 && std::strcmp(argv[1], "report") == 0) {
        return teeward::reports::run_report_command(std::vector<std::string>(argv + 2, argv + argc),
                                                    std::cout, std::cerr);
    }
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << usage;
        return 2;
    }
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
    std::cerr << "teeward: the " << (options.ui.empty() ? "interactive" : options.ui)
              << " dialog service is not built in; use --ui=script for scripted runs\n";
    return 2;
}
