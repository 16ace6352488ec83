// The files a user names for the program's output (write_host_files): a folder of
// pages replaced over its old files, and what a failure among them leaves.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host_file_system.hpp"
#include "platform/io_error.hpp"
#include "support/folder_files.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using teeward::platform::IoError;
using teeward::platform::NewFile;
using teeward::platform::write_host_files;
using teeward::testing::file_bytes;
using teeward::testing::names_in;

void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }


std::string page_name(int n) { return "page-" + std::to_string(100 + n) + ".html"; }

// Pages 0 to count-1, each "new N" and "new N" repeated to some size.
std::vector<NewFile> new_pages(int count) {
    std::vector<NewFile> pages;
    for (int n = 0; n < count; ++n) {
        std::string bytes;
        while (bytes.size() < static_cast<std::size_t>(100 * n)) bytes += "new " + std::to_string(n) + "\n";
        pages.push_back({page_name(n), bytes + "new " + std::to_string(n)});
    }
    return pages;
}

fs::perms mode_of(int n) {
    using p = fs::perms;
    switch (n % 3) {
        case 0: return p::owner_read | p::owner_write;
        case 1: return p::owner_read | p::owner_write | p::group_read;
        default: return p::owner_all | p::group_read | p::others_read;
    }
}

TEST(HostFiles, ReplaceTheirOldFilesKeepingTheirPermissionsAndLeaveNothingBeside) {
    teeward::testing::TempFolder folder;
    const auto pages = new_pages(200);
    for (int n = 0; n < 150; ++n) {  // the last fifty are new
        put(folder.path() / page_name(n), "old");
        fs::permissions(folder.path() / page_name(n), mode_of(n));
    }
    write_host_files(folder.path(), pages);

    std::vector<std::string> names;
    for (int n = 0; n < 200; ++n) {
        const fs::path page = folder.path() / page_name(n);
        EXPECT_EQ(file_bytes(page), pages[static_cast<std::size_t>(n)].bytes) << page_name(n);
        if (n < 150) {
            EXPECT_EQ(fs::status(page).permissions(), mode_of(n)) << page_name(n);
        }
        names.push_back(page_name(n));
    }
    EXPECT_EQ(names_in(folder.path()), names);
}

// A failure names its file; the files before it are new, it and those after it as
// they were, and no new content is left beside any of them.
TEST(HostFiles, AFailureNamesItsFileAndLeavesItAndTheFilesAfterItAsTheyWere) {
    struct Case {
        const char* what;
        bool too_big;  // for the file size limit; otherwise a folder stands in its place
    };
    const Case cases[] = {{"a folder in its place", false}, {"too big for the file size limit", true}};
    constexpr int count = 60, failing = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        teeward::testing::TempFolder folder;
        auto pages = new_pages(count);
        for (int n = 0; n < count; ++n) put(folder.path() / page_name(n), "old " + std::to_string(n));
        const fs::path failing_page = folder.path() / page_name(failing);
        const bool too_big = c.too_big;
        if (too_big) {
            pages[failing].bytes.assign(20000, 'x');
        } else {
            fs::remove(failing_page);
            fs::create_directory(failing_page);
        }

        rlimit old_limit{};
        getrlimit(RLIMIT_FSIZE, &old_limit);
        rlimit small = old_limit;
        small.rlim_cur = 8192;
        auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        if (too_big) setrlimit(RLIMIT_FSIZE, &small);
        std::string failed_path;
        try {
            write_host_files(folder.path(), pages);
        } catch (const IoError& error) {
            failed_path = error.path();
        }
        setrlimit(RLIMIT_FSIZE, &old_limit);
        std::signal(SIGXFSZ, old_handler);

        EXPECT_EQ(failed_path, failing_page.string());
        std::vector<std::string> names;
        for (int n = 0; n < count; ++n) {
            names.push_back(page_name(n));
            if (n == failing && !too_big) continue;
            EXPECT_EQ(file_bytes(folder.path() / page_name(n)),
                      n < failing ? pages[static_cast<std::size_t>(n)].bytes : "old " + std::to_string(n))
                << page_name(n);
        }
        EXPECT_EQ(names_in(folder.path()), names);
    }
}

}  // namespace
