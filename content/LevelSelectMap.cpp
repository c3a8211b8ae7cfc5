#include "content/LevelSelectMap.h"

#include <array>
#include <string>

#include "content/SceneWidgets.h"
#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "scenes/BranchPairSetup.h"
#include "scenes/MapGround.h"
#include "scenes/ParallaxScrolling.h"
#include "scenes/SelectLevel.h"

using engine::GameObject;
using engine::Vector2;

namespace content {
namespace {

// Canvas units to world units before the screen's width is applied (800 units fill the screen).
constexpr float kCanvasScale = 10.0f / 800;
constexpr float kButtonSize = 84;

enum Order { GROUND = -10, PATH = -6, DECORATION = -5, CLOUD = -4, BUTTON = 0, STARS = 1, NUMBER = 2 };

// Where the seven buttons of a piece stand: a path winding up from the bottom left.
// The river of the ground runs at the right, x 80 to 175.
constexpr std::array<Vector2, 7> kSlots = {{{-150, -290}, {-40, -176}, {50, -61}, {10, 53},
                                             {-90, 167}, {-175, 281}, {-130, 396}}};

struct Decoration {
  const char* art;
  Vector2 size;
};
constexpr std::array<Decoration, 7> kDecorations = {{{"art/map_deco_tree", {84, 98}},
                                                     {"art/map_deco_pine", {64, 96}},
                                                     {"art/map_deco_bush", {70, 49}},
                                                     {"art/map_deco_flowers", {56, 42}},
                                                     {"art/map_deco_rock", {56, 42}},
                                                     {"art/map_deco_mushroom", {42, 49}},
                                                     {"art/map_deco_pond", {80, 45}}}};
// Free ground beside the path.
constexpr std::array<Vector2, 8> kDecorationSpots = {{{-195, -250}, {195, -150}, {190, 80}, {-200, 170},
                                                      {-195, 380}, {200, 350}, {60, -290}, {20, 300}}};

void AddPath(GameObject* piece) {
  for (int k = 0; k < 7; ++k) {
    Vector2 from = kSlots[k];
    Vector2 to = k < 6 ? kSlots[k + 1] : Vector2{kSlots[0].x, kSlots[0].y + BranchPairSetup::MAP_HEIGHT};
    for (int d = 1; d <= 3; ++d) {
      float t = d / 4.0f;
      ui::Sprite("PathDot", piece, "art/map_path_dot", {18, 18},
                 {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0}, PATH);
    }
  }
}

void AddDecorations(GameObject* piece, int variant) {
  for (size_t i = 0; i < kDecorationSpots.size(); ++i) {
    const Decoration& d = kDecorations[(i + variant * 3) % kDecorations.size()];
    Vector2 at = kDecorationSpots[i];
    ui::Sprite("Decoration", piece, d.art, d.size, {at.x, at.y, 0}, DECORATION);
  }
  // A bird flying across the piece.
  engine::SpriteRenderer* bird =
      ui::Sprite("Bird", piece, "art/bird_up", {44, 30}, {-300.0f + 110 * variant, 10.0f - 30 * variant, 0}, CLOUD);
  auto* drift = bird->gameObject()->AddComponent<ParallaxScrolling>();
  drift->Velocity = {14.0f + 2 * variant, 0};
  drift->VerticalLimit = {-330, 330};
  drift->VerticalParallax = true;
}

SelectLevel* AddButton(GameObject* piece, int slot, const BranchPairSetup& branches) {
  Vector2 at = kSlots[slot];
  engine::SpriteRenderer* node =
      ui::Sprite("Level" + std::to_string(slot + 1), piece, "art/map_node_unlocked", {kButtonSize, kButtonSize},
                 {at.x, at.y, 0}, BUTTON);
  GameObject* obj = node->gameObject();
  widgets::Animated(obj, "anim/map");
  auto* button = obj->AddComponent<SelectLevel>();
  button->icon = node;
  button->lockedIcon = engine::Sprite::Load("art/map_node_locked");
  button->radius = kButtonSize / 2;
  button->SetIcon(branches.CurrentIcon[1]);
  // The number sits a little above the node's middle, the stars across its foot.
  engine::TextMesh* number = ui::WorldText("MapName", obj, "1", 30, {0, 4, 0}, NUMBER);
  number->color = widgets::kInk;
  // Inside the ball's rim: three digits at the size of two ran over it.
  number->box = {54, 36};
  button->MapName = number;
  button->StarContainer = ui::Sprite("Stars", obj, "art/map_stars_0", {70, 33}, {0, -36, 0}, STARS);
  for (int s = 0; s < 4; ++s) button->starOn[s] = engine::Sprite::Load("art/map_stars_" + std::to_string(s));
  return button;
}

GameObject* BuildPiece(std::string name, GameObject* canvas, int variant, const BranchPairSetup& branches) {
  GameObject* piece = GameObject::Create(std::move(name), &canvas->transform());
  AddPath(piece);
  AddDecorations(piece, variant);
  for (int slot = 0; slot < BranchPairSetup::LEVELS_PER_MAP; ++slot) AddButton(piece, slot, branches);
  return piece;
}

}  // namespace

GameObject* BuildMapCanvas(BranchPairSetup& branches) {
  branches.CurrentIcon = {engine::Sprite::Load("art/map_node_current"), engine::Sprite::Load("art/map_node_unlocked")};
  GameObject* canvas = GameObject::Create("MapCanvas");
  canvas->transform().localScale = {kCanvasScale, kCanvasScale, 1};

  // The ground picture is 720 x 1280: 480 x 853 canvas units, repeating.
  auto* ground = canvas->AddComponent<MapGround>();
  ground->tileHeight = 480.0f * 1280 / 720;
  for (int i = 0; i < 3; ++i)
    ground->tiles.emplace_back(
        ui::Sprite("Ground", canvas, "art/bg_map", {480, ground->tileHeight + 1}, {0, 0, 1}, GROUND)->gameObject());

  GameObject* first = BuildPiece("FirstMap", canvas, 0, branches);
  // The kittens' cottage beside level 1.
  ui::Sprite("Cottage", first, "art/map_deco_house", {110, 110}, {-20, -300, 0}, DECORATION);
  branches.FirstMap = first;
  for (int i = 0; i < 6; ++i) {
    GameObject* piece = BuildPiece("Map" + std::to_string(i + 1), canvas, i + 1, branches);
    piece->transform().localPosition = {0, BranchPairSetup::MAP_HEIGHT * (i + 1), 0};
    branches.MapList[i] = piece;
  }
  // The sky over the last level: its lowest puffs clear level 300's button (715 units above the
  // anchor). The cloud art is a band as wide as the screen, so each copy is drawn wider than the
  // 480 units the screen shows, or its cut side shows.
  GameObject* cloudTop = GameObject::Create("CloudTop", &canvas->transform());
  for (int i = 0; i < 2; ++i)
    ui::Sprite("Cloud", cloudTop, "art/map_cloud_cover", {640, 373}, {-60.0f + 120 * i, 900.0f + 50 * i, 0},
               CLOUD + 20);
  ui::Sprite("Cover", cloudTop, "art/map_cloud_cover", {900, 525}, {0, 1230, 0}, CLOUD + 21);
  branches.CloudTop = cloudTop;
  return canvas;
}

}  // namespace content
