#pragma once
// The two printers make_system_printer chooses from.
#include <memory>
#include <string>

#include "platform/printer.hpp"

namespace teeward::platform {

// Appends every job to the host file at this path (opened, written and closed per
// job). A file that cannot be reached (no such folder, not a file) is a printer the
// machine does not have, code 68; other failures keep their file codes.
std::unique_ptr<Printer> make_file_printer(std::string host_path);

// Draws every job, after those printed before it by this printer, as the pages of
// one PDF file at this path (a program path, as the data files have), which is
// replaced whole each time, on the system's paper. No PDF module, or a file that
// cannot be reached, is code 68; a PDF that cannot be drawn, code 25.
std::unique_ptr<Printer> make_pdf_printer(std::string host_path);

// Hands every job to the print spooler: lp on this queue, or on the default queue
// when the name is empty. No lp, no such queue, no default queue, a queue that
// refuses the job or one that is stopped (as lpstat tells, asked first) is a
// printer that is not ready (PrinterNotReady, code 25) with the spooler's words;
// on Windows, no such printer, no default printer or a paused, offline or failing one.
std::unique_ptr<Printer> make_spooler_printer(std::string queue);

}  // namespace teeward::platform
