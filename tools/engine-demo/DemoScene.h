#pragma once
// The demonstration scene: bubbles that breathe, texts in three scripts, a button that drops a
// bubble onto a floor with a sound and a burst of sparks, and a radial timer.
namespace demo {

void BuildScene();
int droppedCount();

}  // namespace demo
