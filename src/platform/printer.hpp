#pragma once
// The printer takes a whole printed run as one job: lines ended by CR LF and form
// feeds (byte 12) as they stand. Failures throw IoError (68 no printer, 25 a
// failing job), or PrinterNotReady when the print spooler gave its reason.
#include <memory>
#include <string>
#include <string_view>

#include "platform/io_error.hpp"

namespace teeward::platform {

// A print queue that is missing, stopped or refusing jobs, or a spooler that
// cannot be started: a device that is not ready (code 25), which the user can put
// right and try again. The reason is the spooler's own, one line of plain text.
class PrinterNotReady : public IoError {
public:
    explicit PrinterNotReady(std::string reason)
        : IoError(code::device_fault, ""), reason_(std::move(reason)) {}
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// The spooler's messages as one line of at most 200 characters: line ends and
// other control characters become blanks, runs of blanks one, bytes beyond ASCII
// "?"; fallback when nothing is left.
std::string spooler_reason(std::string_view messages, std::string_view fallback);

class Printer {
public:
    virtual ~Printer() = default;
    virtual void print_job(std::string_view bytes) = 0;
};

// TEEWARD_PRINTER=PATH appends to that file, or draws a file named *.pdf as PDF;
// otherwise the print spooler (lp).
std::unique_ptr<Printer> make_system_printer();

}  // namespace teeward::platform
