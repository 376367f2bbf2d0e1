/*
 * Builds a hidden picture and hangs a Cue on a separate holder to switch it by a condition.
 */
#include "stories/Prison/PrisonLamps.h"

#include "content/LevelSceneKit.h"
#include "engine/core/GameObject.h"
#include "stories/Prison/PrisonKit.h"

namespace stories::prison {

engine::GameObject* Lamp(engine::GameObject* holder, engine::Transform* parent, const std::string& name,
                         engine::Vector2 at, engine::Vector2 size, std::function<bool()> condition) {
    engine::GameObject* lamp = content::scene::Picture(parent, name, at, size, false);
    lamp->SetActive(false);
    // The watcher sits on the holder, not on the lamp, which is switched off while the condition
    // fails.
    auto* watch = holder->AddComponent<game::prison::Cue>();
    watch->cue = lamp;
    watch->when = std::move(condition);
    return lamp;
}

}  // namespace stories::prison
