/*
 * Makes the two basic canvas elements, with Picture building on Group.
 */
#include "content/core/CanvasKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

namespace content::canvas {

using namespace engine;

GameObject* Group(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->SetAnchoredPosition(at);
    go->rectTransform()->SetSizeDelta(size);
    return go;
}

GameObject* Picture(Transform* parent, const std::string& name, Vector2 at, Vector2 size, bool raycast) {
    GameObject* go = Group(parent, name, at, size);
    auto* image = go->AddComponent<Image>();
    // The sprite's size is cut to whole pixels while the element keeps the exact one: a width of
    // 220.5 asks for a 220 sprite.
    image->SetSprite(Sprite::Named(name, static_cast<int>(size.x), static_cast<int>(size.y)));
    image->raycastTarget = raycast;
    return go;
}

}  // namespace content::canvas
