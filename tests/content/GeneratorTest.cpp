#include <gtest/gtest.h>

#include "Generator.h"
#include "ShippedLevels.h"
#include "TutorialList.h"

using namespace content_test;

TEST(Generator, ShippedFilesAreWhatTheGeneratorWrites) {
    // Regenerating must reproduce every committed file byte for byte: the generator is
    // deterministic and nobody edited a level by hand without the generator.
    for (int n = 1; n <= LEVEL_COUNT; ++n)
        EXPECT_TRUE(levelgen::GenerateLevelText(n) == ReadFile(LevelPath(n))) << LevelPath(n) << " differs; build the levels target";
    EXPECT_TRUE(levelgen::WriteTutorialList() == ReadFile(DataDir() + "/TutorialList.json"))
        << "TutorialList.json differs; build the levels target";
}

TEST(Generator, SameLevelTwiceGivesTheSameText) {
    for (int n : {1, 57, 163, 300}) EXPECT_EQ(levelgen::GenerateLevelText(n), levelgen::GenerateLevelText(n));
}
