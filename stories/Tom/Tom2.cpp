/*
 * Hides the meat, shows the happy face and requests the win on the meat's first trigger contact.
 */
#include "stories/Tom/Tom2.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom2::Start() {
    if (meat) meat->OnTriggerEnter2d.AddListener(this, &Tom2::OnMeat, {.once = true});
}

// The collider is not checked, so touching any trigger counts as feeding Tom.
void Tom2::OnMeat(Collider2D&) {
    meat->gameObject()->SetActive(false);
    AudioManager::PlaySnap();
    if (tomFace) tomFace->SetSprite(tomFaceHappySprite);
    level::Win(transform(), 1.0f);
}

}  // namespace game
