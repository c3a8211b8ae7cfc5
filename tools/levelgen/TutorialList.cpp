#include "TutorialList.h"

#include <charconv>
#include <vector>

namespace levelgen {
namespace {

// Moments and dismissals as the game numbers them.
enum Appear { AFTER_READY_GO = 0, AFTER_FIRST_THROW = 1, LEVEL_IS_SELECTED = 2, LANTERN_FILL = 3, LANTERN_IS_FULL = 6 };
// As with Appear, the numeric value itself goes into the file, so new names need explicit numbers
// and existing ones must not be renumbered. Two of these, SWAP_CLICK and LANTERN_TO_FILL, also
// switch off game input in WriteTutorialList.
enum Dismiss { AFTER_CLICK = 1, FIVE_SECONDS_OR_CLICK = 2, SWAP_CLICK = 11, LANTERN_TO_FILL = 12, BUY_SOMETHING = 13 };
// Also written as a number; it is the way the arrow points, not the side of the screen it sits on.
enum Direction { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

struct Arrow {
    Direction direction;
    float x, y;
};

// Lantern flags in the order red, blue, green, yellow.
struct Fills {
    // The table's named sets fill these by position, so swapping two fields would silently light
    // the wrong lanterns.
    bool red = false, blue = false, green = false, yellow = false;
};

struct Entry {
    int world, level;
    const char* text;
    Appear appear;
    Dismiss dismiss;
    float x, y;  // the text bubble
    std::vector<Arrow> arrows;
    Fills fills;
    const char* booster = "";
    const char* picture = "";
};

// Where things sit on the game's screen, in world units (camera half height 5; at 540 x 960 the
// field is 5.6 wide). An arrow's point is 0.4 below its position. The board hangs from the top;
// the thrower stands at the bottom with the waiting bubble to its left at (-1.25, -3.55) and the
// moves counter at (-2.2, -4.3); the lanterns are a block of two by two right of the thrower,
// red (1.85, -3.1) and blue (2.46, -3.1) above green (1.85, -3.97) and yellow (2.46, -3.97); the
// booster bar runs along the bottom edge at y = -4.7 and the kit counter is at the top right.
constexpr Arrow AT_BOARD{UP, 0.0f, 0.9f};
constexpr Arrow AT_SWAP{DOWN, -1.25f, -2.6f};
constexpr Arrow AT_LEFT_WALL{LEFT, -2.3f, -1.95f};  // below the panel and the text bubble
constexpr Arrow AT_RIGHT_WALL{RIGHT, 2.3f, -1.95f};
constexpr Arrow AT_RED{DOWN, 1.85f, -2.2f};
constexpr Arrow AT_BLUE{DOWN, 2.46f, -2.2f};
constexpr Arrow AT_GREEN{RIGHT, 1.5f, -3.57f};   // from its left: red stands above it
// From its left; with green beside it that arrow would be drawn behind green, so a lesson of all
// four lanterns points at the other three.
constexpr Arrow AT_YELLOW{RIGHT, 2.12f, -3.57f};
constexpr Arrow AT_KIT_COUNTER{UP, 2.05f, 4.25f};  // just below the HUD bar, which would hide it
constexpr Arrow AT_MOVES{DOWN, -2.2f, -3.45f};
// A booster tutorial points at the button it gives away; the game moves this arrow there.
constexpr Arrow AT_BOOSTER{DOWN, -1.3f, -3.8f};

// The text bubble: below the lowest rows of the early boards, above the thrower.
constexpr float TX = 0.0f, TY = -0.9f;

// Pictures of the tutorial panel (the game's catalogue lists the same names).
constexpr const char* MATCH3 = "tut_match3";
constexpr const char* SWAP = "tut_swap";
constexpr const char* BOUNCE = "tut_bounce";
constexpr const char* LANTERN = "tut_lantern";

std::vector<Entry> Entries() {
    Fills red{true, false, false, false}, green{false, false, true, false}, blue{false, true, false, false},
        yellow{false, false, false, true};
    Fills redGreen{true, false, true, false}, three{true, true, true, false}, all{true, true, true, true};
    return {
        {1, 1, "tutorial_1_1_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
        {1, 1, "tutorial_1_1_2", AFTER_FIRST_THROW, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, "", MATCH3},
        {1, 2, "tutorial_1_2_1", LEVEL_IS_SELECTED, AFTER_CLICK, TX, TY, {}, {}, ""},
        {1, 2, "tutorial_1_2_2", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_KIT_COUNTER}, {}, ""},
        {1, 2, "tutorial_1_2_3", AFTER_FIRST_THROW, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_MOVES}, {}, ""},
        {1, 3, "tutorial_1_3_1", AFTER_READY_GO, SWAP_CLICK, TX, TY, {AT_SWAP}, {}, "", SWAP},
        {1, 4, "tutorial_1_4_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_LEFT_WALL, AT_RIGHT_WALL}, {}, "",
         BOUNCE},
        {1, 5, "tutorial_1_5_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_RED}, {}, "", LANTERN},
        {1, 5, "tutorial_1_5_2", LANTERN_FILL, LANTERN_TO_FILL, TX, TY, {}, red},
        {1, 5, "tutorial_1_5_2", AFTER_FIRST_THROW, LANTERN_TO_FILL, TX, TY, {AT_RED}, red},
        {1, 5, "tutorial_1_5_3", LANTERN_IS_FULL, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
        {1, 6, "tutorial_1_6_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
        {1, 7, "tutorial_1_7_1", AFTER_READY_GO, BUY_SOMETHING, TX, TY, {AT_RED}, {}, ""},
        {1, 7, "tutorial_1_7_2", AFTER_FIRST_THROW, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_RED}, {}, ""},
        {1, 8, "tutorial_1_8_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_GREEN}, {}, ""},
        {1, 8, "tutorial_1_8_2", LANTERN_FILL, LANTERN_TO_FILL, TX, TY, {}, green},
        {1, 8, "tutorial_1_8_2", AFTER_FIRST_THROW, LANTERN_TO_FILL, TX, TY, {AT_GREEN}, green},
        {1, 9, "tutorial_1_9_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
        {1, 10, "tutorial_1_10_1", LANTERN_FILL, LANTERN_TO_FILL, TX, TY, {}, redGreen},
        {1, 10, "tutorial_1_10_1", AFTER_FIRST_THROW, LANTERN_TO_FILL, TX, TY, {AT_RED, AT_GREEN}, redGreen},
        {1, 10, "tutorial_1_10_2", LANTERN_IS_FULL, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
        {2, 1, "tutorial_2_1_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
        {2, 2, "tutorial_2_2_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOOSTER}, {}, "RainbowBubble"},
        {2, 3, "tutorial_2_3_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOOSTER}, {}, "PrecisionReticle"},
        {2, 3, "tutorial_2_3_2", AFTER_FIRST_THROW, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_LEFT_WALL, AT_RIGHT_WALL}, {}, ""},
        {2, 4, "tutorial_2_4_2", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOOSTER}, {}, "BubbleQueue"},
        {2, 5, "tutorial_2_5_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BLUE}, {}, ""},
        {2, 5, "tutorial_2_5_2", LANTERN_FILL, LANTERN_TO_FILL, TX, TY, {}, blue},
        {2, 5, "tutorial_2_5_2", AFTER_FIRST_THROW, LANTERN_TO_FILL, TX, TY, {AT_BLUE}, blue},
        {2, 6, "tutorial_2_6_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
        {2, 7, "tutorial_2_7_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_RED, AT_BLUE, AT_GREEN}, {}, ""},
        {2, 7, "tutorial_2_7_2", LANTERN_FILL, LANTERN_TO_FILL, TX, TY, {}, three},
        {2, 7, "tutorial_2_7_2", AFTER_FIRST_THROW, LANTERN_TO_FILL, TX, TY, {AT_RED, AT_BLUE, AT_GREEN}, three},
        {2, 7, "tutorial_2_7_3", LANTERN_IS_FULL, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
        {2, 8, "tutorial_2_8_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_YELLOW}, {}, ""},
        {2, 8, "tutorial_2_8_2", LANTERN_FILL, LANTERN_TO_FILL, TX, TY, {}, yellow},
        {2, 8, "tutorial_2_8_2", AFTER_FIRST_THROW, LANTERN_TO_FILL, TX, TY, {AT_YELLOW}, yellow},
        {2, 10, "tutorial_2_10_1", LANTERN_FILL, LANTERN_TO_FILL, TX, TY, {}, all},
        {2, 10, "tutorial_2_10_1", AFTER_FIRST_THROW, LANTERN_TO_FILL, TX, TY, {AT_RED, AT_BLUE, AT_GREEN}, all},
        {3, 1, "tutorial_3_1_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
        {3, 2, "tutorial_3_2_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOOSTER}, {}, "DragonBubble"},
        {4, 1, "tutorial_4_1_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
        {5, 1, "tutorial_5_1_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
        {6, 1, "tutorial_6_1_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
        {7, 1, "tutorial_7_1_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
        {7, 1, "tutorial_7_1_2", AFTER_FIRST_THROW, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_RED, AT_GREEN}, {}, ""},
        {8, 1, "tutorial_8_1_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
        {10, 1, "tutorial_10_1_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
        {22, 1, "tutorial_22_1_1", AFTER_READY_GO, FIVE_SECONDS_OR_CLICK, TX, TY, {AT_BOARD}, {}, ""},
    };
}

// Fixed notation with two decimals: 0.3 becomes 0.30 and -1.25 stays as it is. std::to_chars
// ignores the locale, so the separator is a point on every machine.
std::string Num(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    // to_chars writes no terminating zero, so the length has to come from the end pointer. The
    // buffer is ample for screen coordinates.
    return std::string(buf, r.ptr);
}

// Capitalised words that end up inside quotes, not JSON's own true and false.
const char* Bool(bool b) { return b ? "True" : "False"; }

// Returns the object without a trailing comma or line break, since the caller knows whether
// another follows. AT_SWAP, for instance, gives direction 1, xloc -1.25 and yloc -2.50.
std::string ArrowObject(const Arrow& a, const std::string& indent) {
    return indent + "{\"@direction\": \"" + std::to_string(int(a.direction)) +
           "\", \"@HUDAnchor\": \"\", \"@HUDSUIButtonOverride\": \"\", \"@xloc\": \"" + Num(a.x) + "\", \"@yloc\": \"" +
           Num(a.y) + "\"}";
}

}  // namespace

std::string WriteTutorialList() {
    std::string o = "{\n  \"TutorialList\": {\n    \"Tutorial\": [\n";
    std::vector<Entry> entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        auto key = [&](const char* k, const std::string& v, bool comma = true) {
            o += "        \"" + std::string(k) + "\": \"" + v + (comma ? "\",\n" : "\"\n");
        };
        o += "      {\n";
        key("@disableGameInput", Bool(e.dismiss == SWAP_CLICK || e.dismiss == LANTERN_TO_FILL));
        key("@dismissMethod", std::to_string(int(e.dismiss)));
        key("@fillBomb", Bool(e.fills.red));
        key("@fillSnake", Bool(e.fills.green));
        key("@fillHorz", Bool(e.fills.blue));
        key("@fillFirework", Bool(e.fills.yellow));
        key("@level", std::to_string(e.level));
        key("@showsOnce", "True");
        key("@text", e.text);
        key("@tutorialAppear", std::to_string(int(e.appear)));
        key("@sui", e.booster);
        key("@useArtPrefab", e.picture);
        key("@world", std::to_string(e.world));
        key("@xloc", Num(e.x));
        key("@yloc", Num(e.y), !e.arrows.empty());
        if (e.arrows.size() == 1) {
            o += "        \"TutorialArrow\": " + ArrowObject(e.arrows[0], "") + "\n";
        } else if (!e.arrows.empty()) {
            o += "        \"TutorialArrow\": [\n";
            for (size_t a = 0; a < e.arrows.size(); ++a)
                o += ArrowObject(e.arrows[a], "          ") + (a + 1 < e.arrows.size() ? ",\n" : "\n");
            o += "        ]\n";
        }
        o += i + 1 < entries.size() ? "      },\n" : "      }\n";
    }
    o += "    ]\n  }\n}\n";
    return o;
}

}  // namespace levelgen
