// The entries of a list: sorted insertion, selection, type-to-find and moves.
#include "dialogs/list_entries.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teeward::dialogs {
namespace {

TEST(ListEntries, ASortedListTakesEachEntryInAlphabeticalOrder) {
    ListEntries list(true);
    // Case is ignored in the ordering, so BETA falls after alpha, and a repeated entry is kept
    // twice.
    for (const char* name : {"zeta", "Alpha", "*** ALL ***", "BETA", "alpha", "BETA"}) list.add(name);
    EXPECT_EQ(list.all(), (std::vector<std::string>{"*** ALL ***", "Alpha", "alpha", "BETA", "BETA", "zeta"}));
}

TEST(ListEntries, TypeToFindTakesTheFirstEntryBeginningWithTheLetters) {
    ListEntries list(true);
    // Sorted, these stand as *** ALL *** 0, Ann 1, Anna 2, bea 3, Bob 4, and the expected indexes
    // refer to that order. Matching ignores case, and an empty prefix matches the first entry.
    for (const char* name : {"Bob", "Ann", "bea", "Anna", "*** ALL ***"}) list.add(name);
    const struct {
        const char* prefix;
        std::optional<int> found;
    } cases[] = {{"a", 1}, {"ANNA", 2}, {"b", 3}, {"BO", 4}, {"*", 0}, {"c", std::nullopt}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(list.starting_with(c.prefix), c.found) << c.prefix;
}

TEST(ListEntries, MovesStayWithinTheEntries) {
    ListEntries list;
    EXPECT_EQ(list.moved_by(1), -1);  // no entries
    for (const char* name : {"a", "b", "c", "d"}) list.add(name);
    const struct {
        int from, rows, to;
    } cases[] = {{-1, 1, 0}, {-1, -1, 3}, {0, -1, 0}, {1, 2, 3}, {2, 10, 3}, {3, -10, 0}};
    for (const auto& c : cases) {
        // Selecting anew makes each case independent of the one before.
        list.select(c.from);
        EXPECT_EQ(list.moved_by(c.rows), c.to) << c.from << " by " << c.rows;
    }
}

}  // namespace
}  // namespace teeward::dialogs
