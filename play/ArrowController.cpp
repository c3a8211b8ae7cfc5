/*
 * Draws the aiming guide by probing the board. The dots hang under a container turned to the aim,
 * so a change of angle moves their world positions, and UpdateArrow walks them outward, asking
 * CheckDirection what lies at each. The first hit is recorded in stopped, needExtend and bounceY,
 * which hide the dots beyond it and decide where the second leg goes. For a bumper the leg comes
 * from a simulated throw instead. CreateDots has to run first, and SetAngle before UpdateArrow, or
 * the old aim is tested.
 */
#include "play/ArrowController.h"

#include <cmath>

#include "board/BubbleBoard.h"
#include "bubble/Bubble.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "play/GameplayController.h"
#include "rules/BubbleIds.h"
#include "rules/Flight.h"
#include "rules/GlobalData.h"

using engine::Vector3;

namespace {

// x is local to the parent, so the dot turns with it. Without a usable prefab a bare object is
// made, and a missing renderer is added, so the callers can store the result without a null check.
engine::SpriteRenderer* MakeDot(const engine::Prefab& prefab, engine::Transform* parent, float x) {
  engine::GameObject* dot = prefab.valid() ? engine::Instantiate(prefab, parent) : engine::GameObject::Create("Dot", parent);
  dot->transform().localPosition = {x, 0, 0};
  auto* r = dot->GetComponent<engine::SpriteRenderer>();
  return r ? r : dot->AddComponent<engine::SpriteRenderer>();
}

}  // namespace

void ArrowController::Awake() {
  if (!gameplayController) gameplayController = GameplayController::Instance;
}

void ArrowController::SetAngle(float angle) {
  if (partsContainer) partsContainer->transform().localEulerAngles = {0, 0, angle};
}

// Without a container the guide counts as pointing straight up.
float ArrowController::Angle() const { return partsContainer ? partsContainer->transform().localEulerAngles.z : 90; }

// Gives an index into colorPack. PURPLE and PINK are tested first and keep their dots whatever the
// effect; ids 0 to 3 stand for themselves only while effectID is 0 or less. With effectID 1 they
// give 4, the white dot, as does any other id.
int ArrowController::ColorIndex(int id, int effectID) {
  if (id == BubbleIds::PURPLE) return 6;
  if (id == BubbleIds::PINK) return 5;
  if (id >= 0 && id <= 3 && effectID <= 0) return id;
  return 4;
}

void ArrowController::CreateDots() {
  // Overwrites the editor value on each call. With LimitLevel 5, level 4 gets a leg of 2 dots and
  // level 5 one of 20.
  lengthExtend = GlobalData::GetCurrentLevel() < LimitLevel ? 2 : 20;
  for (auto* d : ArrowParts) engine::Destroy(d->gameObject());
  for (auto* d : extenderParts) engine::Destroy(d->gameObject());
  ArrowParts.clear();
  extenderParts.clear();
  if (!partsContainer || !extender) return;
  // Starting at 2 leaves a gap at the launch point: the first dot sits at 0.2 * 2 + 0.2 = 0.6.
  // With lengthNormal 40 this makes 38 dots, the last at 8.0.
  for (int i = 2; i < lengthNormal; ++i)
    ArrowParts.push_back(MakeDot(DotObject, &partsContainer->transform(), 0.2f * i + 0.2f));
  for (int j = 0; j < lengthExtend; ++j) extenderParts.push_back(MakeDot(DotObject, &extender->transform(), 0.2f * j));
  // Forgets the last colour, or UpdateDotColor could take 0 for unchanged and leave the new dots
  // without their sprite.
  currentID = -1;
  UpdateDotColor(0, 0);
}

