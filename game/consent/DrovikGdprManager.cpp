/*
 * Runs the consent step as a chain of callbacks: Init requests an information update, its answer
 * asks for the form, and a failure or a sufficient consent at either stage leads to InitAdManager.
 * Several of these paths can be taken in one run, so a flag in the manager lets just the first one
 * through. The subscriber list, the finished flag and the cached do-not-sell choice live at file
 * level, shared by static and member functions, and one reset hook clears them together.
 */
#include "game/consent/DrovikGdprManager.h"

#include <optional>
#include <utility>

#include "base/Log.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/attribution/AdjustController.h"
#include "game/consent/CustomGdpr.h"
#include "game/consent/DrovikGdprUtilities.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/ConsentPlatform.h"
#include "platform/Services.h"

namespace game {

namespace {

using platform::ConsentStatus;
using platform::FormError;

Ref<DrovikGdprManager> s_instance;
std::vector<std::function<void()>> s_onInitialized;
bool s_isInitialized = false;
// Empty means not read from the store yet, which is different from a cached false.
std::optional<bool> s_isDoNotSell;
const engine::StaticState kResetDrovikGdprManager{[] {
    s_instance = nullptr;
    s_onInitialized.clear();
    s_isInitialized = false;
    s_isDoNotSell.reset();
}};

platform::ConsentPlatform& Consent() { return platform::Services::Get<platform::ConsentPlatform>(); }

// The platform's answers come on its own threads: they run on the main thread's queue.
platform::FormCallback OnMain(std::function<void(std::optional<FormError>)> handler) {
    return [handler = std::move(handler)](std::optional<FormError> error) {
        // The queued action takes its own copies of the handler and the error, because it may run
        // after the platform's callback has returned.
        ThreadDispatcher::AddAction([handler, error] { handler(error); });
    };
}

void ShowPrivacyOptions() {
    Consent().ShowPrivacyOptionsForm(OnMain([](std::optional<FormError> error) {
        if (error) base::Log::Error("Show privacy options form with error: " + error->message);
    }));
}

}  // namespace

DrovikGdprManager* DrovikGdprManager::Instance() {
    if (DrovikGdprManager* live = s_instance.get()) return live;
    DrovikGdprManager* manager = FindObjectOfType<DrovikGdprManager>();
    if (!manager) manager = GameObject::Create("DrovikGdprManager")->AddComponent<DrovikGdprManager>();
    Object::DontDestroyOnLoad(manager->gameObject());
    s_instance = manager;
    return manager;
}

void DrovikGdprManager::Init(std::function<void()> initAdManager) {
    // Stored before the request goes out, since the answer's path ends in InitAdManager, which
    // reads it.
    _initAdManager = std::move(initAdManager);
    platform::ConsentRequest request;
    request.tagForUnderAgeOfConsent = false;
    request.debugGeography = platform::DebugGeography::EEA;
    request.testDeviceHashedIds = kTestDeviceHashedIds;
    // The callback holds a Ref and tests it on arrival, so an answer that finds no manager is
    // dropped.
    Ref<DrovikGdprManager> self = this;
    Consent().RequestConsentInfoUpdate(request, OnMain([self](std::optional<FormError> error) {
        if (DrovikGdprManager* manager = self.get()) manager->OnConsentInfoUpdated(error.has_value());
    }));
    CloseCustomGdpr();
    RaiseScriptIsReady();
}

void DrovikGdprManager::OnConsentInfoUpdated(bool failed) {
    if (failed) {
        // A failed update does not hold the ads back: they start without any form being asked for.
        InitAdManager();
        return;
    }
    Ref<DrovikGdprManager> self = this;
    Consent().LoadAndShowConsentFormIfRequired(OnMain([self](std::optional<FormError> error) {
        if (DrovikGdprManager* manager = self.get()) manager->OnConsentFormDismissed(error.has_value());
    }));
    // Consent that is already sufficient starts the ads without waiting for the form. When the
    // form ends later, InitAdManager is called again and returns at its flag.
    if (Consent().CanRequestAds()) InitAdManager();
}

void DrovikGdprManager::OnConsentFormDismissed(bool failed) {
    // With no error and ads still not allowed, nothing starts here and the subscribers stay
    // queued.
    if (failed || Consent().CanRequestAds()) InitAdManager();
}

void DrovikGdprManager::InitAdManager() {
    if (_isInitAdManagerCalled) return;
    _isInitAdManagerCalled = true;
    // The start function is copied into the action, so the action does not need the manager any
    // more. The first-session delay ends after the start call, and also when no start function was
    // given.
    ThreadDispatcher::AddAction([start = _initAdManager] {
        if (start) start();
        AdjustController::EndFirstSessionDelay();
    });
    std::vector<std::function<void()>> callbacks = std::exchange(s_onInitialized, {});
    for (auto& callback : callbacks) {
        // Caught per callback, so one that throws a standard exception is logged and the ones
        // after it still run.
        try {
            callback();
        } catch (const std::exception& e) {
            base::Log::Exception(e, "DrovikGdprManager.SubscribeOnInitialize");
        }
    }
    s_isInitialized = true;
}

void DrovikGdprManager::SubscribeOnInitialize(std::function<void()> onInitialized) {
    if (!onInitialized) return;
    if (s_isInitialized) onInitialized();
    else s_onInitialized.push_back(std::move(onInitialized));
}

bool DrovikGdprManager::isInitialized() { return s_isInitialized; }

bool DrovikGdprManager::IsDoNotSell() {
    // A missing key reads as 0 and so as false; a stored 1 alone means true.
    if (!s_isDoNotSell) s_isDoNotSell = PlayerPrefs::GetInt(DO_NOT_SELL_KEY, 0) == 1;
    return *s_isDoNotSell;
}

bool DrovikGdprManager::HasUserConsent() { return Consent().CanRequestAds(); }

void DrovikGdprManager::SetIsDoNotSell(bool value) {
    // An empty cache equals neither true nor false, so the first call of a run that has not read
    // the choice writes it even when it is false.
    if (s_isDoNotSell == value) return;
    s_isDoNotSell = value;
    PlayerPrefs::SetInt(DO_NOT_SELL_KEY, value ? 1 : 0);
    // A choice about personal data must not wait for the next pause or quit.
    PlayerPrefs::Save();
}

DrovikGdprType DrovikGdprManager::GetGdprType() {
    // The region matters just for NotRequired: with the flag true the result is Custom, with it
    // false or unknown None. Obtained gives Default wherever the device is.
    switch (Consent().consentStatus()) {
        case ConsentStatus::Obtained: return DrovikGdprType::Default;
        case ConsentStatus::NotRequired:
            return DrovikGdprUtilities::IsCustomGdprRegion() ? DrovikGdprType::Custom : DrovikGdprType::None;
        default: return DrovikGdprType::None;
    }
}

base::Task<DrovikGdprType> DrovikGdprManager::GetGdprTypeAsync() {
    switch (Consent().consentStatus()) {
        case ConsentStatus::Obtained: co_return DrovikGdprType::Default;
        case ConsentStatus::NotRequired:
            // The one branch that may wait for a lookup; an exception from an unreadable answer
            // passes on to the awaiting caller.
            co_return (co_await DrovikGdprUtilities::IsCustomGdprRegionAsync()) ? DrovikGdprType::Custom
                                                                                : DrovikGdprType::None;
        default: co_return DrovikGdprType::None;
    }
}

void DrovikGdprManager::ShowPrivacyOptionsForm() {
    // A form that is already loaded is shown directly; otherwise it is loaded first, and a failed
    // load ends in the log with nothing shown.
    if (Consent().IsConsentFormAvailable()) {
        ShowPrivacyOptions();
        return;
    }
    Consent().LoadConsentForm(OnMain([](std::optional<FormError> error) {
        if (error) base::Log::Error("Loading consent form with error: " + error->message);
        else ShowPrivacyOptions();
    }));
}

void DrovikGdprManager::OpenCustomGdpr() {
    if (CustomGdpr* gdpr = Instance()->customGdpr.get()) gdpr->Open();
}

void DrovikGdprManager::CloseCustomGdpr() {
    if (CustomGdpr* gdpr = Instance()->customGdpr.get()) gdpr->Close();
}

}  // namespace game
