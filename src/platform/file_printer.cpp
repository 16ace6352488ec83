// A printer that is a file: every job is appended to it, or, for a PDF, drawn into it.
#include <fcntl.h>

#include <cerrno>

#include "platform/descriptor.hpp"
#include "platform/host_file_system.hpp"
#include "platform/io_error.hpp"
#include "platform/pdf_module.hpp"
#include "platform/printers.hpp"
#include "platform/sigpipe_guard.hpp"

namespace teeward::platform {

namespace {

// The printer has no file name the user could replace, so the failures that would
// ask for another name mean that this printer is not there.
std::int16_t printer_code(std::int16_t code) {
    switch (code) {
    case code::file_not_found:
    case code::bad_file_name:
    case code::path_file_access:
    case code::path_not_found: return code::device_unavailable;
    default: return code;
    }
}

std::int16_t printer_code(int errno_value) {
    if (errno_value == ENXIO || errno_value == ENODEV) return code::device_unavailable;
    if (errno_value == EPIPE) return code::device_fault;
    return printer_code(error_code_for(errno_value));
}

class FilePrinter final : public Printer {
public:
    explicit FilePrinter(std::string path) : path_(std::move(path)) {}

    void print_job(std::string_view bytes) override {
        if (bytes.empty()) return;
        SigpipeGuard guard;  // the file may be a device or a pipe
        Descriptor file(::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
        if (!file.is_open()) throw IoError(printer_code(errno), "");
        int error = write_all(file.get(), bytes);
        int close_error = file.close();
        if (error == 0) error = close_error;
        if (error != 0) throw IoError(printer_code(error), "");
    }

private:
    std::string path_;
};

// A PDF cannot be appended to: the file is drawn again, whole, from every job
// printed since the program started, as the pages would lie in a printer's tray,
// and replaces the old file only when it is complete.
class PdfPrinter final : public Printer {
public:
    explicit PdfPrinter(std::string path) : path_(std::move(path)) {}

    void print_job(std::string_view bytes) override {
        if (bytes.empty()) return;
        std::string problem;
        const PdfModule* pdf = load_pdf_module(problem);
        if (pdf == nullptr) throw IoError(code::device_unavailable, "");
        std::string pages = jobs_;
        pages += bytes;
        std::string file;
        if (!pdf->draw(pages, pdf->system_paper(), file, problem)) throw IoError(code::device_fault, "");
        try {
            make_host_file_system()->write_file(path_, file);
        } catch (const IoError& error) {
            throw IoError(printer_code(error.code()), "");
        }
        jobs_ = std::move(pages);
    }

private:
    std::string path_;
    std::string jobs_;  // what is printed so far
};

}  // namespace

std::unique_ptr<Printer> make_file_printer(std::string host_path) {
    return std::make_unique<FilePrinter>(std::move(host_path));
}

std::unique_ptr<Printer> make_pdf_printer(std::string host_path) {
    return std::make_unique<PdfPrinter>(std::move(host_path));
}

}  // namespace teeward::platform
