#include "content/TutorialUi.h"

#include "board/BubblePrefabManager.h"
#include "content/SceneWidgets.h"
#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "play/GameSceneController.h"
#include "play/GameplayController.h"
#include "play/tutorial/TutorialController.h"

using engine::GameObject;

namespace content {
namespace {

constexpr int kOrder = 40;  // above the board, the thrower and the guide
const engine::Color kInk{0.22f, 0.16f, 0.36f, 1};

// The pictures a tutorial entry may name, and their art.
constexpr const char* kPictures[] = {"tut_match3", "tut_swap", "tut_bounce", "tut_lantern"};

// The arrow's tip (48, 4 of its 96 x 128 art) is the point it shows.
engine::Prefab ArrowTemplate() {
  engine::Prefab p;
  p.name = "TutorialArrow";
  p.build = [](GameObject& root) {
    auto* r = root.AddComponent<engine::SpriteRenderer>();
    r->SetSprite("art/tutorial_arrow");
    r->size = {0.45f, 0.6f};
    r->pivot = {0.5f, 0.97f};
    r->sortingOrder = kOrder + 2;
    root.AddComponent<engine::AnimationPlayer>("anim/hud");
  };
  return p;
}

}  // namespace

void BuildTutorials(GameplayController* gc, GameSceneController* scene, BubblePrefabManager* catalogue) {
  GameObject* host = GameObject::Create("TutorialController");
  host->transform().localPosition = {0, 0, -3};
  // The first child is the presenter, pointing up at the picture panel from below; right of the
  // middle it stays clear of the arrows the lessons place (walls, lanterns, the swap).
  engine::SpriteRenderer* paw = ui::Sprite("Presenter", host, "art/tutorial_hand", {0.9f, 0.9f}, {1.0f, -1.85f, -3},
                                           kOrder + 3);
  paw->transform().localEulerAngles = {0, 0, 20};
  auto* tut = host->AddComponent<TutorialController>();
  tut->_gamePlayController = gc;
  tut->booster = gc->booster;
  if (scene) tut->PauseButton = scene->PauseButton;

  // The text bubble and the first arrow share a holder; further arrows are added after them.
  GameObject* help = GameObject::Create("TutorialHelp");
  help->transform().localPosition = {0, 0, -3};
  engine::SpriteRenderer* bubble = ui::Sprite("TextBubble", help, "art/tutorial_bubble", {4.6f, 1.8f}, {0, 0, -3}, kOrder);
  engine::TextMesh* text = ui::WorldText("Text", bubble->gameObject(), "", 0.23f, {0, 0.17f, -3.1f}, kOrder + 1);
  text->color = kInk;
  text->bold = true;
  text->box = {4.0f, 1.0f};  // the bubble's body, inside its rim and below its shine
  bubble->gameObject()->SetActive(false);
  tut->helpContent = bubble->gameObject();
  tut->txt = text;
  tut->arrowTemplate = ArrowTemplate();
  GameObject* arrow = engine::Instantiate(tut->arrowTemplate, &help->transform());
  arrow->SetActive(false);
  tut->arrow = arrow;

  // The picture panel.
  GameObject* canvas = GameObject::Create("Tutorials");
  canvas->AddComponent<engine::Canvas>()->sortingOrder = 8;
  const float s = 380.0f / 640;  // panel art to canvas units
  engine::UIImage* panel = ui::Image("TutorialPanel", canvas, "art/tutorial_panel", {0.5f, 0.5f}, {380, 380}, {0, 60});
  panel->gameObject()->AddComponent<engine::AnimationPlayer>("anim/hud");
  tut->tutorialSprite = ui::Image("Picture", panel->gameObject(), "", {0.5f, 0.5f}, {320 * s, 240 * s}, {0, 70 * s});
  engine::UIText* caption =
      ui::Text("Text", panel->gameObject(), "", 20, {0.5f, 0.5f}, {500 * s, 150 * s}, {0, -160 * s}, kInk);
  caption->wrap = true;
  tut->tutorialText = caption;
  tut->tutorialTitle = widgets::Title(panel->gameObject(), "", 640);
  panel->gameObject()->SetActive(false);
  tut->tutorial = panel->gameObject();

  if (catalogue) catalogue->TutorialList.assign(std::begin(kPictures), std::end(kPictures));
  for (const char* picture : kPictures) tut->TutorialIcon.push_back(std::string("art/") + picture);
}

}  // namespace content
