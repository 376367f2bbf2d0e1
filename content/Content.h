#pragma once
// The editor data that is not a story: the start-up and menu scene builders and the build order.
namespace engine {
class SceneRegistry;
}

namespace content {

// Registers the start-up and menu scenes and sets the build list (the splash first,
// "InitializeScene" second). The stories register their own (stories/Stories.h).
void RegisterAll(engine::SceneRegistry& registry);

}  // namespace content
