#pragma once
// The program from connecting to the dialog service to its end.
#include "dialogs/dialog_service.hpp"
#include "platform/file_system.hpp"
#include "platform/printer.hpp"

namespace teeward::shell {

struct ProgramEnd {
    int status = 0;  // 0 normal end, 1 the program's own abnormal end
    std::string reason;
};

ProgramEnd run_program(dialogs::DialogService& service, platform::FileSystem& fs,
                       platform::Printer& printer);

}  // namespace teeward::shell
