// The blast a popping bubble plays for its lantern powers: sounds, effects and the waits between
// them, by its power bits. The cells a blast takes were chosen when the bubble landed.
#include "board/BubbleBoard.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleAnim.h"
#include "bubble/BubbleDisplay.h"
#include "bubble/Effect.h"
#include "engine/GameObject.h"
#include "board/IGameplayController.h"
#include "services/audio/AudioClipManager.h"

using engine::Transform;
using engine::Vector3;

namespace {

// Effects run on the effect player, so that a bubble deactivated after its blast never cuts a
// sweep still crossing the board.
template <class... Params, class... Args>
void RunEffect(engine::Sequence (Effect::*op)(Params...), Args... args) {
  // Starts the effect without waiting for it, so the pace of a blast comes from the waits in
  // PowerBlast. Without an effect player the effect is skipped, while sounds and waits go on.
  if (Effect* fx = Effect::instance) fx->StartSequence((fx->*op)(args...));
}

void Hide(engine::Ref<engine::GameObject>& part) {
  if (part) part->SetActive(false);
}

}  // namespace

void Bubble::ActiveSunEffect() {
  // If a sun was loaded this removes only its rim and the bubble stays visible; otherwise sunPart
  // is still the whole display.
  Hide(sunPart);
  if (Effect* fx = Effect::instance) fx->ActiveEarth(_positionX, _positionY, transform().parent());
}

void Bubble::ActiveSunFireEffect() {
  Hide(sunPart);
  if (Effect* fx = Effect::instance) fx->ActiveEarthFire(_positionX, _positionY, transform().parent());
}

Vector3 Bubble::WideVinePosition() const {
  // Three rows below the bubble, across the middle of the board: the seven-row band the area takes.
  Vector3 P = transform().position();
  float x = -0.2f;
  if (IGameplayController* gc = IGameplayController::Instance; gc && gc->_bubbleBoard) {
    BubbleBoard* board = gc->_bubbleBoard.get();
    Vector3 origin = board->transform().position();
    // IndexToPosition is relative to the board, so the origin is added to the midpoint of columns
    // 0 and 11. The -0.2 above serves only when there is no board.
    x = origin.x + (board->IndexToPosition(0, _positionY).x + board->IndexToPosition(11, _positionY).x) / 2;
  }
  // With the default radius of 0.43 a row is 0.37 high, so the centre lies 1.11 below the bubble.
  return {x, P.y - 3 * (BUBBLE_RADIUS - 0.06f), -3};
}

