#pragma once
// The size of the game's first window: its own size where the desktop has room for it, otherwise
// the largest window of the same shape that fits the desktop's free area, so a portrait game on a
// laptop's short screen opens whole instead of running off the bottom.
namespace engine {

struct WindowSize {
  int w = 0, h = 0;
  bool operator==(const WindowSize&) const = default;
};

// `usable` is the desktop's free area (panels left out; zero when unknown); `titleBar` the height
// the window manager's frame is guessed to take above the window.
WindowSize FitWindow(WindowSize wanted, WindowSize usable, int titleBar);

}  // namespace engine
