// The sprite set: every SVG under data/art is listed in its index, rasterises with SDL2_image's
// nanosvg into something visible, and avoids the SVG features nanosvg silently ignores.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "engine/AtomicFile.h"
#include "engine/Resources.h"

namespace {

namespace fs = std::filesystem;

struct Size {
  int w = 0;
  int h = 0;
};

// Empty when no data root holds the index; SetUp turns that into a failure.
fs::path ArtDir() {
  std::optional<std::string> index = engine::Resources::FindPath("art/INDEX.md");
  return index ? fs::path(*index).parent_path() : fs::path();
}

// Rows of the index look like: | `bubble_red` | 128x128 | purpose | notes |
std::map<std::string, Size> ReadIndex(const fs::path& dir) {
  std::map<std::string, Size> listed;
  std::optional<std::string> text = engine::ReadWholeFile((dir / "INDEX.md").string());
  // An unreadable index gives an empty list, which the index test then reports as every sprite
  // being unlisted.
  if (!text) return listed;
  // Only rows with a backticked lower-case name and a WxH size match, so headings, separators and
  // prose are passed over. The row above gives bubble_red with w 128 and h 128.
  static const std::regex row(R"(^\| `([a-z0-9_]+)` \| (\d+)x(\d+) \|)");
  size_t start = 0;
  while (start < text->size()) {
    size_t end = text->find('\n', start);
    // The last row may lack a newline. It then ends at the text's end, and start = end + 1 stops
    // the loop.
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(start, end - start);
    std::smatch m;
    if (std::regex_search(line, m, row)) listed[m[1]] = {std::stoi(m[2]), std::stoi(m[3])};
    start = end + 1;
  }
  return listed;
}

// Names come without their extension, to compare directly with the index. Subdirectories are not
// searched.
std::set<std::string> SvgNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".svg") names.insert(e.path().stem().string());
  return names;
}

class ArtFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = ArtDir();
    // A fatal failure here keeps the test body from running, and it has to come before SvgNames,
    // since iterating an empty path throws.
    ASSERT_FALSE(dir_.empty()) << "art/INDEX.md not found under any data root";
    listed_ = ReadIndex(dir_);
    files_ = SvgNames(dir_);
  }
  fs::path dir_;
  std::map<std::string, Size> listed_;
  std::set<std::string> files_;
};

// Both directions are needed: the first loop finds files nobody listed, the second finds rows
// whose file is gone.
TEST_F(ArtFiles, IndexListsExactlyTheFilesThatExist) {
  for (const auto& name : files_) EXPECT_TRUE(listed_.count(name)) << name << ".svg is not listed in INDEX.md";
  for (const auto& [name, size] : listed_) EXPECT_TRUE(files_.count(name)) << name << " is listed but has no .svg";
}

TEST_F(ArtFiles, SpritesOtherCodeNamesExist) {
  // Written out by hand, so renaming a sprite in both the directory and the index, which the index
  // test accepts, still fails here.
  const char* fixed[] = {
      "bubble_blue", "bubble_red", "bubble_yellow", "bubble_green", "bubble_purple", "bubble_pink",
      "bubble_fire", "bubble_water", "bubble_vine", "bubble_sun", "power_fire", "power_water", "power_vine",
      "power_sun", "bubble_rainbow", "bubble_metal", "bubble_spike", "bubble_frozen", "bubble_death",
      "bubble_dragonegg", "chain_1", "chain_2", "chain_3", "lock_1", "lock_2", "lock_3", "bumper_1", "bumper_2",
      "bumper_3", "overlay_question", "bubble_cloud", "bubble_lanterndrain", "bubble_gift", "bubble_smoke",
      "smoke_cloud", "cannon_base", "cannon_barrel", "kit_bubble", "kit_free", "overlay_zaviruz", "overlay_plus",
      "overlay_lanternfill", "bubble_empty", "lantern_red", "lantern_green", "lantern_blue", "lantern_yellow",
      "aimdot_blue", "aimdot_red", "aimdot_yellow", "aimdot_green", "aimdot_purple", "aimdot_pink", "coin",
      "star_full", "star_empty"};
  for (const char* name : fixed) EXPECT_TRUE(files_.count(name)) << "missing art/" << name;
}

