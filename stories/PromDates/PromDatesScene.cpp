#include "stories/PromDates/PromDatesScene.h"

#include "content/LevelSceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace stories::promdates {

engine::Image* Look(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                    bool on) {
    auto* image = content::scene::Picture(parent, name, at, size, false)->GetComponent<engine::Image>();
    image->SetEnabled(on);
    return image;
}

engine::GameObject* Part(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                         engine::Vector2 size, bool shown) {
    engine::GameObject* go = content::scene::Picture(parent, name, at, size, false);
    go->SetActive(shown);
    return go;
}

}  // namespace stories::promdates
