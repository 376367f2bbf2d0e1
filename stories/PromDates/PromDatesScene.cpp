/*
 * Builds the small parts of a level scene on top of content::scene::Picture and Group, and gives
 * them their starting state. There are two ways to hide: Look and Off disable just the Image
 * component, so the object stays active, while Part and Hidden deactivate the object itself. Code
 * that shows such an element later has to undo the same switch.
 */
#include "stories/PromDates/PromDatesScene.h"

#include "content/LevelSceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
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

engine::Image* ImageOf(engine::GameObject* go) { return go->GetComponent<engine::Image>(); }

// The image is used without a null check, so `go` must carry an Image component.
engine::Image* Off(engine::GameObject* go) {
    engine::Image* i = ImageOf(go);
    i->SetEnabled(false);
    return i;
}

engine::GameObject* Piece(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* go = content::scene::Picture(parent, name, at, size);
    content::scene::Hitbox(go);
    content::scene::Draggable(go);
    return go;
}

engine::Transform* Mark(engine::Transform* parent, const std::string& name, engine::Vector2 at) {
    return content::scene::Group(parent, name, at)->transform();
}

// Adds a component instead of looking for one, so it is meant for an element that has no group
// yet.
engine::CanvasGroup* Faded(engine::GameObject* go, float alpha) {
    auto* group = go->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(alpha);
    return group;
}

engine::GameObject* Hidden(engine::GameObject* go) {
    go->SetActive(false);
    return go;
}

}  // namespace stories::promdates
