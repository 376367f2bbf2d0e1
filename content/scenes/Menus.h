#pragma once
namespace engine {
class SceneRegistry;
}

namespace content {

// The menu screens ("NextLevel", "FinalLevel", "Shop", ...).
void RegisterMenuScenes(engine::SceneRegistry& registry);

}  // namespace content
