#pragma once
// Builds the frame from the scene (sprites, world texts, particles, then the UI canvases) and hands
// it to the active Renderer. The render phase of the frame loop calls DrawFrame when a renderer is set.
#include "engine/render/Renderer.h"

namespace engine {

class Graphics {
 public:
  // The renderer the frame loop draws into; null draws nothing (plain logic tests).
  static void SetActiveRenderer(Renderer* r);
  static Renderer* activeRenderer();
  // Draws the current scene into r now. Screen size follows r's size.
  static void DrawFrame(Renderer& r);
  // The platform loop skips drawing of ticks it runs to catch up.
  static void SetDrawEnabled(bool enabled);
  static void EnsureInstalled();
  static int frameDraws();  // sprites and texts handed to the renderer in the last frame
};

}  // namespace engine
