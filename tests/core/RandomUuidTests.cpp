/*
 * Checks random UUIDs and their text form, in either letter case.
 */
#include "core/RandomUuid.h"

#include <gtest/gtest.h>
#include <set>

using namespace keystrel;

TEST(RandomUuid, IsVersionFourWithTheStandardVariantAndNeverRepeats) {
    std::set<UuidBytes> seen;
    for (int i = 0; i < 1000; ++i) {
        const UuidBytes uuid = randomUuid();
        // The high half of byte 6 holds the version, and the top two bits of byte 8 hold the
        // variant, binary 10.
        EXPECT_EQ(uuid[6] >> 4, 4);
        EXPECT_EQ(uuid[8] >> 6, 0b10);
        // insert reports false for a value already in the set, which would mean a repeat.
        EXPECT_TRUE(seen.insert(uuid).second) << uuidText(uuid, UuidCase::lower);
    }
}

TEST(RandomUuid, TextIsHyphenatedInEitherCase) {
    const UuidBytes bytes{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0x4C, 0xDE,
                          0xBF, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD};
    EXPECT_EQ(uuidText(bytes, UuidCase::lower), "01234567-89ab-4cde-bf01-23456789abcd");
    EXPECT_EQ(uuidText(bytes, UuidCase::upper), "01234567-89AB-4CDE-BF01-23456789ABCD");
    EXPECT_EQ(uuidText(UuidBytes{}, UuidCase::lower), "00000000-0000-0000-0000-000000000000");
}
