/*
 * Drives the UI through a test harness on a 480 by 800 screen and checks where elements land,
 * which button a press clicks and whether the game gets to see that press. The fixture builds a
 * canvas and a component that stands in for the game; tests add elements, send pointer or touch
 * events and then read the click counters, Input::pointerConsumed() and the game's own counts.
 * Separate down, move and up events need RunFrames before their effect is checked, while Tap is
 * checked straight away. A press the UI takes must stay hidden from the game through its release.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"

using namespace engine;

namespace {

// Records, every frame, whether the game would have seen the pointer.
struct GameTouch : Component {
  int downsSeen = 0, upsSeen = 0;
  void Update() override {
    if (Input::pointerConsumed()) return;
    downsSeen += Input::GetMouseButtonDown(0);
    upsSeen += Input::GetMouseButtonUp(0);
  }
};

struct UITest : ::testing::Test {
  Harness h;
  GameObject* canvas = nullptr;
  GameTouch* game = nullptr;
  void SetUp() override {
    // Screen size is shared static state and one test doubles it, so it is set again before each
    // test.
    Screen::SetSize(480, 800);  // canvas units are pixels
    h.Build([&] {
      canvas = GameObject::Create("Canvas");
      canvas->AddComponent<Canvas>();
      game = GameObject::Create("Game")->AddComponent<GameTouch>();
    });
  }

  // The position is an offset from the anchor point, so anchor {1, 1} with {-30, -20} centres the
  // element at 450,780. Without a parent the element goes straight under the canvas.
  GameObject* Element(const char* name, Vector2 anchor, Vector2 size, Vector2 pos, Transform* parent = nullptr) {
    GameObject* go = nullptr;
    h.Build([&] {
      go = GameObject::Create(name, parent ? parent : &canvas->transform());
      go->AddComponent<RectTransform>()->SetAnchor(anchor, size);
      go->transform().localPosition = {pos.x, pos.y, 0};
      go->AddComponent<UIImage>();
    });
    return go;
  }
  UIButton* Button(const char* name, Vector2 pos, int* clicks) {
    GameObject* go = Element(name, {0.5f, 0.5f}, {100, 50}, pos);
    auto* b = go->AddComponent<UIButton>();
    // The listener keeps the raw pointer, so the counter must outlive any click the button can
    // still get.
    b->AddListener([clicks] { ++*clicks; });
    return b;
  }
};

void ExpectRect(Rect r, Vector2 min, Vector2 max) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f);
  EXPECT_NEAR(r.min.y, min.y, 1e-3f);
  EXPECT_NEAR(r.max.x, max.x, 1e-3f);
  EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

TEST_F(UITest, PlacesElementsByAnchorsPivotAndScale) {
  auto* topRight = Element("tr", {1, 1}, {40, 20}, {-30, -20});
  ExpectRect(topRight->GetComponent<RectTransform>()->canvasRect(), {430, 770}, {470, 790});

  auto* panel = Element("panel", {0.5f, 0.5f}, {200, 100}, {0, 0});
  panel->transform().localScale = {2, 2, 1};
  auto* child = Element("child", {0, 0}, {20, 10}, {10, 5}, &panel->transform());
  // Child's pivot point is 10,5 from the panel's bottom-left corner, in the panel's doubled units.
  ExpectRect(child->GetComponent<RectTransform>()->canvasRect(), {40 + 20 - 20, 300 + 10 - 10}, {40 + 20 + 20, 300 + 10 + 10});

  auto* stretched = Element("full", {0, 0}, {0, 0}, {0, 0});
  // The arguments are the insets from left, bottom, right and top: the right edge is 480 - 30 =
  // 450 and the top edge 800 - 40 = 760.
  stretched->GetComponent<RectTransform>()->Stretch(10, 20, 30, 40);
  ExpectRect(stretched->GetComponent<RectTransform>()->canvasRect(), {10, 20}, {450, 760});

  Screen::SetSize(960, 1600);  // twice the reference: screen rects double
  ExpectRect(topRight->GetComponent<RectTransform>()->screenRect(), {860, 1540}, {940, 1580});
}

TEST_F(UITest, PressOnButtonIsConsumedUntilReleaseAndClicks) {
  int clicks = 0;
  UIButton* b = Button("b", {0, 0}, &clicks);
  h.PointerDown({240, 400});
  h.RunFrames(1);
  EXPECT_TRUE(Input::pointerConsumed());
  EXPECT_TRUE(b->pressed());
  EXPECT_NEAR(b->transform().localScale.x, 0.95f, 1e-5f);
  h.RunFrames(3);
  EXPECT_TRUE(Input::pointerConsumed());  // held: still the UI's
  h.PointerUp({240, 400});
  h.RunFrames(1);
  EXPECT_TRUE(Input::pointerConsumed());  // the release belongs to the press
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b->pressed());
  EXPECT_EQ(b->transform().localScale.x, 1);
  EXPECT_EQ(game->downsSeen, 0);
  EXPECT_EQ(game->upsSeen, 0);
  // The pointer is free again only in the frame after the release; freeing it sooner would let the
  // game count an up without its down.
  h.RunFrames(1);
  EXPECT_FALSE(Input::pointerConsumed());
}

TEST_F(UITest, PressesThatTheUiDoesNotTakeReachTheGame) {
  int clicks = 0;
  UIButton* b = Button("b", {0, 0}, &clicks);
  struct Case {
    const char* what;
    std::function<void()> arrange;
    Vector2 at;
  };
  const Case cases[] = {
      {"outside the button", [] {}, {20, 20}},
      {"on a button that is not interactable", [b] { b->SetInteractable(false); }, {240, 400}},
      {"on an inactive button", [b] { b->gameObject()->SetActive(false); }, {240, 400}},
      {"on a disabled button", [b] { b->SetEnabled(false); }, {240, 400}},
  };
  for (const Case& c : cases) {
    // The cases share one button and each switches off one thing, so all three switches are
    // restored before arrange() runs. Otherwise a later case could pass because of an earlier one.
    b->SetInteractable(true);
    b->SetEnabled(true);
    b->gameObject()->SetActive(true);
    c.arrange();
    game->downsSeen = 0;
    h.Tap(c.at);
    EXPECT_EQ(game->downsSeen, 1) << c.what;
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(UITest, ReleaseAwayFromTheButtonDoesNotClick) {
  int clicks = 0;
  Button("b", {0, 0}, &clicks);
  h.PointerDown({240, 400});
  h.RunFrames(1);
  // The pointer leaves while still held. The press stays with the UI, so the release at 20,20
  // neither clicks nor reaches the game.
  h.PointerMove({20, 20});
  h.RunFrames(1);
  h.PointerUp({20, 20});
  h.RunFrames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(game->upsSeen, 0);  // still the UI's press
}

TEST_F(UITest, TopMostElementTakesThePress) {
  int under = 0, over = 0;
  Button("under", {0, 0}, &under);
  Button("over", {20, 0}, &over);  // later sibling draws on top
  // Buttons are 100 wide: "under" spans x 190 to 290 and "over" 210 to 310. So 250 lies on both,
  // and 195 on the lower one alone.
  h.Tap({250, 400});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  h.Tap({195, 400});  // only the lower one is there
  EXPECT_EQ(under, 1);
  // A blocking background above both takes presses without clicking anything.
  auto* bg = Element("popupBackground", {0.5f, 0.5f}, {480, 800}, {0, 0});
  bg->GetComponent<UIImage>()->blocksPointer = true;
  h.Tap({250, 400});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(game->downsSeen, 0);
  // Texts are not targets: a label over a button lets the press through to the button.
  h.Build([&] { bg->SetActive(false); });
  // This label is an image with raycastTarget off. It spans 90 to 390 by 250 to 550 and is the
  // newest sibling, so the ray at 250,400 has to pass through it to find "over".
  auto* label = Element("label", {0.5f, 0.5f}, {300, 300}, {0, 0});
  label->GetComponent<UIImage>()->raycastTarget = false;
  EXPECT_EQ(UISystem::Raycast({250, 400})->gameObject()->name, "over");
}

TEST_F(UITest, TouchPressIsConsumedAndClicks) {
  int clicks = 0;
  Button("b", {0, 0}, &clicks);
  Input::Queue({InputEvent::Kind::TouchDown, {240, 400}, 7});
  h.RunFrames(1);
  EXPECT_TRUE(Input::pointerConsumed());
  Input::Queue({InputEvent::Kind::TouchUp, {240, 400}, 7});
  h.RunFrames(1);
  EXPECT_EQ(clicks, 1);
  // A cancelled touch never clicks.
  Input::Queue({InputEvent::Kind::TouchDown, {240, 400}, 8});
  h.RunFrames(1);
  Input::Queue({InputEvent::Kind::TouchCancel, {240, 400}, 8});
  h.RunFrames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, HandlerMayDestroyItsButton) {
  int clicks = 0;
  UIButton* b = Button("b", {0, 0}, &clicks);
  // The button goes away while its own click is being handled, so b must not be used after the
  // tap; the test looks it up by name instead.
  b->AddListener([b] { Destroy(b->gameObject()); });
  h.Tap({240, 400});
  h.RunFrames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(GameObject::Find("b"), nullptr);
  // The first tap belonged to the button and was not counted, so the single down comes from this
  // one, on the now empty spot.
  h.Tap({240, 400});
  EXPECT_EQ(game->downsSeen, 1);
}

TEST(UIImageTest, FillAmountIsClamped) {
  UIImage img;
  // NAN needs its own case because comparisons with it are false, so a clamp made of plain
  // comparisons would let it through.
  const float cases[][2] = {{0.25f, 0.25f}, {-1, 0}, {2, 1}, {NAN, 0}};
  for (auto& c : cases) {
    img.SetFillAmount(c[0]);
    EXPECT_EQ(img.fillAmount(), c[1]);
  }
}

}  // namespace
