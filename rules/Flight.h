#pragma once
// One frame of a thrown bubble, the one rule the game, the bot's predictor and the tests fly by:
// the bubble moves 1.2 times its velocity; past a side wall by half a bubble it turns back and
// stands half a bubble inside that wall.
#include <cmath>

#include "engine/Math.h"

namespace Flight {

inline constexpr float STEP = 1.2f;
inline constexpr int NO_WALL = 0, LEFT_WALL = 1, RIGHT_WALL = 2;

// The velocity of a throw at the angle (degrees, 0 = right, 90 = up): the unit direction divided
// by the controller's speed divisor.
inline engine::Vector2 Velocity(float angle, float speedDiv) {
  float rad = (90 - angle) * engine::Mathf::Deg2Rad;
  return engine::Vector2(std::sin(rad), std::cos(rad)) / speedDiv;
}

inline engine::Vector3 Advance(engine::Vector3 p, engine::Vector2 v) {
  p.x += STEP * v.x;
  p.y += STEP * v.y;
  return p;
}

// Which side wall a bubble of the radius at x has passed, if any.
inline int WallPassed(float x, float leftWall, float rightWall, float radius) {
  float half = radius / 2;
  return x < leftWall + half ? LEFT_WALL : x > rightWall - half ? RIGHT_WALL : NO_WALL;
}

// Turns the bubble back from the wall it passed.
inline void Bounce(engine::Vector3& p, engine::Vector2& v, int wall, float leftWall, float rightWall, float radius) {
  v.x = -v.x;
  p.x = wall == LEFT_WALL ? leftWall + 0.5f * radius : rightWall - 0.5f * radius;
}

// The whole frame, for flights without the controller's other tests; returns the wall met.
inline int Step(engine::Vector3& p, engine::Vector2& v, float leftWall, float rightWall, float radius) {
  p = Advance(p, v);
  int wall = WallPassed(p.x, leftWall, rightWall, radius);
  if (wall != NO_WALL) Bounce(p, v, wall, leftWall, rightWall, radius);
  return wall;
}

}  // namespace Flight
