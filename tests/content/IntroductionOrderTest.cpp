/*
 * Holds the shipped levels to a teaching order. A static table pairs each kind of bubble, overlay
 * or lantern with a tutorial key and a predicate over a parsed level, and the numbers in the key
 * give the level where the kind is taught. The three tests walk that table against
 * ShippedLevels(): a kind must be absent before its lesson, present at it, and must return later
 * in company with other kinds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GridRules.h"
#include "ShippedLevels.h"

using namespace content_test;

namespace {

// The level a tutorial key "tutorial_W_L_N" belongs to.
int LevelOfTutorial(const std::string& key) {
    int w = 0, l = 0, n = 0;
    EXPECT_EQ(std::sscanf(key.c_str(), "tutorial_%d_%d_%d", &w, &l, &n), 3) << key;
    // Both numbers start at 1 and the first counts in tens: "tutorial_2_5_1" gives (2 - 1) * 10 +
    // 5 = level 15.
    return (w - 1) * 10 + l;
}

bool AnyBubble(const ShippedLevel& lv, const std::function<bool(const Record&)>& f) {
    for (const Record& r : lv.bubbles)
        if (f(r)) return true;
    return false;
}
auto Id(std::initializer_list<int> ids) {
    // An initializer_list does not own its elements and the returned lambda outlives this call, so
    // the identifiers are copied into a vector that the lambda keeps by value.
    std::vector<int> v(ids);
    return [v](const ShippedLevel& lv) {
        return AnyBubble(lv, [&](const Record& r) { return std::find(v.begin(), v.end(), r.typeID) != v.end(); });
    };
}
auto Overlay(int sub) {
    return [sub](const ShippedLevel& lv) { return AnyBubble(lv, [&](const Record& r) { return r.subType == sub; }); };
}
auto Lantern(int i) {
    // The index follows the order in which the parser fills lv.fills, so Lantern(2) looks at
    // "@snakeFill". A fill of zero means the level has no such lantern.
    return [i](const ShippedLevel& lv) { return lv.fills[size_t(i)] > 0; };
}
bool ExtraColours(const ShippedLevel& lv) {
    auto extra = [](int c) { return c == 69 || c == 70; };
    if (AnyBubble(lv, [&](const Record& r) { return extra(r.typeID) || extra(r.dataValue); })) return true;
    for (const auto& list : lv.randomList)
        for (int c : list)
            if (extra(c)) return true;
    for (const auto& e : lv.cannons)
        for (size_t i = 2; i < e.size(); ++i)
            if (extra(e[i])) return true;
    return extra(std::stoi(lv.values.at("@forcedFirstBubble"))) || extra(std::stoi(lv.values.at("@forcedSecondBubble")));
}

struct Kind {
    const char* name;
    const char* tutorial;  // the text that teaches it (an empty text for the kinds without words)
    std::function<bool(const ShippedLevel&)> present;
};

const std::vector<Kind>& Kinds() {
    // Built once and shared: the third test tells a kind from the others by its address, which
    // works only while each call returns the same vector.
    static const std::vector<Kind> kinds = {
        {"red lantern", "tutorial_1_5_1", Lantern(0)},
        {"fire bubble", "tutorial_1_6_1", Id({5})},
        {"green lantern", "tutorial_1_8_1", Lantern(2)},
        {"vine bubble", "tutorial_1_9_1", Id({7})},
        {"metal", "tutorial_2_1_1", Id({10})},
        {"blue lantern", "tutorial_2_5_1", Lantern(1)},
        {"water bubble", "tutorial_2_6_1", Id({6})},
        {"yellow lantern", "tutorial_2_8_1", Lantern(3)},
        {"sun bubble", "tutorial_2_8_1", Id({8})},
        {"frozen", "tutorial_3_1_1", Id({12})},
        {"spike", "tutorial_4_1_1", Id({11})},
        {"bumper", "tutorial_5_1_1", Id({22, 23, 29, 30, 33, 34, 41, 42, 43})},
        {"question", "tutorial_6_1_1", Id({26})},
        {"lock and chain", "tutorial_7_1_1", Id({16, 17, 18, 19, 20, 21, 35, 36, 37, 38, 39, 40, 44, 45, 46, 47, 48, 49})},
        {"Zaviruz", "tutorial_8_1_1", Overlay(14)},
        {"plus overlay", "tutorial_9_1_1", Overlay(15)},
        {"death", "tutorial_10_1_1", Id({13})},
        {"lantern-fill overlay", "tutorial_10_2_1", Overlay(62)},
        {"cloud", "tutorial_13_1_1", Id({63})},
        {"smoke", "tutorial_15_1_1", Id({72, 73, 76, 77})},
        {"cannon", "tutorial_17_1_1", Id({78, 79, 80, 81, 82, 83})},
        {"gift", "tutorial_17_2_1", Id({65, 66, 67, 68})},
        {"lantern drain", "tutorial_18_10_1", Id({64})},
        {"purple and pink", "tutorial_22_1_1", ExtraColours},
    };
    return kinds;
}

}  // namespace

TEST(Introductions, NoKindAppearsBeforeTheLevelThatTeachesIt) {
    for (const Kind& k : Kinds()) {
        int first = LevelOfTutorial(k.tutorial);
        // Levels with parse errors are left out, because a predicate may read a key with at(),
        // which throws when the key is missing.
        for (const ShippedLevel& lv : ShippedLevels())
            if (lv.number < first && lv.errors.empty()) {
                EXPECT_FALSE(k.present(lv)) << k.name << " in level " << lv.number << ", taught in level " << first;
            }
    }
}

TEST(Introductions, EachKindIsShownInTheLevelThatTeachesIt) {
    for (const Kind& k : Kinds()) {
        int first = LevelOfTutorial(k.tutorial);
        // Levels are stored in number order from 1, so level n sits at index n - 1 and index first
        // is the level after the lesson.
        const ShippedLevel& lv = ShippedLevels()[size_t(first - 1)];
        // The sun bubble follows its lantern's lesson by a level.
        bool shown = k.present(lv) || (std::string(k.name) == "sun bubble" && k.present(ShippedLevels()[size_t(first)]));
        EXPECT_TRUE(shown) << k.name << " missing from level " << first;
    }
}

TEST(Introductions, EachKindComesBackMixedWithOthers) {
    for (const Kind& k : Kinds()) {
        int first = LevelOfTutorial(k.tutorial);
        int later = 0, mixed = 0;
        for (const ShippedLevel& lv : ShippedLevels()) {
            // The lesson and the level after it do not count as a return: for "tutorial_3_1_1",
            // level 21, counting starts at level 23.
            if (lv.number <= first + 1 || !k.present(lv)) continue;
            ++later;
            int others = 0;
            for (const Kind& o : Kinds())
                if (&o != &k && o.present(lv)) ++others;
            // Counts levels, not kinds: a level with three other kinds still adds one.
            mixed += others > 0 ? 1 : 0;
        }
        EXPECT_GE(later, 5) << k.name << " seldom comes back";
        EXPECT_GE(mixed, 2) << k.name << " never meets other kinds";
    }
}
