/*
 * Starts advertising in stages: a short wait, then the consent step, then the creation and start
 * of the manager chosen by the factory. The policy lambdas handed to that manager decide by level
 * count, scene and remote config when ads may appear. Scene changes hide or request the banner,
 * and the AdMob start-up event leads on to the app-open ads.
 */
#include "game/ads/MyAdManager.h"

#include "base/Log.h"
#include "engine/core/Routine.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManagerFactory.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/consent/DrovikGdprManager.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/services/FirebaseRemoteConfigController.h"

namespace game {

namespace {
using RC = FirebaseRemoteConfigController;

// Without a GameManager the stored count is used, and 0 if nothing was stored, so the policy can
// be asked in any scene.
int LevelCounter() {
    if (GameManager* gm = GameManager::instance()) return gm->totalLevelPlayedCounter();
    return PlayerPrefs::GetInt("totalLevelPlayedCounter", 0);
}
}  // namespace

const MyAdManager::Policy& MyAdManager::policy() {
    // Built once, but each lambda reads the counter and the config when called, so later values
    // count. With a first interstitial level of 3, a count of 2 refuses and 3 allows.
    static const Policy made{
        [] { return true; },
        [] { return LevelCounter() >= RC::first_banner_level_android && SceneManager::GetActiveScene().name() != "StartScreen"; },
        [] { return true; },
        [] { return LevelCounter() >= RC::first_interstitial_level_android; },
        [] { return RC::interstitial_cap_android; },
        [](bool isMuted) {
            AudioManager* audio = AudioManager::instance();
            // With music off, neither mute nor unmute is passed on.
            if (audio && audio->MusicOn()) audio->MuteMusic(isMuted);
        },
    };
    return made;
}

void MyAdManager::Awake() {
    Object::DontDestroyOnLoad(gameObject());
    sceneLoaded_ = SceneManager::sceneLoaded().AddListener(
        [this](Scene scene, LoadSceneMode mode) { OnSceneLoaded(scene, mode); }, {.owner = lifeToken()});
}

void MyAdManager::OnDestroy() { SceneManager::sceneLoaded().RemoveListener(sceneLoaded_); }

void MyAdManager::Start() { StartCoroutine(StartRoutine()); }

Routine MyAdManager::StartRoutine() {
    base::Log::Info("MyAdManager Started...");
    co_await WaitForSeconds{0.5f};
    Ref<MyAdManager> self = this;
    // The consent answer may come after this object is gone, so the callback tests its reference
    // before going on to the ads.
    DrovikGdprManager::Instance()->Init([self] {
        if (self) self->InitAdManager();
    });
}

void MyAdManager::InitAdManager() {
    try {
        AdBlockHelper::Init([] { return RC::GetAdBlockDeviceListJson(); }, [] { return RC::GetAdBlockRamListJson(); },
                            [](const std::string& name, const std::vector<CoreServices::Parameter>& parameters) {
                                GameManager::LogFirebaseEvent(name, parameters);
                            });
        ExtensionMethods::WaitAndDo(this, 10.0f, [] { AdBlockHelper::LogDeviceModelIfNotLoggedBefore(); });
    } catch (const std::exception& e) {
        // A failure in the block lists is logged and swallowed, so it does not stop the ad manager
        // from starting.
        base::Log::Info(std::string("MyAdManager: block lists: ") + e.what());
    }

    AbstractAdManager* manager = AdManagerFactory::GetAdManager(adManagerSettings);
    // A null result is stored too; OnSceneLoaded checks for it and does nothing.
    SetAdManager(manager);
    if (!manager) return;

    const Policy& p = policy();
    manager->Init(adManagerSettings, AbstractAdManager::BannerPosition::BottomCenter,
                  AbstractAdManager::Color{1.0f, 1.0f, 1.0f, 0.0f}, p.shouldLoadBannerView, p.shouldShowBannerView,
                  p.shouldLoadInterstitial, p.shouldShowInterstitial, p.interstitialShowInterval, p.audioMuteStateSetter,
                  DrovikGdprManager::IsDoNotSell());
    // These listeners capture nothing, so they hold no pointer to this object and can go without
    // an owner.
    manager->AdMobInitialized().AddListener([] { OnAdMobInitialized(); }, {.unowned = true});
    manager->BannerAdClicked().AddListener([] { AppOpenAdManager::SetSafeExit(0.1f); }, {.unowned = true});
    // Requested here because scene loads before this point found no manager and were ignored.
    ShowBanner();
    RaiseScriptIsReady();
}

void MyAdManager::OnAdMobInitialized() { base::Forget(StartAppOpenAds(), "MyAdManager app-open start"); }

base::Task<> MyAdManager::StartAppOpenAds() {
    co_await base::Delay(500);
    // Settings are passed as functions so they can be read when needed. The on-start ad is also
    // refused while the level count is 0, that is, before a new player has played a level.
    AppOpenAdManager::Init([] { return RC::GetAppOpenAdEnabled(); },
                           [] { return LevelCounter() != 0 && RC::GetAppOpenAdOnStartEnabled(); },
                           [] { return RC::GetAppOpenAdOnResumeEnabled(); },
                           [] { return RC::GetAppOpenAdOnStartShowIntervalInHours(); },
                           [] { return RC::GetAppOpenAdOnResumeShowIntervalInSeconds(); },
                           [] { return RC::GetAppOpenAdSafeExitIntervalInSeconds(); },
                           [](const std::string& name) { GameManager::LogFirebaseEvent(name); });
    // Raised after AppOpenAdManager::Init, so listeners to this event run once the app-open set-up
    // call has been made.
    AdMobInitialized().Invoke();
}

void MyAdManager::OnSceneLoaded(Scene scene, LoadSceneMode) {
    AbstractAdManager* manager = AdManager();
    if (!manager) return;
    // The banner policy refuses this scene as well, but that check only stops new requests; a
    // banner already up has to be hidden here.
    if (scene.name() == "StartScreen") {
        manager->HideBanner();
    } else {
        ShowBanner();
    }
}

}  // namespace game