// Tests one world point and records a hit in the members that UpdateArrow reads afterwards.
// Bubbles are tested before walls. An ordinary bubble sets stopped but leaves needExtend alone, so
// the line ends there with no second leg.
CheckPos ArrowController::CheckDirection(Vector3 pos, float angle) {
  CheckPos r;
  float half = Bubble::BUBBLE_RADIUS / 2;
  GameplayController* gc = gameplayController.get();
  BubbleBoard* board = gc ? gc->_bubbleBoard.get() : nullptr;
  Bubble* met = board ? board->MeetAnyBubble(pos, false, nullptr) : nullptr;
  if (!met) {
    // Above the top wall the side walls are not tested, so the dot stays shown and the line goes
    // on.
    if (pos.y > GameplayController::TopWall) return r;
    if (pos.x < GameplayController::LeftWall + half) {
      r.check = false;
      stopped = true;
      needExtend = -1;
      bounceY = pos.y;
    } else if (pos.x > GameplayController::RightWall - half) {
      r.check = false;
      stopped = true;
      needExtend = 1;
      bounceY = pos.y;
    }
    return r;
  }
  r.check = false;
  stopped = true;
  if (met->IsABounce()) {
    // Only this case fills in a position; UpdateArrow recognises a bumper by its being non-zero.
    needExtend = 2;
    r.position = pos;
    r.angle = angle;
  }
  return r;
}

// Resets the hit state, runs the main dots through CheckDirection, then places and tests the
// second leg. powerUp lets that leg show more than its first few dots.
void ArrowController::UpdateArrow(bool powerUp) {
  needExtend = 0;
  bounceY = 0;
  stopped = false;
  for (size_t i = 0; i < ArrowParts.size(); ++i) {
    engine::SpriteRenderer* dot = ArrowParts[i];
    if (stopped) {
      dot->SetEnabled(false);
      continue;
    }
    CheckPos r = CheckDirection(dot->transform().position(), 0);
    dot->SetEnabled(r.check);
    if (r.position != Vector3::zero()) {
      dot->SetEnabled(false);
      // Hides the dot before the bumper as well, so the line ends a little short of it.
      if (i >= 1) ArrowParts[i - 1]->SetEnabled(false);
    }
    // Even dots are tested but not drawn: hits are looked for every 0.2 units while the visible
    // dots are 0.4 apart.
    if (i % 2 == 0) dot->SetEnabled(false);
  }

  if (!extender) return;
  if (needExtend == 0) {
    extender->SetActive(false);
    punchPosition = Vector3::zero();
    return;
  }

  // Place the leg first so its dots are tested where they will be drawn.
  float R = Bubble::BUBBLE_RADIUS;
  engine::Transform& leg = extender->transform();
  float theta = Angle();
  Vector3 here = leg.position();
  if (needExtend == -1 || needExtend == 1) {
    // Half a radius inside the wall, the same margin at which CheckDirection reported the hit.
    float x = needExtend == -1 ? GameplayController::LeftWall + R / 2 : GameplayController::RightWall - R / 2;
    leg.SetPosition({x, bounceY, here.z});
    // Mirrors the aim about the vertical: a throw at 60 degrees comes off the wall at 120.
    leg.SetEulerAngles({0, 0, 180 - theta});
  } else {
    // The rebound leg starts where the throw leaves the bumper, in the direction the bumper gives
    // it: the flight is followed through the board's own rule, so guide and throw agree.
    Vector3 leave;
    float angle = 0;
    if (!FollowThroughBumper(leave, angle)) {
      extender->SetActive(false);
      punchPosition = Vector3::zero();
      return;
    }
    leg.SetPosition({leave.x, leave.y, here.z});
    leg.SetEulerAngles({0, 0, angle});
    punchPosition = leave;
    anglee = angle;
  }
  extender->SetActive(true);

  GameplayController* gc = gameplayController.get();
  BubbleBoard* board = gc ? gc->_bubbleBoard.get() : nullptr;
  bool blocked = false;
  for (size_t j = 0; j < extenderParts.size(); ++j) {
    engine::SpriteRenderer* dot = extenderParts[j];
    if (blocked) {
      dot->SetEnabled(false);
      continue;
    }
    bool show = true;
    // The first dot is exempt: at a wall it lies exactly on the margin, which the strict
    // comparison below would refuse.
    if (j > 0) {
      Vector3 p = dot->transform().position();
      Bubble* met = board ? board->MeetAnyBubble(p, false, nullptr) : nullptr;
      // A bumper does not end the leg; any other bubble hides this dot and all after it.
      if (!met || met->IsABounce()) {
        show = p.x > GameplayController::LeftWall + R / 2 && p.x < GameplayController::RightWall - R / 2;
      } else {
        show = false;
        blocked = true;
      }
    }
    // Odd dots are hidden as on the main line. Without powerUp only dots 0, 2 and 4 can show.
    if (j % 2 == 1 || (j > 4 && !powerUp)) show = false;
    dot->SetEnabled(show);
  }
  // The point is kept for a bumper only; a wall rebound must not leave an earlier one behind.
  if (needExtend != 2) punchPosition = Vector3::zero();
}

