// Buttons reached with keys and a pad: the focus moves between what a pointer could press now.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFocus.h"
#include "engine/ui/UIImage.h"

using namespace engine;

namespace {

// Stands for a level that aims with the arrows: it claims the keys every frame.
struct Aiming : Component {
  bool claim = true;
  void Update() override {
    if (claim) UIFocus::ClaimKeysForGame();
  }
};

struct UIFocusTest : ::testing::Test {
  Harness h;
  GameObject* canvas = nullptr;
  void SetUp() override {
    Screen::SetSize(480, 800);
    h.Build([&] {
      canvas = GameObject::Create("Canvas");
      canvas->AddComponent<Canvas>();
    });
  }
  GameObject* Panel(const char* name, Vector2 size, bool blocks) {
    GameObject* go = nullptr;
    h.Build([&] {
      go = GameObject::Create(name, &canvas->transform());
      go->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, size);
      go->AddComponent<UIImage>()->blocksPointer = blocks;
    });
    return go;
  }
  UIButton* Button(const char* name, Vector2 pos, int* clicks, GameObject* parent = nullptr) {
    UIButton* b = nullptr;
    h.Build([&] {
      GameObject* go = GameObject::Create(name, parent ? &parent->transform() : &canvas->transform());
      go->AddComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, {100, 50});
      go->transform().localPosition = {pos.x, pos.y, 0};
      go->AddComponent<UIImage>();
      b = go->AddComponent<UIButton>();
      b->AddListener([clicks] { ++*clicks; });
    });
    return b;
  }
  void Key(KeyCode k) {
    Input::InjectKey(k, true);
    h.RunFrames(1);
    Input::InjectKey(k, false);
    h.RunFrames(1);
  }
  void Pad(PadButton b) {
    Input::InjectPad(b, true);
    h.RunFrames(1);
    Input::InjectPad(b, false);
    h.RunFrames(1);
  }
  std::string Focused() const { return UIFocus::focused() ? UIFocus::focused()->gameObject()->name : "<none>"; }
};

TEST_F(UIFocusTest, ArrowsTabAndEnterWalkAndPressTheButtons) {
  int a = 0, b = 0, c = 0;
  Button("A", {-120, 100}, &a);
  Button("B", {120, 100}, &b);
  Button("C", {0, -100}, &c);
  Rect ring;
  EXPECT_FALSE(UIFocus::RingRect(ring)) << "no ring before a key is used";

  Key(KeyCode::Right);  // the first key shows the ring on the first button in reading order
  EXPECT_EQ(Focused(), "A");
  EXPECT_TRUE(UIFocus::RingRect(ring));
  struct Step {
    KeyCode key;
    const char* focus;
  };
  for (Step s : {Step{KeyCode::Right, "B"}, {KeyCode::Down, "C"}, {KeyCode::Down, "C"}, {KeyCode::Tab, "A"},
                 {KeyCode::Tab, "B"}, {KeyCode::Up, "B"}, {KeyCode::Left, "A"}}) {
    Key(s.key);
    EXPECT_EQ(Focused(), s.focus);
  }
  Input::InjectKey(KeyCode::Shift, true);
  Key(KeyCode::Tab);  // Shift+Tab walks back, wrapping
  Input::InjectKey(KeyCode::Shift, false);
  EXPECT_EQ(Focused(), "C");
  EXPECT_EQ(a + b + c, 0) << "moving the focus presses nothing";
  Key(KeyCode::Return);
  Key(KeyCode::Space);
  Pad(PadButton::A);
  EXPECT_EQ(c, 3);

  // A press with the pointer hides the ring until the next key.
  h.PointerDown({5, 5});
  h.RunFrames(1);
  h.PointerUp({5, 5});
  h.RunFrames(1);
  EXPECT_FALSE(UIFocus::RingRect(ring));
}

