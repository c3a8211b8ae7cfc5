#pragma once
// Where a text sits relative to its point (world text) or inside its rectangle (UI text).
namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// -1, 0 or 1 along each axis (y up).
inline int AnchorColumn(TextAnchor a) { return static_cast<int>(a) % 3 - 1; }
inline int AnchorRow(TextAnchor a) { return 1 - static_cast<int>(a) / 3; }

}  // namespace engine
