/*
 * Fills the scene registry in two steps, start-up scenes then menu scenes, and last names the
 * build order.
 */
#include "content/Content.h"

#include "content/scenes/Menus.h"
#include "content/scenes/Startup.h"
#include "engine/core/SceneManager.h"

namespace content {

void RegisterAll(engine::SceneRegistry& registry) {
    RegisterStartupScenes(registry);
    RegisterMenuScenes(registry);
    registry.SetBuildList({"SplashScene", "InitializeScene", "StartScreen"});
}

}  // namespace content
