// A printer that is the Windows print spooler: every job goes, as it stands (RAW),
// to the named printer or to the default one.
#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <string>

#include "platform/io_error.hpp"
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
        const std::wstring name = queue_.empty() ? default_printer() : windows::wide(queue_);
        if (name.empty()) throw IoError(code::device_unavailable, "");
        OpenPrinter printer(name);
        if (printer.get() == nullptr) throw IoError(code::device_unavailable, "");

        wchar_t document[] = L"Teeward report";
        wchar_t raw[] = L"RAW";  // the printer takes the lines and form feeds as they are
        DOC_INFO_1W job{document, nullptr, raw};
        if (::StartDocPrinterW(printer.get(), 1, reinterpret_cast<BYTE*>(&job)) == 0) {
            throw IoError(code::device_fault, "");
        }
        const bool whole = ::StartPagePrinter(printer.get()) && write_job(printer.get(), bytes) &&
                           ::EndPagePrinter(printer.get());
        if (!whole) {
            ::AbortPrinter(printer.get());  // a part of a job is never printed
            throw IoError(code::device_fault, "");
        }
        if (!::EndDocPrinter(printer.get())) throw IoError(code::device_fault, "");
    }

private:
    std::string queue_;
};

}  // namespace

std::unique_ptr<Printer> make_spooler_printer(std::string queue) {
    return std::make_unique<SpoolerPrinter>(std::move(queue));
}

}  // namespace teeward::platform
