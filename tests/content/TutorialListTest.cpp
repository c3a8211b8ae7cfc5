/*
 * Reads TutorialList.json into string maps and checks it from three sides: the values have forms
 * that convert, every text with words has an entry at the level its key names, and lantern fills
 * agree with the shipped level they play in. The reading helper reports format faults as non-fatal
 * failures and still hands back its entries. The tests then look values up with at(), so they
 * depend on the helper having stored each key. The file is read anew by each test, while the
 * levels come from a list parsed once per program.
 */
#include <gtest/gtest.h>

#include <simdjson.h>

#include <map>
#include <set>
#include <string>

#include "ShippedLevels.h"

using namespace content_test;

namespace {

// The tutorial texts that have words; the empty ones get no entry.
const std::set<std::string>& TextsWithWords() {
    // A key used in the file but not listed here fails the first test, and a key listed here
    // without an entry fails the second, so this set has to change along with the tutorial file.
    static const std::set<std::string> keys = {
        "tutorial_1_1_1", "tutorial_1_1_2", "tutorial_1_2_1", "tutorial_1_2_2",  "tutorial_1_2_3",  "tutorial_1_3_1",
        "tutorial_1_4_1", "tutorial_1_5_1", "tutorial_1_5_2", "tutorial_1_5_3",  "tutorial_1_6_1",  "tutorial_1_7_1",
        "tutorial_1_7_2", "tutorial_1_8_1", "tutorial_1_8_2", "tutorial_1_9_1",  "tutorial_1_10_1", "tutorial_1_10_2",
        "tutorial_2_1_1", "tutorial_2_2_1", "tutorial_2_3_1", "tutorial_2_3_2",  "tutorial_2_4_2",  "tutorial_2_5_1",
        "tutorial_2_5_2", "tutorial_2_6_1", "tutorial_2_7_1", "tutorial_2_7_2",  "tutorial_2_7_3",  "tutorial_2_8_1",
        "tutorial_2_8_2", "tutorial_2_10_1", "tutorial_3_1_1", "tutorial_3_2_1", "tutorial_4_1_1",  "tutorial_5_1_1",
        "tutorial_6_1_1", "tutorial_7_1_1", "tutorial_7_1_2", "tutorial_8_1_1",  "tutorial_10_1_1", "tutorial_22_1_1"};
    return keys;
}

// An entry must hold each of these as a string. The tests fetch values with at(), which throws for
// a key that was not stored, so a key they use has to stay in this list.
const char* ENTRY_KEYS[] = {"@disableGameInput", "@dismissMethod", "@fillBomb", "@fillSnake", "@fillHorz",
                            "@fillFirework",     "@level",         "@showsOnce", "@text",    "@tutorialAppear",
                            "@sui",              "@useArtPrefab",  "@world",    "@xloc",     "@yloc"};
// An arrow must hold these as strings. They are checked while reading and not kept.
const char* ARROW_KEYS[] = {"@direction", "@HUDAnchor", "@HUDSUIButtonOverride", "@xloc", "@yloc"};

// Values stay as the text in the file, keyed with the leading @, so the tests can check the
// spelling before they convert anything.
struct Entry {
    std::map<std::string, std::string> v;
    int arrows = 0;
};

std::vector<Entry> ReadEntries() {
    std::vector<Entry> out;
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    std::string text = ReadFile(DataDir() + "/TutorialList.json");
    EXPECT_FALSE(parser.parse(text).get(root)) << "TutorialList.json is not JSON";
    simdjson::dom::array list;
    simdjson::dom::element tutorials;
    EXPECT_FALSE(root.at_pointer("/TutorialList/Tutorial").get(tutorials)) << "no TutorialList.Tutorial";
    EXPECT_FALSE(tutorials.get_array().get(list)) << "TutorialList.Tutorial is not an array";
    for (simdjson::dom::element el : list) {
        Entry e;
        for (const char* k : ENTRY_KEYS) {
            std::string_view s;
            // On an error s stays empty, so the key is still stored and at() finds it later.
            EXPECT_FALSE(el[k].get_string().get(s)) << k << " missing or not a string";
            // Copied because s points into memory owned by the parser, which ends with this
            // function.
            e.v[k] = std::string(s);
        }
        simdjson::dom::element arrows;
        // The error code is zero on success, so this branch runs when the key exists. An entry
        // without arrows is accepted and keeps the count 0.
        if (!el["TutorialArrow"].get(arrows)) {
            std::vector<simdjson::dom::element> items;
            simdjson::dom::array many;
            // Arrows may come as an array or as a single object. Both end up in one list, so an
            // array of three counts 3 and a lone object counts 1.
            if (!arrows.get_array().get(many)) {
                for (simdjson::dom::element a : many) items.push_back(a);
            } else {
                items.push_back(arrows);
            }
            for (simdjson::dom::element a : items) {
                for (const char* k : ARROW_KEYS) {
                    std::string_view s;
                    EXPECT_FALSE(a[k].get_string().get(s)) << "arrow " << k << " missing or not a string";
                }
                std::string_view d;
                // A missing direction was already reported by the loop above, so the range is
                // checked just when there is a value.
                if (!a["@direction"].get_string().get(d)) {
                    EXPECT_TRUE(d == "0" || d == "1" || d == "2" || d == "3") << d;
                }
                ++e.arrows;
            }
        }
        out.push_back(e);
    }
    return out;
}

}  // namespace

