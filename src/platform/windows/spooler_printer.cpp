// A printer that is the Windows print spooler: every job goes, as it stands (RAW),
// to the named printer or to the default one.
#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/io_error.hpp"
#include "platform/printer.hpp"
#include "platform/printers.hpp"
#include "platform/windows/wide_text.hpp"

namespace teeward::platform {

namespace {

// The user's default printer; empty when there is none.
std::wstring default_printer() {
    DWORD size = 0;
    ::GetDefaultPrinterW(nullptr, &size);
    if (size == 0) return {};
    std::wstring name(size, L'\0');
    if (!::GetDefaultPrinterW(name.data(), &size)) return {};
    name.resize(size > 0 ? size - 1 : 0);  // without its terminating zero
    return name;
}

class OpenPrinter {
public:
    explicit OpenPrinter(std::wstring name) {
        PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ACCESS_USE};
        if (!::OpenPrinterW(name.data(), &handle_, &defaults)) handle_ = nullptr;
    }
    OpenPrinter(const OpenPrinter&) = delete;
    OpenPrinter& operator=(const OpenPrinter&) = delete;
    ~OpenPrinter() {
        if (handle_ != nullptr) ::ClosePrinter(handle_);
    }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_ = nullptr;
};

// The system's own words for a Windows error, as one plain line.
std::string system_message(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = length > 0 ? windows::narrow(std::wstring_view(text, length)) : std::string();
    if (text != nullptr) ::LocalFree(text);
    return spooler_reason(message, "Windows error " + std::to_string(error) + ".");
}

[[noreturn]] void not_ready(const std::wstring& name, std::string_view what, DWORD error) {
    throw PrinterNotReady("The printer " + windows::narrow(name) + " " + std::string(what) + ": " +
                          system_message(error));
}

// A printer that is paused, offline or in error takes jobs only to hold them:
// it is not ready. Nothing, when the state cannot be read (the job then tells).
void check_ready(HANDLE printer, const std::wstring& name) {
    DWORD size = 0;
    ::GetPrinterW(printer, 2, nullptr, 0, &size);
    if (size == 0) return;
    std::string buffer(size, '\0');
    if (!::GetPrinterW(printer, 2, reinterpret_cast<BYTE*>(buffer.data()), size, &size)) return;
    PRINTER_INFO_2W info;
    std::memcpy(&info, buffer.data(), sizeof info);
    const char* state = nullptr;
    if (info.Status & PRINTER_STATUS_PAUSED) state = "is paused.";
    else if ((info.Status & PRINTER_STATUS_OFFLINE) || (info.Attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE)) state = "is offline.";
    else if (info.Status & PRINTER_STATUS_PAPER_OUT) state = "is out of paper.";
    else if (info.Status & (PRINTER_STATUS_ERROR | PRINTER_STATUS_NOT_AVAILABLE)) state = "is in error.";
    if (state != nullptr) throw PrinterNotReady("The printer " + windows::narrow(name) + " " + state);
}

// True when every byte of the job reached the spooler.
bool write_job(HANDLE printer, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 65536));
        if (!::WritePrinter(printer, const_cast<char*>(bytes.data()), piece, &written) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

class SpoolerPrinter final : public Printer {
public:
    explicit SpoolerPrinter(std::string queue) : queue_(std::move(queue)) {}

    void print_job(std::string_view bytes) override {
        if (bytes.empty()) return;
        // A printer that is missing, paused or refusing is one the user can put
        // right: not ready, with the system's words.
        const std::wstring name = queue_.empty() ? default_printer() : windows::wide(queue_);
        if (name.empty()) throw PrinterNotReady("There is no default printer.");
        OpenPrinter printer(name);
        if (printer.get() == nullptr) not_ready(name, "cannot be opened", ::GetLastError());
        check_ready(printer.get(), name);

        wchar_t document[] = L"Teeward report";
        wchar_t raw[] = L"RAW";  // the printer takes the lines and form feeds as they are
        DOC_INFO_1W job{document, nullptr, raw};
        if (::StartDocPrinterW(printer.get(), 1, reinterpret_cast<BYTE*>(&job)) == 0) {
            not_ready(name, "does not take the job", ::GetLastError());
        }
        const bool whole = ::StartPagePrinter(printer.get()) && write_job(printer.get(), bytes) &&
                           ::EndPagePrinter(printer.get());
        if (!whole) {
            const DWORD error = ::GetLastError();
            ::AbortPrinter(printer.get());  // a part of a job is never printed
            not_ready(name, "did not take the whole job", error);
        }
        if (!::EndDocPrinter(printer.get())) not_ready(name, "did not take the job", ::GetLastError());
    }

private:
    std::string queue_;
};

}  // namespace

std::unique_ptr<Printer> make_spooler_printer(std::string queue) {
    return std::make_unique<SpoolerPrinter>(std::move(queue));
}

}  // namespace teeward::platform
