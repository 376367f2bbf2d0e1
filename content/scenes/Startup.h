#pragma once
namespace engine {
class SceneRegistry;
}

namespace content {

// "SplashScene" and "InitializeScene" (the start screen is a menu scene).
void RegisterStartupScenes(engine::SceneRegistry& registry);

}  // namespace content
