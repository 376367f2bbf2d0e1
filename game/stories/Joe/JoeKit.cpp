/*
 * Holds the losing path and a movement step for the levels. Restart ties the scene reload to the
 * destruction of the cross, so the cross's lifetime sets the delay.
 */
#include "game/stories/Joe/JoeKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/GameManager.h"
#include "game/core/PopUpState.h"

namespace game::joe {

void Restart(Behaviour& level, bool& resetted, std::optional<Vector3> crossWorldPosition) {
    if (resetted) return;
    resetted = true;
    GameManager* gm = GameManager::instance();
    // `resetted` is already set here, so a refused attempt is not tried again by later calls.
    if (!gm || !gm->DecideAttempt(GameManager::AttemptOutcome::Failed)) return;
    AutoDestroySelf* cross = crossWorldPosition
                                 ? Instantiate(gm->wrongPrefab, Vector3(crossWorldPosition->x, crossWorldPosition->y, 0.0f),
                                               Quaternion::identity(), level.transform())
                                 : Instantiate(gm->wrongPrefab, level.transform());
    if (!cross) return;
    cross->OnDestroyed([] {
        // While a skip is in progress, the cross's end must not reload the level.
        if (PopUpState::SkipInProgress()) return;
        GameManager::LoadScene(SceneManager::GetActiveScene().name());
    });
}

void Chase(engine::RectTransform& element, Vector2 target, float speed) {
    Vector2 from = element.anchoredPosition();
    Vector2 d = target - from;
    // Avoids normalising a vector of almost no length. Otherwise a speed of 100 and a frame of
    // 0.02 s give a step of 2 units.
    if (d.magnitude() < 0.00001f) return;
    element.SetAnchoredPosition(from + d.normalized() * (speed * Time::deltaTime()));
}

}  // namespace game::joe
