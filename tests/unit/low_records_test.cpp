/*
 * Checks when a low record changes hands: a score and its holder are stored only if the score is
 * strictly below the value already held.
 */
#include "database/low_records.hpp"

#include <gtest/gtest.h>

namespace teeward::database {
namespace {

TEST(LowRecords, OnlyAStrictlyLowerScoreReplaces) {
    LowRecord record;
    // A fresh record takes 31999, so the value it starts from must lie above that.
    update_record(record, 31999, 3);
    EXPECT_EQ(record.value, 31999);
    EXPECT_EQ(record.holder, 3);
    update_record(record, 31999, 4);  // equal: the first holder keeps it
    EXPECT_EQ(record.holder, 3);
    update_record(record, 40, 5);
    EXPECT_EQ(record.value, 40);
    EXPECT_EQ(record.holder, 5);
    update_record(record, 41, 6);
    EXPECT_EQ(record.value, 40);
    EXPECT_EQ(record.holder, 5);
    update_record(record, -3, 7);  // a net score may be negative
    EXPECT_EQ(record.value, -3);
    EXPECT_EQ(record.holder, 7);
}

TEST(LowRecords, TheNoScoreMarkItselfNeverReplaces) {
    LowRecord record;
    update_record(record, no_score, 2);
    EXPECT_EQ(record.value, no_score);
    // The holder still has its starting 0, which no update has replaced.
    EXPECT_EQ(record.holder, 0);
}

}  // namespace
}  // namespace teeward::database
