#pragma once
// Headless driving of the engine for tests and tools: fresh world, N frames at the fixed step,
// injected pointer and key input, captured log lines.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Input.h"
#include "engine/Log.h"

namespace engine {

class Harness {
 public:
  // Resets the world, seeds Random and points the persistent data folder at a fresh temporary folder.
  explicit Harness(std::uint64_t seed = 1);
  ~Harness();

  void Build(const std::function<void()>& builder);  // builds objects as one construction
  bool LoadScene(std::string_view name);
  void RunFrames(int frames);
  // Runs frames until pred holds or maxFrames pass; returns whether it held.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames);
  void RunSeconds(float seconds);

  // Pointer input in screen pixels (origin bottom left); a tap is a press, a frame, a release.
  void PointerDown(Vector2 pos) { Input::InjectPointerDown(pos); }
  void PointerMove(Vector2 pos) { Input::InjectPointerMove(pos); }
  void PointerUp(Vector2 pos) { Input::InjectPointerUp(pos); }
  void Tap(Vector2 pos);
  void PressKey(KeyCode key);

  // Draws the current scene with the headless back end and writes it as PNG.
  bool SaveScreenshot(const std::string& path, int width = 540, int height = 960);

  LogCapture& log() { return log_; }
  const std::string& dataFolder() const { return dataFolder_; }

 private:
  LogCapture log_;
  std::string dataFolder_;
};

}  // namespace engine
