#include <gtest/gtest.h>

#include "Playtest.h"

// The test player that sets the shipped move counts: a few boards where the right play is plain.
namespace {

levelgen::LevelData Level(std::vector<levelgen::BubbleRecord> bubbles, int first, int second, int moves) {
    levelgen::LevelData d;
    d.bubbles = std::move(bubbles);
    d.forcedFirst = first;
    d.forcedSecond = second;
    d.moves = moves;
    d.randomLists.assign(13, {0, 1});
    return d;
}

struct Case {
    const char* name;
    levelgen::LevelData level;
    bool won;
    int throws;
};

}  // namespace

TEST(Playtest, PlaysPlainBoardsTheWayAPlayerWould) {
    const Case cases[] = {
        // Two reds in the top row, one carrying the kit: a third red pops them.
        {"pop the kit", Level({{4, 2, 1, 51, -1}, {5, 2, 1, 0, -1}, {0, 2, 0, 0, -1}}, 1, 0, 10), true, 1},
        // A kit hangs from a red pair; the player matches its loaded blue nowhere, swaps to red
        // and drops the kit by popping the pair.
        {"swap and drop", Level({{5, 2, 1, 0, -1}, {6, 2, 1, 0, -1}, {5, 1, 0, 51, -1}, {0, 2, 0, 0, -1}}, 0, 1, 10),
         true, 1},
        // Every cell beside the kit also touches the death bubble next to it: the player throws
        // its ten bubbles elsewhere along the top and never sets the death bubble off.
        {"death beside the kit", Level({{0, 2, 1, 51, -1}, {1, 2, 13, 0, -1}}, 1, 1, 10), false, 10},
        // No moves, no win.
        {"no moves", Level({{4, 2, 1, 51, -1}, {5, 2, 1, 0, -1}}, 1, 1, 0), false, 0},
    };
    for (const Case& c : cases) {
        levelgen::PlayResult r = levelgen::Playtest(c.level, 7);
        EXPECT_EQ(r.won, c.won) << c.name;
        EXPECT_EQ(r.throws, c.throws) << c.name;
    }
}
