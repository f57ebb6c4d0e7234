/*
 * Proves only that the test program builds, links and runs.
 */
#include <gtest/gtest.h>
TEST(Smoke, Runs) { EXPECT_TRUE(true); }
