#pragma once
#include <array>

namespace levelgen {

constexpr int LEVEL_COUNT = 300;
constexpr int STAGES_PER_WORLD = 10;
constexpr int WORLD_COUNT = LEVEL_COUNT / STAGES_PER_WORLD;

inline int WorldOf(int level) { return (level + STAGES_PER_WORLD - 1) / STAGES_PER_WORLD; }
inline int StageOf(int level) { return level - STAGES_PER_WORLD * (WorldOf(level) - 1); }

// What a level may contain. The board kinds and lanterns are what the files hold; the
// others are taught by a tutorial and only shape the level that teaches them.
enum class Feature {
    Swap,
    WallBounce,
    RedLantern,
    FireBubble,
    LanternCoins,
    GreenLantern,
    VineBubble,
    Combo,
    Metal,
    RainbowBooster,
    SuperAimBooster,
    SuperSwapBooster,
    BlueLantern,
    WaterBubble,
    SuperCombo,
    YellowLantern,
    SunBubble,
    UltraCombo,
    Frozen,
    DragonEggBooster,
    Spike,
    Bumper,
    Question,
    Lock,
    Zaviruz,
    Plus,
    Death,
    LanternFill,
    Cloud,
    Smoke,
    Cannon,
    Gift,
    LanternDrain,
    ExtraColours,
    Count
};

struct Introduction {
    Feature feature;
    int level;             // the first level that holds it
    const char* tutorial;  // the tutorial text of that level that teaches it
    const char* name;
};

// Kinds arrive in the order the tutorial texts teach them; the world and level in a text's key
// give the level. The kinds without a text of their own take the levels whose texts are empty.
constexpr std::array<Introduction, int(Feature::Count)> INTRODUCTIONS = {{
    {Feature::Swap, 3, "tutorial_1_3_1", "swap"},
    {Feature::WallBounce, 4, "tutorial_1_4_1", "wall bounces"},
    {Feature::RedLantern, 5, "tutorial_1_5_1", "red lantern (Fire)"},
    {Feature::FireBubble, 6, "tutorial_1_6_1", "fire bubble"},
    {Feature::LanternCoins, 7, "tutorial_1_7_1", "lantern fill for coins"},
    {Feature::GreenLantern, 8, "tutorial_1_8_1", "green lantern (Vine)"},
    {Feature::VineBubble, 9, "tutorial_1_9_1", "vine bubble"},
    {Feature::Combo, 10, "tutorial_1_10_1", "two-lantern combo"},
    {Feature::Metal, 11, "tutorial_2_1_1", "metal"},
    {Feature::RainbowBooster, 12, "tutorial_2_2_1", "rainbow booster"},
    {Feature::SuperAimBooster, 13, "tutorial_2_3_1", "super aim booster"},
    {Feature::SuperSwapBooster, 14, "tutorial_2_4_2", "super swap booster"},
    {Feature::BlueLantern, 15, "tutorial_2_5_1", "blue lantern (Water)"},
    {Feature::WaterBubble, 16, "tutorial_2_6_1", "water bubble"},
    {Feature::SuperCombo, 17, "tutorial_2_7_1", "three-lantern combo"},
    {Feature::YellowLantern, 18, "tutorial_2_8_1", "yellow lantern (Sun)"},
    {Feature::SunBubble, 19, "tutorial_2_8_1", "sun bubble"},
    {Feature::UltraCombo, 20, "tutorial_2_10_1", "four-lantern combo"},
    {Feature::Frozen, 21, "tutorial_3_1_1", "frozen"},
    {Feature::DragonEggBooster, 22, "tutorial_3_2_1", "dragon egg booster"},
    {Feature::Spike, 31, "tutorial_4_1_1", "spike"},
    {Feature::Bumper, 41, "tutorial_5_1_1", "bumper"},
    {Feature::Question, 51, "tutorial_6_1_1", "question (morph)"},
    {Feature::Lock, 61, "tutorial_7_1_1", "lock and chains"},
    {Feature::Zaviruz, 71, "tutorial_8_1_1", "Zaviruz overlay"},
    {Feature::Plus, 81, "tutorial_9_1_1", "plus overlay"},
    {Feature::Death, 91, "tutorial_10_1_1", "death"},
    {Feature::LanternFill, 92, "tutorial_10_2_1", "lantern-fill overlay"},
    {Feature::Cloud, 121, "tutorial_13_1_1", "cloud"},
    {Feature::Smoke, 141, "tutorial_15_1_1", "smoke"},
    {Feature::Cannon, 161, "tutorial_17_1_1", "cannon"},
    {Feature::Gift, 162, "tutorial_17_2_1", "gift"},
    {Feature::LanternDrain, 180, "tutorial_18_10_1", "lantern drain"},
    {Feature::ExtraColours, 211, "tutorial_22_1_1", "purple and pink"},
}};

constexpr int FirstLevel(Feature f) { return INTRODUCTIONS[size_t(f)].level; }
constexpr bool Available(Feature f, int level) { return level >= FirstLevel(f); }

}  // namespace levelgen