TEST(TutorialList, EntriesHaveEveryKeyWithValuesTheReaderConverts) {
    std::vector<Entry> entries = ReadEntries();
    ASSERT_FALSE(entries.empty());
    // Compared as text, so "3" passes where "03" or "3.0" would fail.
    const std::set<std::string> appear = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
    const std::set<std::string> dismiss = {"0", "1", "2", "11", "12", "13"};
    const std::set<std::string> boosters = {"", "RainbowBubble", "PrecisionReticle", "BubbleQueue", "DragonBubble"};
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.v.at("@text"));
        EXPECT_TRUE(TextsWithWords().count(e.v.at("@text"))) << "not a tutorial text with words";
        EXPECT_TRUE(appear.count(e.v.at("@tutorialAppear")));
        EXPECT_TRUE(dismiss.count(e.v.at("@dismissMethod")));
        EXPECT_TRUE(boosters.count(e.v.at("@sui")));
        for (const char* k : {"@disableGameInput", "@showsOnce", "@fillBomb", "@fillSnake", "@fillHorz", "@fillFirework"})
            EXPECT_TRUE(e.v.at(k) == "True" || e.v.at(k) == "False") << k;
        // Locations have to be written with a decimal point: "2.0" passes, "2" does not.
        for (const char* k : {"@xloc", "@yloc"}) EXPECT_NE(e.v.at(k).find('.'), std::string::npos) << k;
        // stoi throws on text that does not start with a number, which also fails the test. Thirty
        // worlds of ten levels match the 300 shipped levels.
        int w = std::stoi(e.v.at("@world")), l = std::stoi(e.v.at("@level"));
        EXPECT_TRUE(w >= 1 && w <= 30 && l >= 1 && l <= 10);
    }
}

TEST(TutorialList, EveryTextWithWordsIsShownAtTheLevelItsKeyNames) {
    std::vector<Entry> entries = ReadEntries();
    for (const std::string& key : TextsWithWords()) {
        int w = 0, l = 0, n = 0;
        // tutorial_2_10_1 gives w = 2, l = 10 and n = 1. The last number is read but not compared.
        std::sscanf(key.c_str(), "tutorial_%d_%d_%d", &w, &l, &n);
        // One matching entry is enough, so the same text may also be used at other levels.
        bool found = false;
        for (const Entry& e : entries)
            found = found || (e.v.at("@text") == key && std::stoi(e.v.at("@world")) == w && std::stoi(e.v.at("@level")) == l);
        EXPECT_TRUE(found) << key;
    }
}

TEST(TutorialList, LanternLessonsFillOnlyLanternsTheLevelHas) {
    // Index i picks both a flag here and a value in fills, so the two orders must agree.
    // ENTRY_KEYS has snake before horz and cannot be used for this.
    const char* flags[] = {"@fillBomb", "@fillHorz", "@fillSnake", "@fillFirework"};  // the level's fill order
    for (const Entry& e : ReadEntries()) {
        SCOPED_TRACE(e.v.at("@text"));
        // World 3, level 4 is (3 - 1) * 10 + 4 = 24, found at index 23.
        int level = (std::stoi(e.v.at("@world")) - 1) * 10 + std::stoi(e.v.at("@level"));
        const ShippedLevel& lv = ShippedLevels()[size_t(level - 1)];
        int filled = 0;
        for (int i = 0; i < 4; ++i)
            if (e.v.at(flags[i]) == "True") {
                ++filled;
                EXPECT_GT(lv.fills[size_t(i)], 0.0f) << flags[i] << " but level " << level << " has no such lantern";
            }
        // Waiting for the lanterns to be used needs a lantern to use.
        if (e.v.at("@dismissMethod") == "12") {
            EXPECT_GT(filled, 0);
        }
        // A text bubble points at what it speaks of; the silent lantern fill shows nothing.
        if (e.v.at("@tutorialAppear") != "3" && e.v.at("@tutorialAppear") != "2") {
            EXPECT_GE(e.arrows, 1);
        }
    }
}
