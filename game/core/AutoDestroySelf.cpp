/*
 * Start launches a coroutine that waits, destroys the object and raises the event; the chaining
 * calls return this so they can be strung together.
 */
#include "game/core/AutoDestroySelf.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace game {

AutoDestroySelf* AutoDestroySelf::OnDestroyed(std::function<void()> action) {
    OnDestroyedEvent.AddListener(std::move(action));
    return this;
}

AutoDestroySelf* AutoDestroySelf::WinOnDestroyed() {
    OnDestroyedEvent.AddListener([] {
        if (GameManager* gm = GameManager::instance()) gm->LevelPassed(false);
    });
    return this;
}

AutoDestroySelf* AutoDestroySelf::SetTime(float time) {
    fetchTimeFromConstants = false;
    // The flag has to go off as well, or afterFinalValue would still return 1 second.
    afterSeconds = time;
    return this;
}

void AutoDestroySelf::Start() { StartCoroutine(Run()); }

Routine AutoDestroySelf::Run() {
    co_await WaitForSeconds{afterFinalValue()};
    Object::Destroy(gameObject());
    OnDestroyedEvent.Invoke();
}

}  // namespace game
