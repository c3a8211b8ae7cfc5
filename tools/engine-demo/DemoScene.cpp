/*
 * Builds the whole scene in one call and leaves two components to run it. A press of the button
 * calls Dropper::Drop, which makes a falling body, plays the sound, moves and fires the shared
 * spark emitter and rewrites the counter text. Spinner sets the timer's fill from the clock.
 * BuildScene links these parts by raw pointers, and the drop count is read from outside through
 * droppedCount.
 */
#include "DemoScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/anim/AnimationSet.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

using namespace engine;

namespace demo {
namespace {

// Kept outside Dropper, so main can still print it after Engine::Reset. It counts drops and does
// not go down when a bubble is destroyed.
int g_dropped = 0;

// The first and last keys are equal, so the loop closes without a jump; halfway through, the
// bubble is wider and flatter.
constexpr const char* kBreathe = R"({
  "default": "Breathe",
  "clips": { "Breathe": { "loop": true, "length": 1.6, "tracks": [
    { "path": "", "property": "scale", "keys": [ {"t": 0, "v": [1, 1]}, {"t": 0.8, "v": [1.12, 0.92]}, {"t": 1.6, "v": [1, 1]} ] } ] } }
})";

// Drop (% 6) and the loop in BuildScene both count on six entries; change them along with the
// list.
const char* kColours[] = {"art/bubble_blue", "art/bubble_red", "art/bubble_yellow", "art/bubble_green", "art/bubble_purple", "art/bubble_pink"};

// A floor of plain colour, made from SVG text so the demo needs no extra art.
SpritePtr FloorSprite() {
  return Sprite::FromSvg("demo/floor", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="10">
    <rect width="100" height="10" rx="3" fill="#3a4a6a"/></svg>)");
}

// Spins a radial fill, so the timer shows the radial mode.
struct Spinner : Component {
  // Must be set before the first Update, which uses it without a null check.
  UIImage* image = nullptr;
  // The fractional part of time / 3 climbs from 0 towards 1 and starts over: at 7.5 it is 2.5 - 2
  // = 0.5.
  void Update() override { image->SetFillAmount(Time::time() / 3.0f - static_cast<int>(Time::time() / 3.0f)); }
};

// source, sparks and counter may stay null; Drop then leaves out that effect.
struct Dropper : Component {
  AudioSource* source = nullptr;
  AudioClipPtr tap;
  ParticleEmitter* sparks = nullptr;
  UIText* counter = nullptr;

  void Drop() {
    // Counting comes first, so the first bubble takes index 1, art/bubble_red, and the sixth wraps
    // to index 0.
    ++g_dropped;
    auto* b = GameObject::Create("Falling");
    b->transform().localPosition = {Random::Range(-2.0f, 2.0f), 4.2f, 0};
    b->AddComponent<SpriteRenderer>(Sprite::Load(kColours[g_dropped % 6]))->size = {0.9f, 0.9f};
    auto* rb = b->AddComponent<Rigidbody2D>();
    rb->SetAngularDrag(0.5f);
    rb->SetAngularVelocity(Random::Range(-90.0f, 90.0f));
    b->AddComponent<CircleCollider2D>(0.45f);
    if (source) source->PlayOneShot(tap);
    if (sparks) {
      // One emitter serves all drops, so it is moved to the new bubble before it emits.
      sparks->transform().localPosition = b->transform().localPosition;
      sparks->Emit(24);
    }
    if (counter) counter->text = "Dropped: " + std::to_string(g_dropped);
    Destroy(b, 8);
  }
};

}  // namespace

int droppedCount() { return g_dropped; }

