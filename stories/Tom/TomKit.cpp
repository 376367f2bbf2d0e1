/*
 * Holds small helpers for the story's levels: a cross shown without ending the attempt, a random
 * sign, a switch among several objects, and two cues. The cues keep no state; they work out afresh
 * in each LateUpdate whether to show, so they follow changes made elsewhere.
 */
#include "stories/Tom/TomKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/GameManager.h"
#include "game/kit/TriggerEmitter.h"

namespace game::tom {

AutoDestroySelf* CrossInPlace(Behaviour& level, std::function<void()> afterwards) {
    GameManager* gm = GameManager::instance();
    // Without a GameManager there is no cross, and afterwards is never called, so a level that
    // resets itself there stays as it is.
    if (!gm) return nullptr;
    AutoDestroySelf* cross = Instantiate(gm->wrongPrefab, level.transform());
    if (cross && afterwards) cross->OnDestroyed(std::move(afterwards));
    return cross;
}

float RandomSign() { return Random::Range(-1.0f, 1.0f) >= 0.0f ? 1.0f : -1.0f; }

void ShowOnly(const Ref<GameObject>& shown, std::initializer_list<Ref<GameObject>> all) {
    // Unset entries are skipped. If shown itself is unset or not in the list, all the objects
    // listed are hidden.
    for (const Ref<GameObject>& go : all)
        if (go) go->SetActive(go == shown);
}

void SpriteCue::LateUpdate() {
    if (image && cue) cue->SetActive(image->sprite() == sprite);
}

void ContactCue::LateUpdate() {
    if (area && cue) cue->SetActive(area->Contains(present.get()) && !area->Contains(absent.get()));
}

}  // namespace game::tom
