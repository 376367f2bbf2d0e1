#include "stories/Emily/EmilyKit.h"

#include "engine/core/GameObject.h"
#include "content/LevelSceneKit.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "stories/Emily/EmilyImage.h"

namespace game::emily {

void HeldCue::LateUpdate() {
    if (item && holder && cue) cue->SetActive(item->parent() == holder.get());
}

void BelowCue::LateUpdate() {
    if (item && cue && item->anchoredPosition().y < y) cue->SetActive(true);
}

game::EmilyImage* Face(Transform* parent, Vector2 at, Vector2 size, const std::string& name) {
    GameObject* go = content::scene::Picture(parent, name, at, size, false);
    auto* face = go->AddComponent<EmilyImage>();
    face->face = go->GetComponent<Image>();
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    face->faceHappySprite = Sprite::Named("emily_happy", w, h);
    face->faceSadSprite = Sprite::Named("emily_sad", w, h);
    return face;
}

}  // namespace game::emily
