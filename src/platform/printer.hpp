#pragma once
// The printer takes a whole printed run as one job: lines ended by CR LF and form
// feeds (byte 12) as they stand. Failures throw IoError (68 no printer, 25 a
// failing job).
#include <memory>
#include <string_view>

namespace teeward::platform {

class Printer {
public:
    virtual ~Printer() = default;
    virtual void print_job(std::string_view bytes) = 0;
};

// TEEWARD_PRINTER=PATH appends to that file, or draws a file named *.pdf as PDF;
// otherwise the print spooler (lp).
std::unique_ptr<Printer> make_system_printer();

}  // namespace teeward::platform
