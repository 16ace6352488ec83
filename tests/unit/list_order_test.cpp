#include <gtest/gtest.h>

#include "dialogs/list_order.hpp"

namespace {

using teeward::dialogs::list_sorts_before;

TEST(ListOrder, AlphabeticalWhateverTheCase) {
    EXPECT_TRUE(list_sorts_before("*** ALL ***", "0TTO"));
    EXPECT_TRUE(list_sorts_before("*** ALL ***", "Alpha"));
    EXPECT_TRUE(list_sorts_before("Alpha", "BETA"));
    EXPECT_TRUE(list_sorts_before("BETA", "zeta"));
    EXPECT_TRUE(list_sorts_before("adam", "Bob"));   // not by code: "B" is below "a"
    EXPECT_TRUE(list_sorts_before("bob", "Bobby"));  // a start of a name comes first
    EXPECT_FALSE(list_sorts_before("Bobby", "bob"));
    EXPECT_TRUE(list_sorts_before("BOB", "bob"));    // equal but for case: by code
    EXPECT_FALSE(list_sorts_before("bob", "bob"));
}

}  // namespace
