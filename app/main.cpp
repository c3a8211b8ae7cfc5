// The game program. Until the window back end exists it runs the start-up headless and exits.
#include "engine/Engine.h"
#include "engine/Log.h"

int main() {
  engine::Debug::Log("Bubble shooter starting");
  for (int i = 0; i < 60; ++i) engine::Engine::Tick();
  return 0;
}
