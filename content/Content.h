#pragma once
// The game's editor data: every scene builder and the build order.
namespace engine {
class SceneRegistry;
}

namespace content {

// Registers every scene and sets the build list (the splash first, "InitializeScene" second).
void RegisterAll(engine::SceneRegistry& registry);

}  // namespace content
