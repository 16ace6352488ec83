// A printer that is a file: every job is appended to it. The Windows build has no
// PDF writer (it is drawn with cairo, on Linux).
#include <windows.h>

#include "platform/io_error.hpp"
#include "platform/printers.hpp"
#include "platform/windows/file_handle.hpp"
#include "platform/windows/wide_text.hpp"
#include "platform/windows/windows_error.hpp"

namespace teeward::platform {

namespace {

// The printer has no file name the user could replace, so the failures that would
// ask for another name mean that this printer is not there.
std::int16_t printer_code(DWORD error, const std::wstring& path) {
    if (error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA) return code::device_fault;
    if (error == ERROR_NOT_READY) return code::device_timeout;  // it takes no byte
    const std::int16_t code = windows::open_error_code(error, path.c_str());
    switch (code) {
    case code::file_not_found:
    case code::bad_file_name:
    case code::path_file_access:
    case code::path_not_found: return code::device_unavailable;
    default: return code;
    }
}

class FilePrinter final : public Printer {
public:
    explicit FilePrinter(std::string path) : path_(windows::wide(path)) {}

    void print_job(std::string_view bytes) override {
        if (bytes.empty()) return;
        windows::FileHandle file(::CreateFileW(path_.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.is_open()) throw IoError(printer_code(::GetLastError(), path_), "");
        DWORD error = windows::write_all(file.get(), bytes);
        const DWORD close_error = file.close();
        if (error == 0) error = close_error;
        if (error != 0) throw IoError(printer_code(error, path_), "");
    }

private:
    std::wstring path_;
};

class NoPdfPrinter final : public Printer {
public:
    void print_job(std::string_view bytes) override {
        if (!bytes.empty()) throw IoError(code::device_unavailable, "");
    }
};

}  // namespace

std::unique_ptr<Printer> make_file_printer(std::string host_path) {
    return std::make_unique<FilePrinter>(std::move(host_path));
}

std::unique_ptr<Printer> make_pdf_printer(std::string) { return std::make_unique<NoPdfPrinter>(); }

}  // namespace teeward::platform
