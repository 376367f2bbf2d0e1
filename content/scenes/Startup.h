#pragma once
namespace engine {
class SceneRegistry;
}

namespace content {

// "SplashScene", "InitializeScene" and "StartScreen".
void RegisterStartupScenes(engine::SceneRegistry& registry);

}  // namespace content