void BuildScene() {
  World::Get().BeginConstruction();
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->backgroundColor = {0.12f, 0.2f, 0.34f, 1};

  auto breathe = AnimationSet::Parse("demo/breathe", kBreathe);
  for (int i = 0; i < 6; ++i) {
    auto* b = GameObject::Create(std::string("Bubble") + std::to_string(i));
    // Six bubbles 0.84 apart run from -2.1 to 2.1, centred on x = 0.
    b->transform().localPosition = {-2.1f + i * 0.84f, 2.6f, 0};
    b->AddComponent<SpriteRenderer>(Sprite::Load(kColours[i]))->size = {0.8f, 0.8f};
    auto* a = b->AddComponent<Animator>(breathe);
    // Speeds from 0.8 to 1.3 let the bubbles drift out of step although they share one animation
    // set.
    a->speed = 0.8f + 0.1f * i;
  }

  auto* title = GameObject::Create("Title")->AddComponent<TextMesh>("Engine demo");
  title->fontSize = 0.6f;
  title->bold = true;
  title->transform().localPosition = {0, 3.7f, 0};
  auto* scripts = GameObject::Create("Scripts")->AddComponent<TextMesh>("Пузыри · Φυσαλίδες · Bubbles");
  scripts->fontSize = 0.32f;
  scripts->color = {1, 0.9f, 0.6f, 1};
  scripts->transform().localPosition = {0, 1.7f, 0};

  auto* floor = GameObject::Create("Floor");
  floor->transform().localPosition = {0, -3.2f, 0};
  auto* floorSprite = floor->AddComponent<SpriteRenderer>(FloorSprite());
  floorSprite->size = {5.2f, 0.3f};
  // Collider and sprite take the same size, so bodies land where the floor is drawn; change both
  // together.
  floor->AddComponent<BoxCollider2D>(Vector2{5.2f, 0.3f});
  auto* tilted = GameObject::Create("Ramp");
  tilted->transform().localPosition = {-1.2f, -0.6f, 0};
  tilted->transform().localEulerAngles = {0, 0, -15};
  tilted->AddComponent<SpriteRenderer>(FloorSprite())->size = {2.2f, 0.2f};
  tilted->AddComponent<BoxCollider2D>(Vector2{2.2f, 0.2f});

  auto* sparksObj = GameObject::Create("Sparks");
  auto* sparks = sparksObj->AddComponent<ParticleEmitter>();
  sparks->sprite = Sprite::Load("art/particle_spark");
  sparks->playOnAwake = false;
  // With a rate of 0 and playOnAwake off, the sparks come from the Emit call in Drop.
  sparks->rateOverTime = 0;
  sparks->startSize = 0.25f;
  sparks->endSize = 0.05f;
  sparks->startSpeedMin = 1;
  sparks->startSpeedMax = 3;
  sparks->gravity = {0, -3};
  sparks->startColor = {1, 0.95f, 0.5f, 1};
  sparks->endColor = {1, 0.6f, 0.2f, 0};
  sparks->sortingOrder = 5;

  auto* canvasObj = GameObject::Create("Canvas");
  canvasObj->AddComponent<Canvas>();
  auto* dropper = canvasObj->AddComponent<Dropper>();
  dropper->source = canvasObj->AddComponent<AudioSource>();
  dropper->tap = AudioClip::Load("audio/button_tap");
  dropper->sparks = sparks;

  auto* button = GameObject::Create("DropButton", &canvasObj->transform());
  button->AddComponent<RectTransform>()->SetAnchor({0.5f, 0}, {260, 76});
  // ButtonPoint in the demo's main.cpp repeats this 70 and the centred anchor; if the button moves
  // alone, --click-at misses it.
  button->transform().localPosition = {0, 70, 0};
  button->AddComponent<UIImage>(Sprite::Load("art/btn_wide_orange"));
  auto* ui = button->AddComponent<UIButton>();
  ui->AddListener([dropper] { dropper->Drop(); });
  auto* label = GameObject::Create("Label", &button->transform());
  label->AddComponent<RectTransform>()->Stretch(0, 6, 0, 0);
  auto* labelText = label->AddComponent<UIText>("Drop a bubble");
  labelText->fontSize = 26;
  labelText->bold = true;

  auto* counter = GameObject::Create("Counter", &canvasObj->transform());
  counter->AddComponent<RectTransform>()->SetAnchor({0, 1}, {220, 40});
  counter->transform().localPosition = {125, -30, 0};
  auto* counterText = counter->AddComponent<UIText>("Dropped: 0");
  counterText->fontSize = 22;
  counterText->alignment = TextAnchor::MiddleLeft;
  // Set this late because the text did not exist yet when the Dropper was added.
  dropper->counter = counterText;

  auto* timer = GameObject::Create("Timer", &canvasObj->transform());
  timer->AddComponent<RectTransform>()->SetAnchor({1, 1}, {64, 64});
  timer->transform().localPosition = {-50, -40, 0};
  auto* timerImage = timer->AddComponent<UIImage>(Sprite::Load("art/coin"));
  timerImage->type = UIImage::Type::Filled;
  timerImage->fillMethod = FillMethod::Radial360;
  timerImage->fillOrigin = 2;
  timer->AddComponent<Spinner>()->image = timerImage;

  World::Get().EndConstruction();
}

}  // namespace demo
