// The game program: opens the window and runs the frame loop until the window closes.
// Until the game's scenes exist it shows a placeholder title screen.
#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

namespace {

void BuildPlaceholderScene() {
  using namespace engine;
  World::Get().BeginConstruction();
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->backgroundColor = {0.16f, 0.36f, 0.62f, 1};
  auto* title = GameObject::Create("Title")->AddComponent<TextMesh>("Bubble Shooter");
  title->fontSize = 0.7f;
  title->bold = true;
  title->transform().localPosition = {0, 1, 0};
  auto* sub = GameObject::Create("Subtitle")->AddComponent<TextMesh>("Loading...");
  sub->fontSize = 0.35f;
  sub->color = {1, 1, 1, 0.8f};
  sub->transform().localPosition = {0, -0.2f, 0};
  World::Get().EndConstruction();
}

}  // namespace

int main() {
  engine::Debug::Log("Bubble shooter starting");
  std::string error;
  if (!engine::Platform::Open("Bubble Shooter", 540, 960, &error)) {
    std::fprintf(stderr, "bubble: %s\n", error.c_str());
    return 1;
  }
  BuildPlaceholderScene();
  engine::Platform::Run();
  engine::Engine::Reset();
  engine::Platform::Close();
  return 0;
}
