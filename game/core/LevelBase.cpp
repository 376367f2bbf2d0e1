/*
 * Gives plain levels their shared endings and fills their reference fields by object name. A loss
 * runs through Res: the flag, the attempt's decision, then a delayed cross whose destruction
 * reloads the scene. The failed event does not wait for the cross to go, and it is not raised when
 * the decision is refused. A win is handed straight to GameManager.
 */
#include "game/core/LevelBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/core/PopUpState.h"

namespace game {

namespace {
Event<int> g_onLevelFailed;
engine::StaticState resetLevelBase{[] { g_onLevelFailed.RemoveAllListeners(); }};
}  // namespace

Event<int>& LevelBase::OnLevelFailed() { return g_onLevelFailed; }

namespace {
// Searches depth first, testing an object before its children, so of two objects with the same
// name the earlier in that order is returned.
GameObject* FindNamed(Transform* t, const std::string& name) {
    if (t->gameObject()->name() == name) return t->gameObject();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* found = FindNamed(t->GetChild(i), name)) return found;
    return nullptr;
}
}  // namespace

void LevelBase::SetReferences() {
    for (auto& field : ReferenceFields())
        if (GameObject* go = FindNamed(transform(), field.name)) field.assign(*go);
}

void LevelBase::Win(Transform* t, float delay) { GameManager::WinGame(t ? t : transform(), delay); }

void LevelBase::Res(float delay) {
    if (resetted) return;
    resetted = true;
    GameManager* gm = GameManager::instance();
    if (!gm || !gm->DecideAttempt(GameManager::AttemptOutcome::Failed)) return;
    // Held as a Ref because the level's object may be gone once the delay ends; the callback tests
    // it, and fetches the game manager again, before using either.
    Ref<Transform> parent = transform();
    ExtensionMethods::WaitAndDo(this, delay, [parent] {
        GameManager* g = GameManager::instance();
        if (!g || !parent) return;
        AutoDestroySelf* cross = Instantiate(g->wrongPrefab, parent.get());
        if (!cross) return;
        cross->OnDestroyed([] {
            if (PopUpState::SkipInProgress()) return;
            GameManager::LoadScene(SceneManager::GetActiveScene().name());
        });
    });
    if (g_onLevelFailed.HasListeners()) g_onLevelFailed.Invoke(gm->currentLevel());
}

}  // namespace game
