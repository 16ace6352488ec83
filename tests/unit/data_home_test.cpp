#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/data_home.hpp"

#ifdef _WIN32
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>
#endif
#include "support/scoped_env.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using teeward::platform::enter_user_data_folder;
using teeward::platform::offered_data_folder;
using teeward::platform::user_data_folder;
using teeward::testing::CurrentDirectory;
using teeward::testing::ScopedEnv;
using teeward::testing::TempFolder;

TEST(DataHome, TheFolderFollowsTheXdgRules) {
    TempFolder temp;
    const std::string xdg = (temp.path() / "xdg").string(), home = (temp.path() / "home").string();
    const fs::path in_xdg = fs::path(xdg) / "teeward", in_home = fs::path(home) / ".local" / "share" / "teeward";
    struct Case {
        const char* xdg_data_home;
        const char* home;
        std::optional<fs::path> folder;
    };
    const std::vector<Case> cases = {
        {xdg.c_str(), home.c_str(), in_xdg},
        {xdg.c_str(), nullptr, in_xdg},
        {nullptr, home.c_str(), in_home},
        {"", home.c_str(), in_home},              // empty: unset
        {"relative/data", home.c_str(), in_home},  // relative: invalid, ignored
        {nullptr, nullptr, std::nullopt},
        {"", "", std::nullopt},
        {"relative/data", "relative/home", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string what = std::string("XDG_DATA_HOME=") + (c.xdg_data_home ? c.xdg_data_home : "(unset)") +
                                 " HOME=" + (c.home ? c.home : "(unset)");
        EXPECT_EQ(user_data_folder(c.xdg_data_home, c.home), c.folder) << what;
    }
}

#ifndef _WIN32
TEST(DataHome, EnteringCreatesTheMissingFoldersForTheUserAlone) {
    TempFolder temp;
    const CurrentDirectory back(temp.path());  // the test's own folder again at the end
    fs::create_directory(temp.path() / "home");
    fs::permissions(temp.path() / "home", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    const ScopedEnv home("HOME", (temp.path() / "home").string());
    const ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);

    EXPECT_EQ(enter_user_data_folder(), "");
    const fs::path folder = temp.path() / "home" / ".local" / "share" / "teeward";
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder));
#ifndef _WIN32
    for (const fs::path& made : {folder.parent_path().parent_path(), folder.parent_path(), folder}) {
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    }
    // A folder that was there keeps its own permissions.
    EXPECT_EQ(fs::status(temp.path() / "home").permissions(),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
#endif

    // Entered again, the folder and what it holds are taken as they are.
    std::ofstream(folder / "TEEWRD.INI") << "\\TEEWRD\\\n";
    fs::current_path(temp.path());
    EXPECT_EQ(enter_user_data_folder(), "");
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder));
    EXPECT_TRUE(fs::is_regular_file(folder / "TEEWRD.INI"));
    // The drive root is the current folder here: the data folder offered is in it.
    EXPECT_EQ(offered_data_folder(), "\\TEEWRD");
}

TEST(DataHome, AFolderThatCannotBeMadeIsToldAndTheCurrentDirectoryStays) {
    TempFolder temp;
    const CurrentDirectory back(temp.path());
    std::ofstream(temp.path() / "in-the-way") << "a file\n";
    struct Case {
        std::optional<std::string> xdg_data_home, home;
        std::string said;  // the beginning of the reason
    };
    const std::vector<Case> cases = {
        {(temp.path() / "in-the-way").string(), std::nullopt, "cannot create the folder "},
        {std::nullopt, std::nullopt, "no folder for the user's data: neither XDG_DATA_HOME nor HOME"},
        {"relative", "relative", "no folder for the user's data: neither XDG_DATA_HOME nor HOME"},
    };
    for (const auto& c : cases) {
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg_data_home);
        const ScopedEnv home("HOME", c.home);
        const std::string said = enter_user_data_folder();
        EXPECT_EQ(said.substr(0, c.said.size()), c.said) << said;
        EXPECT_TRUE(fs::equivalent(fs::current_path(), temp.path())) << said;
    }
}
#else
// Started from the Start menu (teeward --data-home), the program works in Teeward in
// the user's documents, and the data folder a first start offers lies inside it, not
// at the root of the drive.
TEST(DataHome, OnWindowsTheFolderIsTeewardInTheDocuments) {
    TempFolder temp;
    const CurrentDirectory back(temp.path());
    EXPECT_EQ(offered_data_folder(), "\\TEEWRD");  // elsewhere, at the drive root as always
    PWSTR documents = nullptr;
    ASSERT_EQ(::SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &documents), S_OK);
    const fs::path folder = fs::path(documents) / "Teeward";
    ::CoTaskMemFree(documents);

    EXPECT_EQ(enter_user_data_folder(), "");
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder));
    EXPECT_EQ(offered_data_folder(), "TEEWRD");
}
#endif

}  // namespace
