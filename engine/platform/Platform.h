#pragma once
// The desktop program around the engine: the window, the event pump that feeds Input, and the
// real-time loop that runs the logic at a fixed 60 ticks per second whatever the refresh rate.
#include <string>

#include "engine/platform/WindowFit.h"

namespace engine {

class WindowRenderer;

class Platform {
 public:
  // Opens the portrait window (resizable, letterboxed, high-DPI) for a game of width x height;
  // the window itself is `first` when one is given (the size the player left it at last time),
  // else the game's size, either fitted to the desktop. False, with the reason in error, when
  // there is no display.
  static bool Open(const std::string& title, int width = 540, int height = 960, std::string* error = nullptr,
                   WindowSize first = {});
  static bool isOpen();
  // Runs until the window is closed or Application::Quit() is called; maxFrames > 0 stops after
  // that many ticks (tools).
  static void Run(int maxTicks = 0);
  static void Close();

  // Moves window events into Input (and handles quit, full screen keys).
  static void PumpEvents();
  static void ToggleFullscreen();
  static void SetWindowSize(int width, int height);
  // The window's size out of full screen (what it goes back to), and whether it is full screen.
  static WindowSize windowedSize();
  static bool isFullscreen();
  static void SaveScreenshot(std::string path);  // at the end of the next drawn frame
  static WindowRenderer* renderer();
};

}  // namespace engine