// nanosvg drops these without a word, so a sprite using them looks wrong only on screen.
TEST_F(ArtFiles, SvgUsesOnlyWhatTheRasteriserDraws) {
  // Plain substring search. Tag names have no closing bracket so that tags with attributes match
  // too, and href= also catches xlink:href.
  const char* unsupported[] = {"objectBoundingBox", "<text", "<filter", "<mask", "<clipPath", "<style", "href="};
  // SVG's default for gradientUnits is objectBoundingBox, so a gradient that omits the attribute
  // uses it without naming it and would pass the list above. Each opening gradient tag must
  // therefore state userSpaceOnUse.
  static const std::regex gradient(R"(<(linear|radial)Gradient [^>]*>)");
  for (const auto& name : files_) {
    std::optional<std::string> svg = engine::ReadWholeFile((dir_ / (name + ".svg")).string());
    ASSERT_TRUE(svg) << name;
    for (const char* bad : unsupported) EXPECT_EQ(svg->find(bad), std::string::npos) << name << " uses " << bad;
    for (auto it = std::sregex_iterator(svg->begin(), svg->end(), gradient); it != std::sregex_iterator(); ++it)
      EXPECT_NE(it->str().find("gradientUnits=\"userSpaceOnUse\""), std::string::npos)
          << name << ": gradient without userSpaceOnUse: " << it->str();
  }
}

TEST_F(ArtFiles, EverySpriteRasterisesVisiblyAtItsListedShape) {
  for (const auto& name : files_) {
    auto it = listed_.find(name);
    if (it == listed_.end()) continue;  // reported by the index test
    const Size size = it->second;
    // rasterise small: the longest side at 128 px keeps the test quick and still catches a broken file
    const double scale = 128.0 / std::max(size.w, size.h);
    // A 256x128 sprite has scale 0.5 and is drawn at 128x64. The lower bound of 1 keeps a very
    // thin sprite from rounding down to nothing.
    const int w = std::max(1, static_cast<int>(size.w * scale));
    const int h = std::max(1, static_cast<int>(size.h * scale));
    SDL_RWops* rw = SDL_RWFromFile((dir_ / (name + ".svg")).string().c_str(), "rb");
    ASSERT_NE(rw, nullptr) << name;
    // With a height of 0 the loader derives it from the file's own proportions, so comparing it
    // with h shows a view box that disagrees with the index. One pixel of tolerance covers
    // rounding.
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, w, 0);  // height follows the view box
    // The loader leaves the stream open. Closing it before the assertion frees it even when
    // loading failed.
    SDL_RWclose(rw);
    ASSERT_NE(loaded, nullptr) << name << ": " << IMG_GetError();
    EXPECT_NEAR(loaded->w, w, 1) << name << " view box differs from INDEX.md";
    EXPECT_NEAR(loaded->h, h, 1) << name << " view box differs from INDEX.md";
    // RGBA32 fixes the byte order on every platform, so alpha is always the fourth byte of a
    // pixel, as the count below assumes.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr) << name;
    long visible = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
      // Rows are pitch bytes apart, which can be more than w * 4.
      const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
      // Alpha of 32 or less counts as invisible, so a faint haze does not pass for a drawing.
      for (int x = 0; x < s->w; ++x) visible += row[x * 4 + 3] > 32;
    }
    SDL_UnlockSurface(s);
    // At least a fiftieth of the area must show: for 128x128 that is 16384 / 50 = 327, so 328
    // pixels are enough.
    EXPECT_GT(visible, static_cast<long>(s->w) * s->h / 50) << name << " draws almost nothing";
    SDL_FreeSurface(s);
  }
}

TEST_F(ArtFiles, BubbleSpritesShareTheBubbleBox) {
  // Only the listed sizes are compared; the rasterising test ties those to the files, by shape.
  for (const auto& [name, size] : listed_) {
    // rfind with position 0 can match only at the start, so these are prefix tests.
    const bool bubbleBox = name.rfind("bubble_", 0) == 0 || name.rfind("overlay_", 0) == 0 ||
                           name.rfind("power_", 0) == 0 || name.rfind("chain_", 0) == 0 ||
                           name.rfind("lock_", 0) == 0 || name.rfind("bumper_", 0) == 0;
    if (!bubbleBox) continue;
    EXPECT_EQ(size.w, 128) << name;
    EXPECT_EQ(size.h, 128) << name;
  }
}

}  // namespace
