// The program's numbers under a locale that writes "70,5": a toolkit sets the
// user's locale (the terminal's does), and every number is still written and read
// in the program's own texts.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "database/number_text.hpp"
#include "dialogs/chart_layout.hpp"
#include "dialogs/chart_text.hpp"
#include "maintenance/game_line.hpp"
#include "support/scoped_env.hpp"
#include "support/temp_folder.hpp"
#include "text/decimal_text.hpp"

namespace {

using namespace teeward;

// A decimal comma locale made the C library's for one test, as a toolkit's
// setlocale(LC_ALL, "") makes it, and the C locale again after it. (The C++ global
// locale is left alone: glibc's newlocale keeps a copy of LOCPATH that the leak
// checker of the sanitizer build would report.)
class CommaLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!use_comma_locale()) GTEST_SKIP() << "no decimal comma locale can be made here";
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 70.5);  // the locale's form, which the program never uses
        ASSERT_EQ(std::string(text), "70,5");
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
    }

private:
    static bool take(const char* name) { return std::setlocale(LC_ALL, name) != nullptr; }
    bool use_comma_locale() {
#ifdef _WIN32
        return take("de-DE") || take("German_Germany.1252");
#else
        if (take("de_DE.UTF-8")) return true;
        // Not installed: made from the system's locale sources into a folder of the test's.
        const std::string made = (folder_.path() / "de_DE.UTF-8").string();
        const std::string command = "localedef -i de_DE -f UTF-8 '" + made + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return false;
        locale_path_.emplace("LOCPATH", folder_.path().string());
        return take("de_DE.UTF-8");
#endif
    }

    teeward::testing::TempFolder folder_;
    std::optional<teeward::testing::ScopedEnv> locale_path_;
};

TEST_F(CommaLocaleTest, NumbersAreWrittenWithAPoint) {
    struct Case {
        double value;
        int decimals;
        int width;
        const char* text;
    };
    const Case cases[] = {
        {70.5, 1, 0, "70.5"}, {-10.5, 1, 6, " -10.5"}, {0.25, 2, 0, "0.25"}, {0.125, 2, 0, "0.12"},
        {10.848, 3, 0, "10.848"}, {2.0, 0, 3, "  2"}, {-0.04, 1, 0, "-0.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(text::fixed_text(c.value, c.decimals, c.width), c.text) << c.text;
    EXPECT_EQ(database::number_text(70.5), " 70.5");
    EXPECT_EQ(maintenance::rating_column_text(70.5f), "70.5");  // the corrections list's rating column
    EXPECT_EQ(dialogs::tick_text(-2.5), "-2.5");
    const std::string chart = dialogs::chart_text({{1, 70.5, "1", false}, {2, 72.5, "2", true}});
    EXPECT_EQ(chart.find(','), std::string::npos) << chart;
    EXPECT_NE(chart.find("72.5"), std::string::npos) << chart;
}

TEST_F(CommaLocaleTest, NumbersAreReadWithAPointAndOnlyWithIt) {
    EXPECT_EQ(text::decimal_value("70.5"), 70.5);
    EXPECT_EQ(text::decimal_value(" .8 "), 0.8);
    EXPECT_EQ(text::decimal_value("-1.5E-08"), -1.5e-8);
    for (const char* other : {"70,5", "", "  ", "7 0", "x"}) EXPECT_FALSE(text::decimal_value(other)) << other;
}

}  // namespace
