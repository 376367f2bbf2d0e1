/*
 * Starts the Facebook SDK after a delay and reports the end of that attempt through a shared
 * event. Only the singleton instance runs the coroutine, which initialises the service or, if that
 * is already done, goes straight to InitCallback.
 */
#include "game/social/FacebookController.h"

#include "base/Log.h"
#include "engine/core/StaticState.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Services.h"
#include "platform/SocialAppEvents.h"

namespace game {

namespace {

Event<> s_onFacebookInitialized;
const engine::StaticState kResetFacebookController{[] { s_onFacebookInitialized.RemoveAllListeners(); }};

platform::SocialAppEvents& Service() { return platform::Services::Get<platform::SocialAppEvents>(); }

void OnHideUnity(bool isGameShown) { base::Log::Info(isGameShown ? "Game resumed" : "Game paused"); }

}  // namespace

Event<>& FacebookController::OnFacebookInitialized() { return s_onFacebookInitialized; }

void FacebookController::Awake() {
    SingletonBehaviour<FacebookController>::Awake();
    if (instance() == this) Object::DontDestroyOnLoad(gameObject());
}

void FacebookController::Start() {
    if (instance() == this) StartCoroutine(Run());
}

Routine FacebookController::Run() {
    co_await WaitForSeconds{kStartDelaySeconds};
    base::Log::Info("FacebookController Start() called");
    if (Service().IsInitialized()) {
        InitCallback();
        co_return;
    }
    // Both callbacks are queued, so logging, activation and listeners run in the dispatcher's
    // frame step.
    Service().Init([] { ThreadDispatcher::AddAction(&FacebookController::InitCallback); },
                   [](bool isGameShown) { ThreadDispatcher::AddAction([isGameShown] { OnHideUnity(isGameShown); }); });
}

void FacebookController::InitCallback() {
    if (Service().IsInitialized()) Service().ActivateApp();
    else base::Log::Error("Failed to Initialize the Facebook SDK");
    // Raised after a failure too, so listeners must not take it as proof that the SDK is ready.
    s_onFacebookInitialized.InvokeIsolated({});
}

}  // namespace game
