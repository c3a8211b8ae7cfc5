/*
 * Checks the contents of the shipped level files without building the game's board.
 * ShippedLevels() parses the files and notes format problems in each level's errors; the first
 * test reports them, and the tests that look up values by key skip such levels. The others work
 * from the bubble records alone. Two of them run breadth-first walks over a LevelGrid, where At()
 * gives an index into lv.bubbles or a negative number for an empty cell.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "GridRules.h"
#include "ShippedLevels.h"

using namespace content_test;

TEST(LevelFiles, EveryLevelFollowsTheLevelFileFormat) {
    for (const ShippedLevel& lv : ShippedLevels())
        for (const std::string& e : lv.errors) ADD_FAILURE() << e;
}

TEST(LevelFiles, GridFitsTheTwelveColumnBoard) {
    for (const ShippedLevel& lv : ShippedLevels()) {
        SCOPED_TRACE(LevelPath(lv.number));
        ASSERT_FALSE(lv.bubbles.empty());
        // With an even top row the board's last-column rule and the row shift agree.
        EXPECT_EQ(lv.mapSizeY % 2, 0);
        std::set<std::pair<int, int>> seen;
        for (const Record& r : lv.bubbles) {
            EXPECT_TRUE(r.x >= 0 && r.x <= 11 && r.y >= 0) << "cell " << r.x << "," << r.y;
            // Rows alternate counting down from the top, and a row at an odd distance from it has
            // no column 11. With mapSizeY 8, row 7 ends at column 10 and row 6 at column 11.
            EXPECT_FALSE(r.x == 11 && (lv.mapSizeY - r.y) % 2 == 1) << "column 11 of a shifted row, row " << r.y;
            EXPECT_TRUE(seen.insert({r.x, r.y}).second) << "two bubbles in cell " << r.x << "," << r.y;
        }
    }
}

TEST(LevelFiles, EveryBubbleHangsFromTheTopRowOrItsOwnCloud) {
    for (const ShippedLevel& lv : ShippedLevels()) {
        SCOPED_TRACE(LevelPath(lv.number));
        LevelGrid grid(lv);
        // Components of neighbouring bubbles: each must reach the top row or hold exactly one
        // cloud (a cloud that reaches another anchor counts as alone and bursts at once).
        std::vector<int> component(lv.bubbles.size(), -1);
        for (size_t start = 0; start < lv.bubbles.size(); ++start) {
            if (component[start] >= 0) continue;
            std::deque<size_t> queue = {start};
            component[start] = int(start);
            bool top = false;
            int clouds = 0, size = 0;
            while (!queue.empty()) {
                const Record& r = lv.bubbles[queue.front()];
                queue.pop_front();
                ++size;
                // Rows are numbered upwards, so the top row is the one with the largest y.
                top = top || r.y == lv.mapSizeY;
                clouds += r.typeID == 63 ? 1 : 0;
                for (auto [nx, ny] : LevelGrid::Neighbours(r.x, r.y)) {
                    int n = grid.At(nx, ny);
                    // The label is set when a bubble is queued, not when it is taken out. A bubble
                    // with several neighbours is therefore queued once and counted once in size
                    // and clouds.
                    if (n >= 0 && component[size_t(n)] < 0) {
                        component[size_t(n)] = int(start);
                        queue.push_back(size_t(n));
                    }
                }
            }
            const Record& s = lv.bubbles[start];
            if (top) {
                EXPECT_EQ(clouds, 0) << "a cloud joined to the top row, near " << s.x << "," << s.y;
            } else {
                // A cloud with three bubbles gives clouds 1 and size 4 and passes; a cloud by
                // itself, or two clouds in one cluster, fails.
                EXPECT_TRUE(clouds == 1 && size > 1) << "loose bubbles near " << s.x << "," << s.y;
            }
        }
    }
}

TEST(LevelFiles, KindsAndValuesAreOnesTheBoardUnderstands) {
    for (const ShippedLevel& lv : ShippedLevels()) {
        // The parser fills cannons and randomList only while it has found no errors, and
        // values.at() throws on a missing key, so the lookups below need a level that parsed
        // without problems.
        if (!lv.errors.empty()) continue;
        SCOPED_TRACE(LevelPath(lv.number));
        bool anyLantern = false;
        for (float f : lv.fills) anyLantern = anyLantern || f > 0;
        // The colour identifier for each lantern, in the order of lv.fills: red is 1, blue 0,
        // green 3 and yellow 2.
        const int lanternColour[4] = {1, 0, 3, 2};
        // A random identifier is usable when it has a slot, the level has a list for that slot,
        // and the list names at least one colour.
        auto randomOk = [&](int id) {
            int slot = RandomSlot(id);
            return slot >= 0 && size_t(slot) < lv.randomList.size() && !lv.randomList[size_t(slot)].empty();
        };
        for (const Record& r : lv.bubbles) {
            EXPECT_TRUE(IsListed(r.typeID)) << "identifier " << r.typeID;
            EXPECT_TRUE(r.subType == 0 || r.subType == 14 || r.subType == 15 || r.subType == 51 || r.subType == 62)
                << "overlay " << r.subType;
            if (RandomSlot(r.typeID) >= 0) {
                EXPECT_TRUE(randomOk(r.typeID)) << "random " << r.typeID << " has no colours";
            }
            if (r.subType != 0) {
                EXPECT_TRUE(IsColour(r.typeID) || RandomSlot(r.typeID) >= 0) << "overlay on " << r.typeID;
            }
            // Locks and chains keep their inner colour in dataValue, either as a fixed colour or
            // as a random identifier that needs a filled list.
            if (IsLock(r.typeID) || IsChain(r.typeID)) {
                EXPECT_TRUE(IsColour(r.dataValue) || randomOk(r.dataValue)) << "inner colour " << r.dataValue;
            }
            if (IsCannon(r.typeID)) {
                // Cannon identifiers start at 78, so 80 reads cannons[2]. Range and frequency take
                // the first two places, hence a size above 2 means at least one colour.
                const auto& e = lv.cannons[size_t(r.typeID - 78)];
                EXPECT_GT(e.size(), 2u) << "cannon " << r.typeID << " has no colours";
                EXPECT_GE(e[1], 1) << "cannon " << r.typeID << " never fires";
            }
            if (r.subType == 62) {
                bool ok = false;
                // If only the first fill is above zero, the overlay may sit on identifier 1 alone;
                // on 0 it fails, since that needs the second lantern.
                for (int l = 0; l < 4; ++l) ok = ok || (lv.fills[size_t(l)] > 0 && lanternColour[l] == r.typeID);
                EXPECT_TRUE(ok) << "lantern-fill overlay on " << r.typeID << " without that lantern";
            }
            if (r.typeID == 64) {
                EXPECT_TRUE(anyLantern) << "lantern drain without lanterns";
            }
        }
        for (const char* k : {"@forcedFirstBubble", "@forcedSecondBubble"})
            EXPECT_TRUE(IsColour(std::stoi(lv.values.at(k)))) << k;
        // Four gift sections, each with an enabled entry; none deals a kit, which would throw
        // the kit count off.
        std::vector<std::string> sections = SplitText(lv.values.at("@giftBubbleDatabase"), ':');
        ASSERT_EQ(sections.size(), 4u);
        for (const std::string& section : sections) {
            int enabled = 0;
            for (const std::string& entry : SplitText(section, ',')) {
                std::vector<std::string> f = SplitText(entry, '|');
                ASSERT_GE(f.size(), 3u) << entry;
                // The third field switches an entry on or off. A disabled entry must still have
                // three fields, but its contents are not checked.
                if (f[2] == "0") continue;
                ++enabled;
                int a = std::stoi(f[0]), b = std::stoi(f[1]);
                EXPECT_FALSE(a == 51 && b != -1) << "a gift deals a kit: " << entry;
                // With -1 in the second field, the first is a bubble identifier: "5|-1|1" looks up
                // 5. Otherwise the second field is the colour, and a first field of 51 would make
                // the gift a kit, so "51|2|1" fails.
                if (b == -1) {
                    EXPECT_TRUE(IsListed(a)) << entry;
                } else {
                    EXPECT_TRUE(IsColour(b)) << entry;
                }
            }
            EXPECT_GT(enabled, 0) << "gift section without entries: " << section;
        }
    }
}

TEST(LevelFiles, EveryLevelHasKitsAThrowCanReach) {
    for (const ShippedLevel& lv : ShippedLevels()) {
        SCOPED_TRACE(LevelPath(lv.number));
        LevelGrid grid(lv);
        // From the open space under the grid through empty cells and bubbles a throw can take
        // away; metal, spikes, death, bumpers, cannons and chains stop the way.
        auto blocks = [](int id) {
            return id == 10 || id == 11 || id == 13 || IsBumper(id) || IsCannon(id) || IsChain(id);
        };
        // One flag per cell, row by row from row 0, at index y * COLUMNS + x. The + 1 is there
        // because mapSizeY is the index of the top row, not the number of rows.
        std::vector<bool> seen(size_t((lv.mapSizeY + 1) * COLUMNS), false);
        std::deque<std::pair<int, int>> queue;
        for (int x = 0; x < COLUMNS; ++x) queue.push_back({x, 0});
        int kitsReached = 0, kits = 0;
        for (const Record& r : lv.bubbles) kits += r.subType == 51 ? 1 : 0;
        while (!queue.empty()) {
            auto [x, y] = queue.front();
            queue.pop_front();
            // Cells are queued unchecked and possibly more than once, so they are filtered here.
            // The range tests must come before seen[], whose operator does no bounds check; the
            // flag itself keeps a kit from being counted twice.
            if (x < 0 || x >= COLUMNS || y < 0 || y > lv.mapSizeY || seen[size_t(y * COLUMNS + x)]) continue;
            // The same missing cell of the shifted rows; testing y alone is enough because
            // mapSizeY is even.
            if (x == 11 && (y & 1)) continue;
            int b = grid.At(x, y);
            // A blocking bubble is neither marked nor expanded, so the walk goes on only around
            // it.
            if (b >= 0 && blocks(lv.bubbles[size_t(b)].typeID)) continue;
            seen[size_t(y * COLUMNS + x)] = true;
            if (b >= 0 && lv.bubbles[size_t(b)].subType == 51) ++kitsReached;
            for (auto [nx, ny] : LevelGrid::Neighbours(x, y)) queue.push_back({nx, ny});
        }
        EXPECT_GE(kits, 1);
        // Reaching some kits is not enough: a single one behind blocking bubbles makes the counts
        // differ.
        EXPECT_EQ(kitsReached, kits) << "kits walled in";
    }
}

TEST(LevelFiles, StarsRiseAndMovesAreWithinReason) {
    for (const ShippedLevel& lv : ShippedLevels()) {
        if (!lv.errors.empty()) continue;
        SCOPED_TRACE(LevelPath(lv.number));
        int s1 = std::stoi(lv.values.at("@star1")), s2 = std::stoi(lv.values.at("@star2")),
            s3 = std::stoi(lv.values.at("@star3")), moves = std::stoi(lv.values.at("@remainingBubble"));
        // Strict comparisons: equal thresholds fail, and so does a first star at 0.
        EXPECT_TRUE(0 < s1 && s1 < s2 && s2 < s3) << s1 << " " << s2 << " " << s3;
        EXPECT_TRUE(moves >= 10 && moves <= 99) << moves;
    }
}
