#pragma once
// The sound manager's object as the scenes hold it: the two sources and every clip from data/audio/.
namespace engine {
class GameObject;
}

namespace content {

// Creates the manager's own object (it outlives the scene when it becomes the instance).
engine::GameObject* CreateSoundManager();

}  // namespace content
