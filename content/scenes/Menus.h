#pragma once
namespace engine {
class SceneRegistry;
}

namespace content {

// The menu screens ("StartScreen", "NextLevel", "FinalLevel", "Shop", ...).
void RegisterMenuScenes(engine::SceneRegistry& registry);

}  // namespace content
