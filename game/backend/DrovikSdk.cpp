/*
 * Keeps the first component to wake as the run's single instance and starts the session from its
 * coroutine after a delay.
 */
#include "game/backend/DrovikSdk.h"

#include "base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "game/backend/DrovikApi.h"

namespace game {

namespace {
engine::RunStatic<Ref<DrovikSdk>> s_sdk;
}  // namespace

DrovikSdk* DrovikSdk::Instance() { return s_sdk.value().get(); }

void DrovikSdk::Awake() {
    Ref<DrovikSdk>& instance = s_sdk.value();
    if (instance && instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    Object::DontDestroyOnLoad(gameObject());
}

void DrovikSdk::Start() {
    // Checked again because a duplicate rejected in Awake must not start the session should its
    // Start still run.
    if (Instance() == this) StartCoroutine(Run());
}

Routine DrovikSdk::Run() {
    co_await WaitForSeconds{kStartDelaySeconds};
    if (gameId.empty()) {
        base::Log::Error("GameId is required but was not set.");
        co_return;
    }
    DrovikApi::Init(gameId);
}

}  // namespace game