TEST_F(UIFocusTest, APopupKeepsTheFocusAndGivesItBackWhenItCloses) {
  int under = 0, ok = 0;
  Button("Under", {0, -300}, &under);
  Key(KeyCode::Down);
  ASSERT_EQ(Focused(), "Under");
  GameObject* popup = Panel("Popup", {480, 800}, true);
  Button("OK", {0, 0}, &ok, popup);
  h.RunFrames(1);
  EXPECT_EQ(Focused(), "OK") << "the covered button is out of reach: the focus moves into the popup";
  for (KeyCode k : {KeyCode::Down, KeyCode::Left, KeyCode::Tab}) {
    Key(k);
    EXPECT_EQ(Focused(), "OK");
  }
  Key(KeyCode::Return);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(under, 0);
  h.Build([&] { popup->SetActive(false); });
  h.RunFrames(1);
  EXPECT_EQ(Focused(), "Under");
}

TEST_F(UIFocusTest, AnAimingSceneKeepsTheArrowsUntilDownHandsThemToTheButtons) {
  int top = 0, left = 0, right = 0;
  Button("Pause", {0, 350}, &top);
  Button("BoosterL", {-100, -350}, &left);
  Button("BoosterR", {60, -350}, &right);
  Aiming* aim = nullptr;
  h.Build([&] { aim = GameObject::Create("Level")->AddComponent<Aiming>(); });
  h.RunFrames(1);
  Rect ring;
  for (KeyCode k : {KeyCode::Left, KeyCode::Right, KeyCode::Tab, KeyCode::Return}) Key(k);
  EXPECT_FALSE(UIFocus::navigating());
  EXPECT_FALSE(UIFocus::RingRect(ring)) << "aiming keys are the level's";
  EXPECT_EQ(top + left + right, 0);

  Pad(PadButton::DpadDown);  // the bottom row, nearest the middle
  EXPECT_TRUE(UIFocus::navigating());
  EXPECT_EQ(Focused(), "BoosterR");
  EXPECT_TRUE(UIFocus::RingRect(ring));
  Key(KeyCode::Left);
  EXPECT_EQ(Focused(), "BoosterL");
  Key(KeyCode::Up);
  EXPECT_EQ(Focused(), "Pause");
  Key(KeyCode::Up);  // past the top row: aiming again
  EXPECT_FALSE(UIFocus::navigating());
  EXPECT_FALSE(UIFocus::RingRect(ring));

  // A pause lets the keys go; the level's next claim aims again.
  Key(KeyCode::Down);
  ASSERT_TRUE(UIFocus::navigating());
  aim->claim = false;
  h.RunFrames(2);
  aim->claim = true;
  h.RunFrames(2);
  EXPECT_FALSE(UIFocus::navigating());
}

TEST_F(UIFocusTest, AHeldArrowWalksOnAfterAPauseButAnAimingSceneKeepsItsHeldKeys) {
  int clicks = 0;
  for (int i = 0; i < 5; ++i) Button(std::string(1, static_cast<char>('A' + i)).c_str(), {-200.0f + 100 * i, 0}, &clicks);
  Input::InjectKey(KeyCode::Right, true);
  h.RunFrames(15);  // under the pause: the first press only shows the ring
  EXPECT_EQ(Focused(), "A");
  h.RunFrames(45);  // a second in all: repeats run to the end of the row and stop there
  EXPECT_EQ(Focused(), "E");
  Input::InjectKey(KeyCode::Right, false);
  h.RunFrames(1);
  Key(KeyCode::Left);  // a tap is one step, whatever the last hold left of the timer
  EXPECT_EQ(Focused(), "D");
  Input::InjectKey(KeyCode::Left, true);
  Input::InjectKey(KeyCode::Right, true);
  h.RunFrames(60);  // two arrows at once: neither repeats
  Input::InjectKey(KeyCode::Left, false);
  Input::InjectKey(KeyCode::Right, false);
  h.RunFrames(1);
  EXPECT_EQ(Focused(), "C") << "the Left press of that frame steps once";

  Aiming* aim = nullptr;
  h.Build([&] { aim = GameObject::Create("Level")->AddComponent<Aiming>(); });
  h.RunFrames(2);
  ASSERT_FALSE(UIFocus::navigating());
  Input::InjectKey(KeyCode::Left, true);
  h.RunFrames(60);
  Input::InjectKey(KeyCode::Left, false);
  h.RunFrames(1);
  EXPECT_FALSE(UIFocus::navigating()) << "a held aiming key never reaches the buttons";
  EXPECT_EQ(clicks, 0);
}

}  // namespace
