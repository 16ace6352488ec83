// Prints standard input as one job on the system printer (make_system_printer, so
// TEEWARD_PRINTER and TEEWARD_PRINTER_QUEUE apply). Exit status 0 when the printer
// took the job; otherwise the error code is written to standard output (and the
// spooler's reason, when it gave one, to standard error) and the exit status is 1.
#include <iostream>
#include <iterator>
#include <string>

#include "platform/io_error.hpp"
#include "platform/printer.hpp"

int main() {
    std::string job((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    try {
        teeward::platform::make_system_printer()->print_job(job);
    } catch (const teeward::platform::PrinterNotReady& error) {
        std::cout << error.code() << "\n";
        std::cerr << error.reason() << "\n";
        return 1;
    } catch (const teeward::platform::IoError& error) {
        std::cout << error.code() << "\n";
        return 1;
    }
    return 0;
}
