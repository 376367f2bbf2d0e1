#pragma once
// The one persistent game object: the story order, the current story and level, per-story
// progress in the settings store, opening, winning, skipping and passing levels, the gift
// timers, the back key and the level analytics.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/core/CoreServices.h"
#include "game/core/Strings.h"
#include "game/core/UnitySerializedDictionary.h"
#include "game/Prelude.h"
#include "game/Story.h"

namespace engine {
class DeviceOrientationSource;
}

namespace game {

class AutoDestroySelf;
class CoinOfficer;
class RateUsOfficer;
class SceneHierarchyOfficer;

class GameManager : public Behaviour {
public:
    using Story = game::Story;
    struct FontMaterial {
        Font font;
        Material material;
        bool operator==(const FontMaterial&) const = default;
    };
    using Language_Font_Dictionary = UnitySerializedDictionary<Strings::Language, Font>;
    using Font_FontMaterial_Dictionary = UnitySerializedDictionary<Font, FontMaterial>;

    // The outcome of one attempt at a level (from its opening or reload to the next one). The
    // first decision holds: a second win, a win then a fail, or a fail then a win does nothing;
    // a skip may still follow a fail.
    enum class AttemptOutcome { Open, Won, Failed, Skipped };

    static GameManager* instance();
    static Event<int>& OnLevelStarted();
    static Event<int>& OnLevelCompleted();

    // ---- editor-set fields
    Ref<CoinOfficer> coinOfficer;
    Ref<SceneHierarchyOfficer> sceneHierarchyOfficer;
    Ref<RateUsOfficer> rateUsOfficer;
    PrefabOf<AutoDestroySelf> correctPrefab;
    PrefabOf<AutoDestroySelf> wrongPrefab;
    AudioMixerGroup soundMixer;
    Language_Font_Dictionary fontsBold, fontsregular, fontsBoldMenu, fontsRegularMenu;
    Font_FontMaterial_Dictionary fontMaps;

    // ---- state
    Event<std::string> DataChangedEvent;
    Story currentStory = Story::Emily;
    int bonusCounter = -1;
    std::string lastCalledFrom;
    Story focusedMenuStory = Story::Fitness;
    int focusedMenuStoryIndex = 0;
    std::vector<Story> storyOrderList;
    std::map<Strings::Language, std::vector<Story>> storyOrders;
    std::optional<Story> newCompletedStory;
    std::map<std::string, float> _levelStartTime;
    std::vector<int> firebaseConversationLevels{10, 20, 50, 100};
    std::vector<int> facebookConversationLevels{10, 20, 50, 100};
    std::map<int, std::string> adjustConversationLevels;

    GameManager();

    // ---- progress
    int GetCurrentLevel(Story story) const;
    void SetCurrentLevel(Story story, int level);
    int currentLevel() const { return GetCurrentLevel(currentStory); }
    void SetCurrentLevel(int level) { SetCurrentLevel(currentStory, level); }
    int GetLastUnlockedLevel(Story story) const;
    // Only ever raises, and never past the story's end marker (Count - 1).
    void SetLastUnlockedLevel(Story story, int level);
    int lastUnlockedLevel() const { return GetLastUnlockedLevel(currentStory); }
    void SetLastUnlockedLevel(int level) { SetLastUnlockedLevel(currentStory, level); }
    int GetLastPlayedLevel(Story story) const;
    void SetLastPlayedLevel(Story story, int level, const std::string& from);
    Story lastPlayedStory() const;
    void SetLastPlayedStory(Story story);
    int totalLevelPlayedCounter() const;
    void SetTotalLevelPlayedCounter(int value);
    // The current language's level lists.
    const Strings::LevelLists& currentLanguageLevelList() const;
    // The open level's scene name: the story name and the level id at the current level.
    std::string currentLevelLocal() const;
    const std::vector<Story>& storyOrder();
    // A story is complete once its highest unlocked level has reached its end marker.
    bool IsStoryCompleted(Story story) const;
    bool isAllCompleted() const;
    int GetGlobalLevel() const;
    void InitLevelList();
    void ApplyStoryOrderFromRC();
    bool IsLevelSkipped(int i) const;
    void SetLevelSkipped(int i);
    void SetLevelNotSkipped(int i);
    // The device's current physical orientation; levels that react to turning the phone read it.
    static DeviceOrientation orientation();
    static int coinAdReward() { return 20; }
    static int notifAdReward() { return 20; }
    static bool hintOrAdPanelOn();
    static bool IsTemp50Sale();
    static bool IsTemp20Sale();
    static bool IsTemp10Sale();
    static int TotalWithdrawnOfferwallCredits();
    static void SetTotalWithdrawnOfferwallCredits(int value);
    // "zq2_" + a GUID, made and stored on first read.
    static std::string guid();

    // ---- opening levels and scenes
    void OpenLevel(int levelIndex, const std::string& calledFrom);
    static void LoadScene(const std::string& sceneName);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& sceneName);
    void OpenSettingsPanel();
    void OpenShopPanel();
    void OpenLevelsPanel();
    void OpenRateLevel();
    void OpenBonusScene();
    void OpenComingSoonScene();
    void OpenWheelScene();

    // ---- passing levels
    static void WinGame(Transform* parent, float wait);
    void LevelPassed(bool isSkipped);
    // False when the attempt is already won or passed: nothing is skipped (the skip pop-up then
    // takes no coins).
    bool SkipLevel();
    // Decides the current attempt once; false (and nothing changes) when it is already decided
    // in a way that excludes this outcome. Levels with a restart of their own use it too.
    bool DecideAttempt(AttemptOutcome outcome);
    AttemptOutcome attemptOutcome() const { return attempt_; }
    // An opening or a reload starts a new attempt.
    void BeginAttempt();
    using AnalyticsParameter = CoreServices::Parameter;
    // An analytics event (parameters: text, floating-point or integer); failures are dropped.
    static void LogFirebaseEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters = {});

    // ---- gifts, pacing, push
    static bool DailyGiftReady();
    static void SetDailyGiftTomorrow();
    static bool isNotificationBulbGiftWaitingToBeOpen();
    void GiveNotificationGift(bool force);
    bool CanShowCrossPromo() const;
    void InitFCM();
    static void FCMSubscribe();
    static void FCMUnSubscribe();
    virtual void OnMessageReceived(const std::string& sender, const PushMessage& message);
    virtual void OnTokenReceived(const std::string& sender, const std::string& token);
    static void Quit();
    void Pass() {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void LogLevelPassed();
    void SafeInvokeOnLevelCompleted(int level);
    void SendLevelCompleteEvent(int level);
    bool TimePassedForLevel(int n) const;
    void SaveTheCompletedLevel(int level);
    void InitFCM2();
    Routine PartnerEndPopUpCheck();
    Routine HoldForInterstitial(std::shared_ptr<AsyncOperation> op);
    Routine GiftTimers();
    void OnBackKey();
    const std::vector<int>* LevelListOf(Story story) const;

    AttemptOutcome attempt_ = AttemptOutcome::Open;
    bool passDone_ = false;
    bool pushRegistered_ = false;
};

}  // namespace game
