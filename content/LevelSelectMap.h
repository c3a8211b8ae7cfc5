#pragma once
// The map's pieces: the first piece, the six reused pieces and the top cloud, each piece with its
// ground, path, decorations and seven level buttons.
namespace engine {
class GameObject;
}
class BranchPairSetup;

namespace content {

// Builds the map canvas (a world object, 800 canvas units a piece) under which the pieces hang.
engine::GameObject* BuildMapCanvas(BranchPairSetup& branches);

}  // namespace content
