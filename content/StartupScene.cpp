// The start-up scene (the opening picture) and the transition scene (the loading picture).
#include "content/SceneWidgets.h"
#include "content/Scenes.h"
#include "content/SoundManager.h"
#include "content/UiBuild.h"
#include "services/audio/AudioClipManager.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "scenes/LoadingController.h"
#include "play/LoadingSceneController.h"
#include "services/Localisation.h"

namespace content {

namespace w = widgets;

void BuildStartupScene() {
  if (!AudioClipManager::instance) CreateSoundManager();
  w::MainCamera(5, {0.99f, 0.85f, 0.55f, 1})->AddComponent<LoadingController>();
  engine::GameObject* canvas = w::Canvas("OpeningCanvas", 0);
  w::FullScreenImage("OpeningPicture", canvas, "art/opening_picture");
}

void BuildTransitionScene() {
  engine::GameObject* cam = w::MainCamera(5, {0.36f, 0.62f, 0.9f, 1});
  auto* controller = cam->AddComponent<LoadingSceneController>();
  engine::GameObject* canvas = w::Canvas("LoadingCanvas", 0);
  w::FullScreenImage("LoadingPicture", canvas, "art/loading_picture");
  // The bar slot of the picture: x 160-560, y 1120-1160 of 720 x 1280, drawn full.
  engine::UIImage* bar = ui::Image("LoadBar", canvas, "art/loadbar_fill", {0.5f, 1 - 1140.0f / 1280},
                                   {400.0f * 480 / 720, 40.0f * 480 / 720});
  bar->type = engine::UIImage::Type::Filled;
  bar->SetFillAmount(1);
  // Under the bar: above it the text ran into the picture's row of bubbles.
  ui::Text("Loading", canvas, Localisation::GetString("Loading..."), 26, {0.5f, 0.05f}, {300, 40});
  controller->loadingCanvas = canvas;
}

}  // namespace content
