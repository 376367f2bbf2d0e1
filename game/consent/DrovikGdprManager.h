#pragma once
// The consent step in front of advertising. Init asks the consent platform to update its
// information, lets it show its form when one is required, and starts the ads once, on the main
// thread, as soon as ads may be requested or the step has failed; right after the ad start the
// attribution's first-session delay ends. It also answers which privacy entry the settings
// offer and keeps the player's do-not-sell choice.
//
// Every answer of the consent platform is handed to the main thread (ThreadDispatcher) before
// anything else happens, whichever thread it came on.
#include <functional>
#include <string>
#include <vector>

#include "base/Task.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/core/IInitializable.h"

namespace game {

class CustomGdpr;

enum class DrovikGdprType { Default = 0, Custom = 1, None = 2 };

class DrovikGdprManager : public Behaviour, public IInitializable {
public:
    static constexpr const char* DO_NOT_SELL_KEY = "com.drovikgdpr.doNotSell";
    // The consent platform applies debug settings only on these devices (hashed ids).
    static inline const std::vector<std::string> kTestDeviceHashedIds{"A1B2C3D4E5F60718293A4B5C6D7E8F90"};

    // The game's own privacy pop-up (scene data); absent on a manager made on first use.
    Ref<CustomGdpr> customGdpr;

    // The one manager: the first one in the loaded scenes, else a new "DrovikGdprManager";
    // kept across scene loads either way.
    static DrovikGdprManager* Instance();

    // Starts the consent step with the ad start to run once; raises ScriptIsReady at once.
    void Init(std::function<void()> initAdManager);

    // The consent platform's answer handed to the mediation layers: true once consent was
    // obtained or is not required here; false while unknown or required.
    static bool HasUserConsent();

    // Read once from the store, then cached; a change is written and saved at once.
    static bool IsDoNotSell();
    static void SetIsDoNotSell(bool value);

    // The consent type from the region flag known now (unknown counts as not custom).
    static DrovikGdprType GetGdprType();
    // The consent type, looking the region up when needed.
    static base::Task<DrovikGdprType> GetGdprTypeAsync();

    // Runs now when the ads have started, else once they have (on the main thread).
    void SubscribeOnInitialize(std::function<void()> onInitialized);
    static bool isInitialized();

    static void ShowPrivacyOptionsForm();
    static void OpenCustomGdpr();
    static void CloseCustomGdpr();

private:
    void OnConsentInfoUpdated(bool failed);
    void OnConsentFormDismissed(bool failed);
    void InitAdManager();

    bool _isInitAdManagerCalled = false;
    std::function<void()> _initAdManager;
};

}  // namespace game
