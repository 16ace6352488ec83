#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/printed_pages.hpp"
#include "platform/pdf_module.hpp"

namespace {

using teeward::platform::Paper;
using teeward::platform::paper_named;
using teeward::platform::printed_pages;
using Pages = std::vector<std::vector<std::string>>;

Pages pages_of(const std::string& bytes) {
    Pages pages;
    for (const auto& page : printed_pages(bytes)) pages.emplace_back(page.begin(), page.end());
    return pages;
}

TEST(PrintedPages, FormFeedsEndPagesAndTheirOwnLineEndsBelongToThem) {
    struct Case {
        std::string bytes;
        Pages pages;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"  Head\r\n\r\n\r\nline\r\n\f\r\n", {{"  Head", "", "", "line"}}},  // a run of one page
        {"A\r\n\r\n\f\r\nB\r\n\f\r\n", {{"A", ""}, {"B"}}},                // a page break, then the end
        {"A\r\n\f\r\nB\r\n\f\r\nA\r\n\f\r\n", {{"A"}, {"B"}, {"A"}}},      // jobs one after another
        {"A\r\nno end", {{"A", "no end"}}},                                 // no form feed: one last page
        {"\f\r\n", {{}}},                                                   // an empty sheet
        {"A   \r\n\f\r\n", {{"A   "}}},                                     // blanks stay as printed
        {"A\r\n\fB\r\n", {{"A"}, {"B"}}},                                   // text right after a form feed
    };
    for (const auto& c : cases) EXPECT_EQ(pages_of(c.bytes), c.pages) << ::testing::PrintToString(c.bytes);
}

TEST(PdfPaper, IsNamedA4OrLetterInAnyCase) {
    EXPECT_EQ(paper_named("a4"), Paper::a4);
    EXPECT_EQ(paper_named("A4"), Paper::a4);
    EXPECT_EQ(paper_named("Letter"), Paper::letter);
    for (const char* other : {"", "legal", "a5", "letters", " a4"}) EXPECT_EQ(paper_named(other), std::nullopt) << other;
}

}  // namespace
