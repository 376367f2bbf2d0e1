#pragma once
namespace engine {
class SceneRegistry;
}

namespace content {

// The level scenes of the story Joe ("Joe1" ... "Joe21") and their solutions.
void RegisterJoeScenes(engine::SceneRegistry& registry);

// One function per group of levels; each level's file has its own RegisterJoe<N>, which the
// group's file declares and calls.
void RegisterJoeLevels1To6(engine::SceneRegistry& registry);
void RegisterJoeLevels7To12(engine::SceneRegistry& registry);
void RegisterJoeLevels13To17(engine::SceneRegistry& registry);
void RegisterJoeLevels18To21(engine::SceneRegistry& registry);

}  // namespace content
