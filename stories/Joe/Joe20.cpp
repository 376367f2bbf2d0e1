/*
 * Trigger contacts light the wood and then pass its fire to the pit, which frees the pit for
 * dragging; the wood's flame being on or off is the state between the two steps. Frame by frame
 * the pit's position sets the shadow's place and size, and a large shadow held for two seconds
 * wins.
 */
#include "stories/Joe/Joe20.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "game/core/AudioManager.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Joe20::Start() {
    if (!wood) return;
    woodPos = wood->anchoredPosition();
    if (auto* emitter = wood->gameObject()->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener(this, &Joe20::OnWood);
}

// The flame must be on before the pit counts, so wood brought there unlit does nothing.
void Joe20::OnWood(Collider2D& other) {
    GameObject* flame = level::ChildObject(wood, 0);
    if (!flame) return;
    if (other.name() == "pump") {
        flame->SetActive(true);
    } else if (other.name() == "firePit" && flame->activeSelf()) {
        AudioManager::PlaySnap();
        flame->SetActive(false);
        if (auto* drag = wood->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
        wood->SetAnchoredPosition(woodPos);
        if (firePit) {
            if (auto* drag = firePit->gameObject()->GetComponent<DraggableItem>()) drag->Enable();
            if (GameObject* fire = level::ChildObject(firePit, 1)) fire->SetActive(true);
        }
        if (shadow) shadow->gameObject()->SetActive(true);
        ExtensionMethods::Play(shadowAudio, false);
    }
}

void Joe20::Update() {
    if (!joe || !firePit || !shadow) return;
    Vector2 j = joe->anchoredPosition();
    Vector2 p = firePit->anchoredPosition();
    Vector2 s = shadow->anchoredPosition();
    float dy = j.y - p.y;
    // Where the line from the fire through Joe meets the wall. With the fire level with Joe
    // that line never meets it: the shadow stays where it was rather than going to NaN.
    if (Mathf::Abs(dy) > 0.00001f) {
        // Joe at (0, -150), the pit at (330, -650) and the shadow at y 350 give 0 + (0 - 330) *
        // 500 / 500 = -330, just inside the left limit.
        float x = j.x + (j.x - p.x) * (s.y - j.y) / dy;
        shadow->SetAnchoredPosition({Mathf::Clamp(x, -335.0f, 245.0f), s.y});
    }
    // A height gap of 80 or less gives the full 1.2, and 180 or more gives 0.5; the 1.1 needed
    // below is reached at a gap of about 94.
    float k = Mathf::Clamp(1.2f - 0.7f * (dy - 80.0f) / 100.0f, 0.5f, 1.2f);
    shadow->SetLocalScale({k, k, k});
    if (over) return;
    if (k >= 1.1f) {
        if (pumpkin) pumpkin->SetSprite(pumpkinSad);
        timer += Time::deltaTime();
        if (timer >= 2.0f) {
            over = true;
            if (joeFace) joeFace->SetSprite(joehappy);
            level::Win(transform(), 0.0f);
        }
    } else {
        if (pumpkin) pumpkin->SetSprite(pumpkinNormal);
        // A single frame with a smaller shadow starts the two seconds again.
        timer = 0.0f;
    }
}

}  // namespace game