// The case is the sum of the power bits: 13 is sun 8 + vine 4 + fire 1. Each case hides the
// display, then starts its effects one after another with waits between them. A wait that ends a
// case only keeps the sequence running while the last effect plays.
engine::Sequence Bubble::PowerBlast() {
  // The bubble may be destroyed during a wait. Every step that follows a wait and uses its members
  // or T must therefore test self first.
  engine::Ref<Bubble> self(this);
  // Cell and position are copied at the start, so later waves still use the place where the blast
  // began, even if the bubble's own fields change meanwhile.
  const int c = _positionX, r = _positionY;
  const Vector3 P = transform().position();
  Transform* parent = transform().parent();
  Transform* T = m_transform;
  Effect* fx = Effect::instance;
  auto vine = [fx](Vector3 at, int type) {
    if (fx) fx->BreakLeafBubble(at, type);
  };

  switch (effectID) {
    case 1:  // Fire
      Sound(&AudioClipManager::Fire);
      Hide(ShowingPart);
      RunEffect(&Effect::ActiveFire, c, r, parent);
      break;
    case 2:  // Water
      HideAllPart();
      Sound(&AudioClipManager::Water);
      // Two sweeps leave the bubble in opposite directions. For c = 5 they are given 5 to 12 and 4
      // to 0, so the bubble's own column belongs to the first one only.
      RunEffect(&Effect::ActiveWaterCombineEffect, T, c, 12, r, r, 0);
      RunEffect(&Effect::ActiveWaterCombineEffect, T, c - 1, 0, r, r, 0);
      break;
    case 3:  // Fire + Water
      Hide(ShowingPart);
      Sound(&AudioClipManager::Fire);
      Sound(&AudioClipManager::Water);
      RunEffect(&Effect::ActiveFire, c, r, parent);
      co_await engine::Wait(0.6f);
      if (!self) co_return;
      // Together with fire the water takes three rows instead of one: r = 6 gives rows 5 to 7.
      RunEffect(&Effect::ActiveWaterCombineEffect, T, c, 12, r - 1, r + 1, 1);
      RunEffect(&Effect::ActiveWaterCombineEffect, T, c - 1, 0, r - 1, r + 1, 1);
      break;
    case 4:  // Vine
      Hide(vinePart);
      Sound(&AudioClipManager::Vine);
      vine(P, 0);
      break;
    case 5:  // Fire + Vine
      Sound(&AudioClipManager::Fire);
      Hide(ShowingPart);
      RunEffect(&Effect::ActiveFire, c, r, parent);
      co_await engine::Wait(0.6f);
      if (!self) co_return;
      Sound(&AudioClipManager::Vine);
      // The second argument picks the vine variant: 3 after fire, 1 after water, 2 for the wide
      // band, and 0 for vine alone or with sun.
      vine(P, 3);
      break;
    case 6:  // Water + Vine
      Hide(ShowingPart);
      Sound(&AudioClipManager::Water);
      RunEffect(&Effect::ActiveWaterCombineEffect, T, c, 12, r - 1, r + 1, 0);
      RunEffect(&Effect::ActiveWaterCombineEffect, T, c - 1, 0, r - 1, r + 1, 0);
      co_await engine::Wait(1.0f);
      if (!self) co_return;
      Sound(&AudioClipManager::Vine);
      vine(P, 1);
      break;
    case 7:  // Fire + Water + Vine
      HideAllPart();
      Sound(&AudioClipManager::Vine);
      // Three powers take a band of seven rows, r = 8 giving 5 to 11, so the vine is centred on
      // the board instead of on the bubble. Vine, water and fire start at 0, 1.5 and 3 seconds,
      // and the sequence ends at 4.5.
      vine(WideVinePosition(), 2);
      co_await onePointFive;
      if (!self) co_return;
      Sound(&AudioClipManager::Water);
      RunEffect(&Effect::ActiveWaterCombineEffect, T, 12, 0, r - 3, r + 3, 0);
      co_await onePointFive;
      if (!self) co_return;
      Sound(&AudioClipManager::Fire);
      RunEffect(&Effect::ActiveFireCombineEffect, T, 0, 12, r - 3, r + 3);
      co_await onePointFive;
      break;
    case 8:  // Sun
      Sound(&AudioClipManager::Sun);
      // Called directly, since ActiveEarth is not started as a sequence here; the call also hides
      // the sun part.
      ActiveSunEffect();
      co_await zeroPointTwo;
      break;
    case 9:  // Fire + Sun
      Sound(&AudioClipManager::Fire);
      // Fire and sun have parts of their own, but the water and vine references still mean
      // ShowingPart, so this hides the whole bubble.
      HideAllPart();
      RunEffect(&Effect::ActiveFire, c, r, parent);
      co_await engine::Wait(0.7f);
      if (!self) co_return;
      Sound(&AudioClipManager::Sun);
      ActiveSunFireEffect();
      co_await engine::Wait(0.7f);
      break;
    case 10:  // Water + Sun
      HideAllPart();
      Sound(&AudioClipManager::Sun);
      ActiveSunEffect();
      co_await onePointTwo;
      if (!self) co_return;
      Sound(&AudioClipManager::Water);
      RunEffect(&Effect::ActiveWaterCombineEffect, T, c, 12, r, r + 1, 0);
      RunEffect(&Effect::ActiveWaterCombineEffect, T, c - 1, 0, r, r + 1, 0);
      co_await oneSecond;
      break;
    case 11:  // Fire + Water + Sun
      HideAllPart();
      Sound(&AudioClipManager::Sun);
      // Sun, water and fire start at 0, 1.8 and 3.3 seconds, and the sequence ends at 5.6.
      RunEffect(&Effect::ActiveEarthRun, c, r, parent);
      co_await onePointEight;
      if (!self) co_return;
      Sound(&AudioClipManager::Water);
      RunEffect(&Effect::ActiveWaterCombineEffect, T, 12, 0, r - 3, r + 3, 0);
      co_await onePointFive;
      if (!self) co_return;
      Sound(&AudioClipManager::Fire);
      RunEffect(&Effect::ActiveFireCombineEffect, T, 0, 12, r - 3, r + 3);
      co_await twoPointThree;
      break;
    case 12:  // Vine + Sun
      // Only the vine rim goes here and the sun rim in the next call, so the coloured bubble
      // itself stays visible.
      Hide(vinePart);
      Sound(&AudioClipManager::Sun);
      ActiveSunEffect();
      co_await zeroPointEight;
      if (!self) co_return;
      Sound(&AudioClipManager::Vine);
      vine(P, 0);
      break;
    case 13:  // Fire + Vine + Sun
      Hide(ShowingPart);
      Sound(&AudioClipManager::Sun);
      RunEffect(&Effect::ActiveEarthRun, c, r, parent);
      co_await onePointEight;
      if (!self) co_return;
      Sound(&AudioClipManager::Vine);
      // The vine uses the same centred place as in case 7, to match the rows r - 3 to r + 3 that
      // the fire sweeps next.
      vine(WideVinePosition(), 2);
      co_await onePointFive;
      if (!self) co_return;
      Sound(&AudioClipManager::Fire);
      RunEffect(&Effect::ActiveFireCombineEffect, T, 0, 12, r - 3, r + 3);
      co_await onePointEight;
      break;
    case 14:  // Water + Vine + Sun
      Hide(ShowingPart);
      Sound(&AudioClipManager::Sun);
      RunEffect(&Effect::ActiveEarthRun, c, r, parent);
      co_await onePointEight;
      if (!self) co_return;
      Sound(&AudioClipManager::Vine);
      vine(WideVinePosition(), 2);
      co_await onePointFive;
      if (!self) co_return;
      Sound(&AudioClipManager::Water);
      RunEffect(&Effect::ActiveWaterCombineEffect, T, 11, 0, r - 3, r + 3, 0);
      co_await onePointFive;
      break;
    case 15:  // all four: the dragon
      Hide(ShowingPart);
      Sound(&AudioClipManager::Dragon1);
      if (fx) fx->BurstDragon(P);
      co_await engine::Wait(0.3f);
      if (!self) co_return;
      // The effect player is looked up again after each wait, because it may have gone in the
      // meantime.
      if ((fx = Effect::instance)) fx->CreateCrystal();
      co_await zeroPointTwo;
      if (!self) co_return;
      if ((fx = Effect::instance)) fx->EnableBird();
      co_await zeroPointSix;
      if (!self) co_return;
      if ((fx = Effect::instance)) fx->DisableBird();
      Sound(&AudioClipManager::Dragon2);
      // Fire and water start at the middle columns and run outwards, 5 to 0 and 6 to 12, whatever
      // column the bubble is in. They cover nine rows, from r - 4 to r + 4, and start 1.1 seconds
      // into the blast.
      RunEffect(&Effect::ActiveFireCombineEffect, T, 5, 0, r - 4, r + 4);
      RunEffect(&Effect::ActiveWaterCombineEffect, T, 6, 12, r - 4, r + 4, 0);
      co_await zeroPointFive;
      if (!self) co_return;
      Sound(&AudioClipManager::Dragon2);
      co_await zeroPointFive;
      break;
    case 16:  // rainbow: bursts like an ordinary bubble
      if (rainbowPart) rainbowPart->SetActive(false);
      // The bubble's own renderer may be off under the rainbow, and the burst would then not be
      // seen.
      if (s_transform) BubbleDisplay::SetRendererEnabled(s_transform->gameObject(), true);
      BubbleAnim::Play(ShowingPart.get(), "Burst");
      break;
    // A bubble without powers has effectID 0 and finishes here at once.
    default: break;
  }
}
