// The printers of Windows: a file that every job is appended to, and the print
// spooler, which refuses a printer that is not there as one that is not ready.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "platform/io_error.hpp"
#include "platform/printer.hpp"
#include "platform/printers.hpp"
#include "platform/windows/file_handle.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace code = teeward::platform::code;

// Reduces one job to a number the tests can compare: the code carried by the IoError, or 0 when
// print_job returns normally. Any other exception type passes through and fails the test.
std::int16_t code_of(teeward::platform::Printer& printer, std::string_view job) {
    try {
        printer.print_job(job);
    } catch (const teeward::platform::IoError& error) {
        return error.code();
    }
    return 0;
}

TEST(WindowsFilePrinter, AppendsEveryJobAsItStands) {
    teeward::testing::TempFolder folder;
    const auto file = folder.path() / "printer.out";
    auto printer = teeward::platform::make_file_printer(file.string());
    printer->print_job("line 1\r\n\f");
    printer->print_job("line 2\r\n\f");
    // The printer is still alive here, so both jobs must have reached the file by the time
    // print_job returned. Binary mode keeps Windows from reading \r\n as \n, which would break the
    // comparison.
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "line 1\r\n\fline 2\r\n\f");
}

TEST(WindowsFilePrinter, AFileThatCannotBeReachedIsAPrinterTheMachineDoesNotHave) {
    teeward::testing::TempFolder folder;
    // The folder "none" is never created, so the file has no parent to be created in.
    auto missing_folder = teeward::platform::make_file_printer((folder.path() / "none" / "printer.out").string());
    EXPECT_EQ(code_of(*missing_folder, "x"), code::device_unavailable);
    // Here the path exists but names a folder, which cannot be opened for appending.
    auto a_folder = teeward::platform::make_file_printer(folder.path().string());
    EXPECT_EQ(code_of(*a_folder, "x"), code::device_unavailable);
}

// A printer that is not there is one the user can put right: not ready, code
// 25, with the system's words naming it.
// A device that takes no byte and says it succeeded (a port whose printer is
// offline): here a pipe nobody reads that never waits, full after its first write.
// The write is not asked again for ever: the device is not ready.
TEST(WindowsFileHandle, AWriteThatTakesNoByteIsADeviceNotReady) {
    const wchar_t* name = L"\\\\.\\pipe\\teeward-test-no-byte";
    teeward::platform::windows::FileHandle pipe(
        ::CreateNamedPipeW(name, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 4096, 4096, 0, nullptr));
    ASSERT_TRUE(pipe.is_open()) << ::GetLastError();
    teeward::platform::windows::FileHandle reader(
        ::CreateFileW(name, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(reader.is_open()) << ::GetLastError();
    // On a thread, so that a write asked again for ever fails the test instead of
    // holding it (the thread is then left to the end of the process).
    auto done = std::make_shared<std::promise<DWORD>>();
    auto error = done->get_future();
    const HANDLE handle = pipe.get();
    std::thread([done, handle] {
        done->set_value(teeward::platform::windows::write_all(handle, std::string(16u << 20, 'x')));
    }).detach();
    ASSERT_EQ(error.wait_for(std::chrono::minutes(1)), std::future_status::ready) << "the write never ends";
    EXPECT_EQ(error.get(), static_cast<DWORD>(ERROR_NOT_READY));
}

TEST(WindowsSpoolerPrinter, APrinterThatIsNotThereIsNotReady) {
    auto printer = teeward::platform::make_spooler_printer("Teeward test printer that is not there");
    EXPECT_EQ(code_of(*printer, "page\r\n\f"), code::device_fault);
    try {
        printer->print_job("page\r\n\f");
        ADD_FAILURE() << "printed on a printer that is not there";
    } catch (const teeward::platform::PrinterNotReady& error) {
        EXPECT_TRUE(error.reason().starts_with("The printer Teeward test printer that is not there cannot be opened: "))
            << error.reason();
    }
}

}  // namespace
