/*
 * Turns a level's right or wrong answer into a decided attempt and then a visible mark. The
 * immediate win and the restart ask GameManager for the decision first and create the tick or
 * cross only when it is granted, so a refused outcome shows nothing. What follows, passing the
 * level or reloading its scene, waits for that mark to be destroyed. The show and child helpers
 * accept empty references.
 */
#include "game/core/Level.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/RectTransform.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/GameManager.h"
#include "game/core/PopUpState.h"

namespace game::level {

namespace {
bool Decide(GameManager::AttemptOutcome outcome) {
    GameManager* gm = GameManager::instance();
    return gm && gm->DecideAttempt(outcome);
}
}  // namespace

void Win(Transform* parent, float wait) { GameManager::WinGame(parent, wait); }

void WinNow(Transform* parent) {
    // The parent is tested before deciding, because a null parent would otherwise use up the
    // attempt's decision with no tick to pass the level. A granted decision also proves that the
    // game manager exists, so it is used unchecked below.
    if (!parent || !DecideWon()) return;
    if (AutoDestroySelf* tick = Instantiate(GameManager::instance()->correctPrefab, parent)) tick->WinOnDestroyed();
}

void WinNow(Transform* parent, const Vector3& tickWorldPosition) {
    if (!parent || !DecideWon()) return;
    // Only x and y are taken: a position of (3, 4, 7) puts the tick at (3, 4, 0).
    const Vector3 at(tickWorldPosition.x, tickWorldPosition.y, 0.0f);
    if (AutoDestroySelf* tick = Instantiate(GameManager::instance()->correctPrefab, at, Quaternion::identity(), parent))
        tick->WinOnDestroyed();
}

bool DecideWon() { return Decide(GameManager::AttemptOutcome::Won); }
bool DecideFailed() { return Decide(GameManager::AttemptOutcome::Failed); }

namespace {
void RestartWithCross(Behaviour& level, bool& resetted, const Vector3* crossWorldPosition) {
    if (resetted) return;
    // Set before the decision is asked for, so even a refused restart is not tried again.
    resetted = true;
    if (!DecideFailed()) return;
    GameManager* gm = GameManager::instance();
    AutoDestroySelf* cross = crossWorldPosition
                                 ? Instantiate(gm->wrongPrefab, Vector3(crossWorldPosition->x, crossWorldPosition->y, 0.0f),
                                               Quaternion::identity(), level.transform())
                                 : Instantiate(gm->wrongPrefab, level.transform());
    if (!cross) return;
    cross->OnDestroyed([] {
        // Read when the cross goes, not when it is made, so a skip begun in between still stops
        // the reload.
        if (PopUpState::SkipInProgress()) return;
        GameManager::LoadScene(SceneManager::GetActiveScene().name());
    });
}
}  // namespace

void Restart(Behaviour& level, bool& resetted) { RestartWithCross(level, resetted, nullptr); }

void Restart(Behaviour& level, bool& resetted, const Vector3& crossWorldPosition) {
    RestartWithCross(level, resetted, &crossWorldPosition);
}

void LogEvent(std::string_view eventName) { GameManager::LogFirebaseEvent(std::string(eventName)); }

bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
bool Shown(const Ref<RectTransform>& rt) { return rt && rt->gameObject()->activeSelf(); }

void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void Show(const Ref<RectTransform>& rt, bool on) {
    if (rt) rt->gameObject()->SetActive(on);
}

GameObject* ChildObject(const Ref<RectTransform>& rt, int index) {
    // With two children, index 1 passes and index 2 gives null.
    if (!rt || rt->childCount() <= index) return nullptr;
    return rt->GetChild(index)->gameObject();
}

}  // namespace game::level