bool ArrowController::FollowThroughBumper(Vector3& leave, float& angle) const {
  GameplayController* gc = gameplayController.get();
  BubbleBoard* board = gc ? gc->_bubbleBoard.get() : nullptr;
  if (!board || !gc->LoadedPosition) return false;
  float R = Bubble::BUBBLE_RADIUS;
  float top = board->transform().position().y;
  Vector3 p = gc->LoadedPosition->transform().position();
  engine::Vector2 v = gc->GetVelocity(Angle());
  bool turned = false;
  Vector3 turnedAt;
  // As the flight goes: the board tests one velocity ahead, then the bubble moves 1.2 of it.
  for (int step = 0; step < 200; ++step) {
    if (p.y > top) return turned && Leave(turnedAt, v, leave, angle);
    // More than a radius below the lowest bubble the meeting test is skipped.
    Bubble* met = p.y < board->lowestBubblePos - R ? nullptr
                                                     : board->MeetAnyBubble({p.x + v.x, p.y + v.y, 0}, false, nullptr);
    if (met && met->IsABounce()) {
      BubbleBoard::BumperTurn turn = board->BumperDeflection(met, v, turned, p);
      if (turn.intoCell) return false;  // the wall-corner rule puts it straight into a cell
      // A later bumper overwrites velocity and point, so after several turns in a row the last one
      // counts. The first step that meets no bumper ends the search.
      v = turn.velocity;
      turned = true;
      turnedAt = p;
    } else if (turned) {
      return Leave(turnedAt, v, leave, angle);
    } else if (met) {
      return false;  // another bubble before any bumper
    }
    p = Flight::Advance(p, v);
    if (Flight::WallPassed(p.x, GameplayController::LeftWall, GameplayController::RightWall, R) != Flight::NO_WALL)
      return turned && Leave(turnedAt, v, leave, angle);  // a wall first: the wall's own leg shows it
  }
  // After 200 steps without a result no leg is drawn.
  return false;
}

// Returns true every time, so that callers can write "turned && Leave(...)" and leave the outputs
// untouched when no bumper turned the throw. A velocity of (1, 1) gives 45 degrees.
bool ArrowController::Leave(Vector3 p, engine::Vector2 v, Vector3& leave, float& angle) {
  leave = p;
  angle = std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg;
  return true;
}

// Reloads the sprite only when needed: without an effect, an id equal to the stored index is
// skipped. A non-zero effectID goes through each time.
void ArrowController::UpdateDotColor(int id, int effectID) {
  if (effectID == 0 && id == currentID) return;
  int index = ColorIndex(id, effectID);
  currentID = index;
  engine::SpritePtr sprite = engine::Sprite::Load(colorPack[static_cast<size_t>(index)]);
  for (auto* d : ArrowParts) d->sprite = sprite;
  for (auto* d : extenderParts) d->sprite = sprite;
}

void ArrowController::SetHighlightVisible(bool visible) {
  if (partsContainer) partsContainer->SetActive(visible);
}

void ArrowController::SetArrowScalingDelay() { StartSequence(ArrowScalingDelay()); }

// Starts the dots' animation one after another, nearest first. The wait applies even to a dot
// without a player, so 38 main dots take about 3.8 seconds before the leg's turn comes.
engine::Sequence ArrowController::ArrowScalingDelay() {
  for (auto* d : ArrowParts) {
    if (auto* anim = d->gameObject()->GetComponent<engine::AnimationPlayer>()) anim->Play("ArrowScaling");
    co_await engine::Wait(0.1f);
  }
  for (auto* d : extenderParts) {
    if (auto* anim = d->gameObject()->GetComponent<engine::AnimationPlayer>()) anim->Play("ArrowScaling");
    co_await engine::Wait(0.1f);
  }
}
