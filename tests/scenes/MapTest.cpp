// The level-select map: buttons, stars and locks, the marker and its walk, the window of pieces,
// scrolling with inertia, the play dialog and its boosters, and the back key.
#include <algorithm>
#include <set>

#include "SceneFixture.h"
#include "bubble/MovingQueue.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIText.h"
#include "scenes/BoosterItem.h"
#include "scenes/BranchPairSetup.h"
#include "scenes/CartController.h"
#include "scenes/ParallaxScrolling.h"

namespace {

using scenetest::Game;

// Looked up at each call instead of being kept, since every test starts the scene anew.
LevelSelectMap* Map() { return LevelSelectMap::instance; }

// Opens the map and waits until its pieces are laid out.
bool OpenMap(Game& g) {
  g.Start("LevelSelect");
  // Both flags are needed, as the buttons and the marker are read right afterwards. The result is
  // false when the wait runs out, so callers wrap it in ASSERT_TRUE.
  return g.harness.RunUntil([] { return LevelSelectController::FinishedSetup && Map()->FinishedPositioning; }, 120);
}

TEST(Map, AFreshInstallationOpensOnLevelOneWithOnlyItOpenAndWritesNoDefaults) {
  Game g;
  // Checked before the map opens: touch input is on, and -1 means that no level has been visited.
  EXPECT_TRUE(LevelSelectController::NeedUpdateTouchInput);
  EXPECT_EQ(LevelSelectController::LastVisit, -1);
  ASSERT_TRUE(OpenMap(g));
  LevelSelectMap* map = Map();
  int open = 0;
  map->branches->ForEachButton([&](SelectLevel* b) { open += b->interactable(); });
  EXPECT_EQ(open, 1);
  EXPECT_TRUE(map->branches->GetButton(1)->interactable());
  EXPECT_EQ(LevelSelectController::CurrentID, 1);
  EXPECT_FLOAT_EQ(map->CameraY(), map->minCam);
  engine::Vector3 marker = map->SquirrelIcon->transform().position();
  engine::Vector3 button = map->branches->GetButton(1)->transform().position();
  // The marker stands one unit above the button of the current level, not on it.
  EXPECT_NEAR(marker.y, button.y + 1, 1e-4);
  g.harness.RunFrames(2);
  // 300 levels with three stars each make 900.
  EXPECT_EQ(map->StarCounterDisplay->text, "0/900");
  // Asking whether a level is open must not store an answer. ASSERT ends the test at the first key
  // found instead of reporting up to 300 of them.
  for (int n = 1; n <= 300; ++n) ASSERT_FALSE(Utilities::PlayerPrefs::HasKey(PrefKeys::LevelUnlocked(n))) << n;
}

TEST(Map, TheStarCounterCountsEveryStoredStarOnceWhereverTheMapIsScrolled) {
  Game g;
  g.WinLevels(100, 2);  // 200 stars, most on pieces outside the window
  ASSERT_TRUE(OpenMap(g));
  g.harness.RunFrames(2);
  EXPECT_EQ(Map()->StarCounterDisplay->text, "200/900");
  // Scroll far down and back: the window reloads, the count stays.
  for (float y : {10.0f, 300.0f}) {
    // Moving the camera and choosing the pieces are separate calls here. The two seconds that
    // follow leave time for the reload behind the clouds.
    Map()->SetCameraY(y);
    Map()->LoadMap(false);
    g.harness.RunSeconds(2);
  }
  EXPECT_EQ(Map()->StarCounterDisplay->text, "200/900");
}

TEST(Map, OpenLevelsShowTheirNumberAndStarsAndLockedOnesNothing) {
  Game g;
  // Gives all three kinds of button: levels 1 to 3 won with three stars, level 4 open but not yet
  // won, level 5 locked.
  g.WinLevels(3, 3);
  ASSERT_TRUE(OpenMap(g));
  BranchPairSetup* branches = Map()->branches.get();
  SelectLevel* won = branches->GetButton(2);
  EXPECT_TRUE(won->interactable());
  EXPECT_TRUE(won->MapName->gameObject()->activeSelf());
  EXPECT_EQ(won->MapName->text, "2");
  // starOn is indexed by the number of stars, so 3 is the full picture and 0 the one for an open
  // level without a win.
  EXPECT_EQ(won->StarContainer->sprite, won->starOn[3]);
  SelectLevel* next = branches->GetButton(4);
  EXPECT_TRUE(next->interactable());
  EXPECT_EQ(next->StarContainer->sprite, next->starOn[0]);
  SelectLevel* locked = branches->GetButton(5);
  EXPECT_FALSE(locked->interactable());
  // On a locked button the objects for number and stars are switched off, not just left blank.
  EXPECT_FALSE(locked->MapName->gameObject()->activeSelf());
  EXPECT_FALSE(locked->StarContainer->gameObject()->activeSelf());
  EXPECT_EQ(LevelSelectController::CurrentID, 4);  // the highest open level
}

TEST(Map, TappingAnOpenLevelShowsItsPlayDialogAndALockedOneDoesNothing) {
  Game g;
  g.WinLevels(3, 2);
  engine::PlatformPrefs::SetInt("coin", 77);
  ASSERT_TRUE(OpenMap(g));
  // With three levels won, level 4 is the highest open one, so 5 is the first locked.
  g.TapLevel(5);
  g.harness.RunSeconds(0.5f);
  EXPECT_FALSE(Map()->ConfirmPlayMenu->activeSelf());
  g.TapLevel(2);
  g.harness.RunSeconds(0.5f);
  ASSERT_TRUE(Map()->ConfirmPlayMenu->activeSelf());
  EXPECT_EQ(Map()->LevelText->text, "Level 2");
  // The level was won with two stars, so the first two of the three pictures show and the third
  // does not.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Map()->HighestStars[k]->activeSelf(), k < 2) << k;
  EXPECT_EQ(Map()->PlayDialogRemailCoinText->text, "77");
  // The tap is recorded twice: in the stored preferences and in the static LastVisit.
  EXPECT_EQ(Utilities::PlayerPrefs::GetInt("LastVisitedLevel"), 2);
  EXPECT_EQ(LevelSelectController::LastVisit, 2);
  // The map ignores touches while the dialog is up; the flag must come back once it closes, or the
  // map could no longer be scrolled or tapped.
  EXPECT_FALSE(LevelSelectController::NeedUpdateTouchInput);
  // The back key closes the dialog; a second one goes home.
  g.harness.PressKey(engine::KeyCode::Escape);
  g.harness.RunSeconds(0.6f);
  EXPECT_FALSE(Map()->ConfirmPlayMenu->activeSelf());
  EXPECT_TRUE(LevelSelectController::NeedUpdateTouchInput);
  g.harness.PressKey(engine::KeyCode::Escape);
  EXPECT_TRUE(g.RunUntilScene("HomeScene", 3));
}

TEST(Map, ThePlayDialogQueuesAtMostTheLastLevel) {
  // Works on static state alone, so no scene is opened. The request is only queued: 301 is cut to
  // 300, and the flag tells the map to open the dialog.
  LevelSelectController::ShowPlayDialog(301);
  EXPECT_EQ(LevelSelectController::QueuedLevel, 300);
  EXPECT_TRUE(LevelSelectController::needShowPlayDialog);
  // Without this the queued request would stay in the static state and could open a dialog in a
  // later test's map.
  LevelSelectController::ResetClassState();
}

TEST(Map, TheTwoSuggestedBoostersDifferAndAreAmongTheFirstFour) {
  Game g;
  ASSERT_TRUE(OpenMap(g));
  // Forty rounds, because a single pair would say little about whether the two always differ and
  // stay within 0 to 3.
  for (int i = 0; i < 40; ++i) {
    Map()->ShowBoosterItem();
    int a = Map()->Item1->item, b = Map()->Item2->item;
    EXPECT_NE(a, b);
    EXPECT_GE(std::min(a, b), 0);
    EXPECT_LE(std::max(a, b), 3);
  }
}

TEST(Map, BuyingASuggestedBoosterConfirmsOnlyAPurchaseThatWentThrough) {
  struct Case {
    int coins;
    bool bought;
  };
  // The price is 20: 19 coins are one short and must stay untouched, while 120 leave 100 and one
  // rainbow bubble.
  for (Case c : {Case{19, false}, Case{120, true}}) {
    Game g;
    engine::PlatformPrefs::SetInt("coin", c.coins);
    engine::PlatformPrefs::SetInt("rainbow", 0);
    ASSERT_TRUE(OpenMap(g));
    LevelSelectController::ShowPlayDialog(1);
    g.harness.RunFrames(2);
    // Set after the dialog has opened and just before buying, so the item and its price are known
    // whatever was suggested.
    Map()->Item1->item = 0;  // a rainbow bubble, 20 coins
    Map()->Item1_ShowBuyBoosterPopup();
    g.harness.RunSeconds(0.7f);
    EXPECT_EQ(engine::PlatformPrefs::GetInt("coin"), c.bought ? c.coins - 20 : c.coins);
    EXPECT_EQ(engine::PlatformPrefs::GetInt("rainbow"), c.bought ? 1 : 0);
    // Exactly one of the two popups may show: the confirmation after a purchase, the other when
    // the coins fall short.
    EXPECT_EQ(Map()->shop->BoosterConfirmPopup->activeSelf(), c.bought) << c.coins;
    EXPECT_EQ(Map()->shop->NotEnoughPopup->activeSelf(), !c.bought) << c.coins;
    // The back key closes the store's popup first, then the play dialog, then leaves.
    g.harness.PressKey(engine::KeyCode::Escape);
    g.harness.RunSeconds(1.2f);
    EXPECT_FALSE(Map()->shop->IsShown()) << c.coins;
    EXPECT_EQ(g.scene(), "LevelSelect");
  }
}

TEST(Map, ADragScrollsAndALongOneGlidesOnSlowingByFivePercentAFrame) {
  Game g;  // at the bottom of the map, whose window is never reloaded
  ASSERT_TRUE(OpenMap(g));
  LevelSelectMap* map = Map();
  // Long, the finger moving down the screen: the camera goes up and glides on up.
  float start = map->CameraY();
  g.harness.PointerDown({270, 700});
  // Each pointer event gets a frame of its own, so the map sees press, move and release one after
  // another.
  g.harness.RunFrames(1);
  g.harness.PointerMove({270, 400});
  g.harness.RunFrames(1);
  g.harness.PointerUp({270, 400});
  g.harness.RunFrames(1);
  // The camera moves by the drag's share of 960 pixels times 10 units: 300 / 960 * 10 = 3.125. On
  // the frame of the release no glide has been added yet.
  EXPECT_NEAR(map->CameraY(), start + 300.0f / 960 * 10, 1e-3);
  EXPECT_NEAR(map->velocity, 0.2f, 1e-5);
  g.harness.RunFrames(1);
  // The speed shrinks before it is applied: the first gliding frame moves the camera by 0.2 * 0.95
  // = 0.19, not by 0.2, and ends 3.315 above the start.
  EXPECT_NEAR(map->velocity, 0.2f * 0.95f, 1e-5);
  EXPECT_NEAR(map->CameraY(), start + 300.0f / 960 * 10 + 0.2f * 0.95f, 1e-3);
  g.harness.RunFrames(300);
  // Compared exactly: shrinking alone would leave about 0.00000004 after 300 frames, so the glide
  // has to be cut to zero at some point.
  EXPECT_EQ(map->velocity, 0);
  // Short: a tenth of a unit, no glide.
  start = map->CameraY();
  // The finger now goes the other way, which lowers the camera by 10 / 960 * 10, about 0.104. The
  // first drag and its glide left it far enough above minCam for that.
  g.harness.PointerDown({270, 300});
  g.harness.RunFrames(1);
  g.harness.PointerMove({270, 310});
  g.harness.RunFrames(1);
  g.harness.PointerUp({270, 310});
  g.harness.RunFrames(2);
  EXPECT_NEAR(map->CameraY(), start - 10.0f / 960 * 10, 1e-3);
  EXPECT_EQ(map->velocity, 0);
}

TEST(Map, ScrollingMovesTheWindowOfPiecesBehindTheCloudsAndStopsAtTheEnds) {
  Game g;
  // 299 wins open level 300, so the map starts at its top end.
  g.WinLevels(299, 1);
  ASSERT_TRUE(OpenMap(g));  // the highest level, at the top end
  BranchPairSetup* branches = Map()->branches.get();
  EXPECT_EQ(branches->minMap, 37);
  EXPECT_EQ(branches->maxMap, 42);
  EXPECT_FALSE(branches->needReload);
  // The last piece's seventh slot has no level.
  int shown = 0;
  // At seven slots a piece, 294 levels fill 42 pieces, so higher IDs lie on the last one. Levels
  // 295 to 300 make six; a button for 301 would make it seven.
  branches->ForEachButton([&](SelectLevel* b) { shown += b->ID > 294; });
  EXPECT_EQ(shown, 6);
  // Scrolling down by pieces reloads behind the cloud cover.
  Map()->SetCameraY(Map()->CameraY() - 60);
  Map()->LoadMap(false);
  // A few frames in, the reload is under way: the cover is up and FinishedSetup is false, so code
  // that waits for the buttons must wait again.
  g.harness.RunFrames(3);
  EXPECT_TRUE(branches->CloudWaitLoading->activeSelf());
  EXPECT_FALSE(LevelSelectController::FinishedSetup);
  g.harness.RunSeconds(1.6f);
  EXPECT_FALSE(branches->CloudWaitLoading->activeSelf());
  EXPECT_TRUE(LevelSelectController::FinishedSetup);
  EXPECT_LT(branches->maxMap, 42);
  // At the bottom the window stays at pieces 1-6 and is not reloaded again.
  Map()->SetCameraY(Map()->minCam);
  Map()->LoadMap(false);
  g.harness.RunSeconds(1.6f);
  EXPECT_EQ(branches->minMap, 1);
  EXPECT_EQ(branches->maxMap, 6);
  // A repeated call with the right window already loaded must not raise the cover again.
  Map()->LoadMap(false);
  g.harness.RunFrames(2);
  EXPECT_FALSE(branches->CloudWaitLoading->activeSelf());
}

// The cloud over the top of the map closes it off above the last level; it must not hide one.
TEST(Map, TheLastLevelsStandInViewBelowTheTopCloud) {
  Game g;
  g.WinLevels(299, 1);
  ASSERT_TRUE(OpenMap(g));
  LevelSelectMap* map = Map();
  map->SetCameraY(map->maxCam);
  // Starts far above any sprite, so the lowest edge among the cloud's children wins.
  float cloudBottom = 1e9f;
  for (engine::Transform* child : map->branches->CloudTop->transform().children())
    if (auto* r = child->gameObject()->GetComponent<engine::SpriteRenderer>())
      cloudBottom = std::min(cloudBottom, child->position().y - r->worldSize().y * r->pivot.y);
  engine::Camera* cam = map->camera();
  // orthographicSize is half the height of the view, hence the distance from its centre to its
  // top.
  float viewTop = cam->transform().position().y + cam->orthographicSize;
  for (int level = 295; level <= 300; ++level) {
    SelectLevel* b = map->branches->GetButton(level);
    float top = b->transform().position().y + b->radius * b->transform().lossyScale().y;
    EXPECT_LT(top, cloudBottom) << "level " << level << " is under the top cloud";
    EXPECT_LT(top, viewTop) << "level " << level << " is above the highest view";
  }
  // The marker stands on level 300, the highest open one, below the top bar.
  ASSERT_EQ(LevelSelectController::CurrentID, 300);
  auto* marker = map->SquirrelIcon->GetComponent<engine::SpriteRenderer>();
  // The part above the position is the rest of the height, 1 - pivot.y.
  float markerTop = map->SquirrelIcon->transform().position().y + marker->worldSize().y * (1 - marker->pivot.y);
  engine::Rect bar = engine::GameObject::Find("TopBar")->GetComponent<engine::RectTransform>()->screenRect();
  // The bar is measured in screen pixels and the marker in world units, so the bar's lower edge is
  // converted. The result depends on where the camera is, which must still be maxCam.
  float barBottom = cam->ScreenToWorld({bar.center().x, bar.min.y, 0}).y;
  EXPECT_LT(markerTop, barBottom);
}

TEST(Map, AfterAWinThatOpensLevelEightTheMarkerWalksThereAndThenThePlayDialogOpens) {
  Game g;
  g.WinLevels(7, 2);
  // Static state carries the win into the scene, so all of it is set before the map starts: the
  // level to walk to, the request for the walk, and the dialog to open after it.
  LevelSelectController::NewUnlockedLevel = 8;
  LevelSelectController::needUpdateMoveSquirrelIcon = true;
  LevelSelectController::LastVisit = 8;  // the next-level button
  LevelSelectController::ShowPlayDialog(8);
  g.Start("LevelSelect");
  g.harness.RunFrames(2);
  LevelSelectMap* map = Map();
  engine::Vector3 from = map->branches->GetButton(7)->transform().position() + LevelSelectMap::ICON_OFFSET;
  engine::Vector3 to = map->branches->GetButton(8)->transform().position() + LevelSelectMap::ICON_OFFSET;
  EXPECT_FALSE(map->FinishedMoveSquirrelIcon);
  // The wider tolerance allows for the two frames already walked; on arrival 0.05 is enough.
  EXPECT_LT(engine::Vector3::Distance(map->SquirrelIcon->transform().position(), from), 0.2f);
  EXPECT_FALSE(map->Shine->activeSelf()) << "the highlight shows before the marker has arrived";
  g.harness.RunSeconds(0.5f);
  // The dialog is already queued but held back while the marker is still walking. After 1.2
  // seconds in all, marker, dialog and highlight are in place.
  EXPECT_FALSE(map->ConfirmPlayMenu->activeSelf());
  g.harness.RunSeconds(0.7f);
  EXPECT_LT(engine::Vector3::Distance(map->SquirrelIcon->transform().position(), to), 0.05f);
  EXPECT_TRUE(map->ConfirmPlayMenu->activeSelf());
  EXPECT_EQ(map->LevelText->text, "Level 8");
  EXPECT_TRUE(map->Shine->activeSelf());
  EXPECT_LT(engine::Vector3::Distance(map->Shine->transform().position(),
                                      map->branches->GetButton(8)->transform().position()), 0.05f);
  // Back to -1 once the walk is done, so the new level is no longer pending.
  EXPECT_EQ(LevelSelectController::NewUnlockedLevel, -1);
  EXPECT_EQ(LevelSelectController::CurrentID, 8);
}

TEST(Map, DriftingDecorationWrapsAroundBetweenItsBounds) {
  struct Case {
    bool vertical;
    engine::Vector2 velocity;
    engine::Vector3 from, to;  // one frame
  };
  // A frame lasts a sixtieth of a second, so speed 60 moves one unit and speed 30 half a unit.
  // From 329.5 the step reaches 330.5, past the bound of 330, and the object lands exactly on
  // -330; the extra half unit is dropped.
  for (Case c : {Case{true, {60, 0}, {329.5f, 7, 0}, {-330, 7, 0}}, Case{true, {-60, 0}, {-329.5f, 7, 0}, {330, 7, 0}},
                 Case{true, {30, 30}, {0, 7, 0}, {0.5f, 7.5f, 0}}, Case{false, {0, 60}, {7, 99.5f, 0}, {7, -100, 0}},
                 Case{false, {0, -60}, {7, -99.5f, 0}, {7, 100, 0}}}) {
    engine::GameObject* obj = engine::GameObject::Create("Bird");
    auto* drift = obj->AddComponent<ParallaxScrolling>();
    drift->Velocity = c.velocity;
    // The names run against the axes: with VerticalParallax set, x wraps within VerticalLimit;
    // without it, y wraps within HorizontalLimit.
    drift->VerticalLimit = {-330, 330};
    drift->HorizontalLimit = {-100, 100};
    drift->VerticalParallax = c.vertical;
    obj->transform().localPosition = c.from;
    // Called directly, so exactly one step is taken.
    drift->Update();
    engine::Vector3 at = obj->transform().localPosition;
    EXPECT_NEAR(at.x, c.to.x, 1e-4) << c.from.x << "," << c.from.y;
    EXPECT_NEAR(at.y, c.to.y, 1e-4) << c.from.x << "," << c.from.y;
    engine::Destroy(obj);
  }
}

TEST(Map, PlayStartsTheQueuedLevelInPuzzleModeThroughTheTransition) {
  Game g;
  g.WinLevels(4, 1);
  ASSERT_TRUE(OpenMap(g));
  // A mode left over from an endless run, which Play has to replace.
  GlobalData::gameMode = GlobalData::ENDLESS_MODE;
  // Levels up to 5 are open, so arriving in 3 shows that the queued level is played and not the
  // highest open one.
  LevelSelectController::ShowPlayDialog(3);
  g.harness.RunFrames(2);
  ASSERT_TRUE(g.Press("PlayButton"));
  EXPECT_TRUE(g.RunUntilScene("TransitionScene", 60));
  EXPECT_TRUE(g.RunUntilScene("GameScene", 10));
  EXPECT_EQ(GlobalData::GetCurrentLevel(), 3);
  EXPECT_EQ(GlobalData::gameMode, GlobalData::PUZZLE_MODE);
}

}  // namespace
