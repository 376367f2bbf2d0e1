/*
 * Keeps the player's progress in PlayerPrefs and carries a level from opening to the next scene. A
 * single instance survives scene loads and is reached through instance(). OpenLevel stores the
 * level and starts a fresh attempt, WinGame or SkipLevel decides that attempt, and LevelPassed
 * acts on the decision once: it unlocks, reports, and loads what follows. The story order, the ad
 * and promo thresholds and the push setup draw on remote configuration, so the order and the push
 * setup wait until it is ready. Gift offers, the back key and pausing run beside this flow and
 * share the PopUpState flags with it.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "base/Invariant.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/AdFacade.h"
#include "game/core/AudioManager.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/BuildSettings.h"
#include "game/core/CoinOfficer.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/ILevelProgressReporter.h"
#include "game/core/PartnerPopUpActor.h"
#include "game/core/PlayerPrefsExtended.h"
#include "game/core/PopUpState.h"
#include "game/core/SceneHierarchyOfficer.h"
#include "game/services/FirebaseRemoteConfigController.h"

namespace game {

using engine::PlayerPrefs;
using RC = FirebaseRemoteConfigController;

namespace {

Ref<GameManager> g_instance;
Event<int> g_onLevelStarted;
Event<int> g_onLevelCompleted;
// The listeners go together with the instance, as callbacks registered before the reset would
// otherwise still be called after it.
engine::StaticState resetGameManager{[] {
    g_instance = nullptr;
    g_onLevelStarted.RemoveAllListeners();
    g_onLevelCompleted.RemoveAllListeners();
}};

// A number read from storage may lie outside 0 to kStoryCount - 1; it then gives no story rather
// than an enum value that names none.
std::optional<GameManager::Story> StoryFromNumber(int number) {
    if (number < 0 || number >= kStoryCount) return std::nullopt;
    return static_cast<GameManager::Story>(number);
}

// Fills up with leading zeros: Pad(7, 3) builds the pattern {0:D3} and gives 007. A longer number
// is not cut.
std::string Pad(int value, int digits) { return base::Format("{0:D" + std::to_string(digits) + "}", value); }

// Saved progress hangs on these strings: if a story's name or a suffix changes, the values stored
// under the old key are no longer found.
std::string Key(GameManager::Story story, const char* suffix) { return std::string(StoryName(story)) + suffix; }

// OpenLevel files the start time under this key and LogLevelPassed looks it up again, so both have
// to build it here.
std::string StartKey(GameManager::Story story, int level) {
    return std::string(StoryName(story)) + "_" + Pad(level, 3);
}

std::string SkippedKey(GameManager::Story story, int level) {
    return "skipped" + std::string(StoryName(story)) + std::to_string(level);
}

}  // namespace

GameManager* GameManager::instance() { return g_instance.get(); }
Event<int>& GameManager::OnLevelStarted() { return g_onLevelStarted; }
Event<int>& GameManager::OnLevelCompleted() { return g_onLevelCompleted; }

// The numbers are totals as GetGlobalLevel counts them, not level indexes within a story;
// LogLevelPassed does the lookup.
GameManager::GameManager() : storyOrderList(kDefaultStoryOrder.begin(), kDefaultStoryOrder.end()) {
    for (const auto& [n, token] : BuildSettings::AdjustMilestoneTokens()) adjustConversationLevels[n] = token;
}

// ---- progress

int GameManager::GetCurrentLevel(Story story) const { return PlayerPrefs::GetInt(Key(story, "currentLevel"), 0); }

void GameManager::SetCurrentLevel(Story story, int level) {
    PlayerPrefs::SetInt(Key(story, "currentLevel"), level);
    PlayerPrefs::Save();
}

// The default of 1 means that an untouched story adds nothing in GetGlobalLevel, which subtracts 1
// from each.
int GameManager::GetLastUnlockedLevel(Story story) const {
    return PlayerPrefs::GetInt(Key(story, "lastUnlockedLevel"), 1);
}

// Only ever raises the stored index, so replaying an old level loses no progress. The cap is the
// list's last index, the end marker: with 22 entries, 25 is stored as 21. Without a list there is
// no cap.
void GameManager::SetLastUnlockedLevel(Story story, int level) {
    if (const auto* list = LevelListOf(story); list && !list->empty())
        level = std::min(level, static_cast<int>(list->size()) - 1);
    if (level > GetLastUnlockedLevel(story)) PlayerPrefs::SetInt(Key(story, "lastUnlockedLevel"), level);
}

int GameManager::GetLastPlayedLevel(Story story) const { return PlayerPrefs::GetInt(Key(story, "lastPlayedLevel"), 1); }

void GameManager::SetLastPlayedLevel(Story story, int level, const std::string& from) {
    base::Log::Info("SetLastPlayedLevel from : " + from + "story: " + std::string(StoryName(story)) +
                    " level: " + std::to_string(level));
    PlayerPrefs::SetInt(Key(story, "lastPlayedLevel"), level);
    PlayerPrefs::Save();
}

GameManager::Story GameManager::lastPlayedStory() const {
    auto story = StoryFromNumber(PlayerPrefs::GetInt("lastPlayedStory", static_cast<int>(Story::Emily)));
    return story ? *story : Story::Emily;
}

void GameManager::SetLastPlayedStory(Story story) {
    PlayerPrefs::SetInt("lastPlayedStory", static_cast<int>(story));
    PlayerPrefs::Save();
}

int GameManager::totalLevelPlayedCounter() const { return PlayerPrefs::GetInt("totalLevelPlayedCounter", 0); }

void GameManager::SetTotalLevelPlayedCounter(int value) {
    PlayerPrefs::SetInt("totalLevelPlayedCounter", value);
    PlayerPrefs::Save();
}

const Strings::LevelLists& GameManager::currentLanguageLevelList() const { return Strings::levels(); }

const std::vector<int>* GameManager::LevelListOf(Story story) const {
    const auto& lists = Strings::levels();
    auto it = lists.find(story);
    return it == lists.end() ? nullptr : &it->second;
}

// The level is a position in the language's list, and the number found there goes into the scene
// name: in a list 0, 5, 2, 9, level 3 gives the story's name followed by 9. OpenLevel brings the
// level into range first, so the exception is for calls made in another state.
std::string GameManager::currentLevelLocal() const {
    const auto* list = LevelListOf(currentStory);
    int level = currentLevel();
    if (!list || level < 0 || level >= static_cast<int>(list->size()))
        throw std::out_of_range("No level " + std::to_string(level) + " in the list of " +
                                std::string(StoryName(currentStory)));
    return std::string(StoryName(currentStory)) + std::to_string((*list)[static_cast<size_t>(level)]);
}

// Built on the first call for each language and then kept, leaving out stories without levels in
// that language. The returned reference points into the cache, which ApplyStoryOrderFromRC clears,
// so don't hold it across that call.
const std::vector<GameManager::Story>& GameManager::storyOrder() {
    Strings::Language lang = Strings::curLang();
    auto it = storyOrders.find(lang);
    if (it != storyOrders.end()) return it->second;
    std::vector<Story> order;
    for (Story s : storyOrderList)
        if (const auto* list = LevelListOf(s); list && !list->empty()) order.push_back(s);
    return storyOrders[lang] = std::move(order);
}

// A story is complete once its end marker is unlocked: with 22 entries that is index 21, as 21 + 1
// >= 22. A story without a list is not complete, while an empty list counts as complete.
bool GameManager::IsStoryCompleted(Story story) const {
    const auto* list = LevelListOf(story);
    if (!list) return false;
    return GetLastUnlockedLevel(story) + 1 >= static_cast<int>(list->size());
}

// Looks just at the stories listed for the current language, so switching language can change the
// answer.
bool GameManager::isAllCompleted() const {
    for (const auto& [story, list] : Strings::levels())
        if (!IsStoryCompleted(story)) return false;
    return true;
}

// Sums over all stories whatever the language: with two stories unlocked up to 4 and 3 and the
// rest at 1, the total is 3 + 2 = 5. Milestones, the rating threshold and the banner threshold
// compare against this number.
int GameManager::GetGlobalLevel() const {
    int total = 0;
    for (int s = 0; s < kStoryCount; ++s) total += GetLastUnlockedLevel(static_cast<Story>(s)) - 1;
    return total;
}

// The stored index may lie past the end of the current language's list, where currentLevelLocal
// would throw; it is pulled back to the last entry.
void GameManager::InitLevelList() {
    const auto* list = LevelListOf(currentStory);
    if (!list || list->empty()) return;
    int last = static_cast<int>(list->size()) - 1;
    if (currentLevel() > last) SetCurrentLevel(last);
}

// Entries that are not strings or name no known story are skipped. If nothing usable remains, or
// parsing throws, the order in force stays as it was.
void GameManager::ApplyStoryOrderFromRC() {
    try {
        const std::string& text = RC::new_story_order;
        if (text.empty()) return;
        auto json = base::Json::Parse(text);
        if (!json.is_array() || json.empty()) return;
        std::vector<Story> parsed;
        for (const auto& item : json) {
            if (!item.is_string()) continue;
            if (auto s = ParseStory(base::StringUtil::Trim(item.get<std::string>()))) parsed.push_back(*s);
        }
        if (parsed.empty()) return;
        storyOrderList = std::move(parsed);
        // The cached orders were built from the previous list and would go on being returned
        // without this.
        storyOrders.clear();
    } catch (const std::exception& e) {
        base::Log::Error(std::string("[GameManager] ApplyStoryOrderFromRC: ") + e.what());
    }
}

bool GameManager::IsLevelSkipped(int i) const { return PlayerPrefs::GetInt(SkippedKey(currentStory, i), 0) == 1; }
void GameManager::SetLevelSkipped(int i) { PlayerPrefs::SetInt(SkippedKey(currentStory, i), 1); }
void GameManager::SetLevelNotSkipped(int i) { PlayerPrefs::SetInt(SkippedKey(currentStory, i), 0); }

bool GameManager::hintOrAdPanelOn() { return PopUpState::AnyBlockingOpen(); }

DeviceOrientation GameManager::orientation() { return Input::deviceOrientation(); }

namespace {
// A date that was never stored reads as MinValue, so no sale is running.
bool SaleRunning(const char* key) {
    return base::DateTime::Now() < PlayerPrefsExtended::GetDateTime(key, base::DateTime::MinValue());
}
}  // namespace

bool GameManager::IsTemp50Sale() { return SaleRunning("hint_sale50_until"); }
bool GameManager::IsTemp20Sale() { return SaleRunning("hint_sale20_until"); }
bool GameManager::IsTemp10Sale() { return SaleRunning("hint_sale10_until"); }
int GameManager::TotalWithdrawnOfferwallCredits() { return PlayerPrefs::GetInt("TotalWithdrawnOfferwallCredits", 0); }
void GameManager::SetTotalWithdrawnOfferwallCredits(int value) {
    PlayerPrefs::SetInt("TotalWithdrawnOfferwallCredits", value);
}

// Created at the first call and stored, so later calls return the same id as long as the
// preference exists.
std::string GameManager::guid() {
    if (!PlayerPrefs::HasKey("guid")) PlayerPrefs::SetString("guid", "zq2_" + base::Guid::NewGuid().ToString());
    return PlayerPrefs::GetString("guid");
}

// ---- lifecycle

void GameManager::Awake() {
    // A second manager, such as one in a reloaded scene, removes itself before it touches settings
    // or listeners. Start, Update and OnApplicationPause repeat the test so that a duplicate does
    // nothing there either.
    if (g_instance && g_instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    g_instance = this;
    Object::DontDestroyOnLoad(gameObject());
    Application::SetTargetFrameRate(60);
    RC::currentLanguageName = [] { return std::string(Strings::Name(Strings::curLang())); };
    if (coinOfficer) coinOfficer->SetCoins(PlayerPrefs::GetInt("coins", 50));
    bonusCounter = -2;
    Strings::Init();
    // Needs the level lists, so it comes after Strings::Init.
    InitLevelList();
    // The configuration may have arrived before this object woke; otherwise the order is applied
    // once, when it does. The listener captures this, hence lifeToken() as its owner.
    if (RC::isInited()) ApplyStoryOrderFromRC();
    else RC::OnInited.AddListener([this] { ApplyStoryOrderFromRC(); }, {.owner = lifeToken(), .once = true});
}

void GameManager::Start() {
    if (g_instance.get() != this) return;
    // The key makes this a one-time check: a player who is already at or past the rating level
    // when it first runs is marked, and one who gets there later is not.
    if (!PlayerPrefs::HasKey("rater_tagged")) {
        PlayerPrefs::SetInt("rater_tagged", 1);
        if (GetGlobalLevel() >= RC::rate_level_index_android) {
            PlayerPrefs::SetInt("old_rater", 1);
            base::Log::Info("marked old rater");
        }
    }
    // Stored once, in UTC seconds; TimePassedForLevel measures from it.
    if (!PlayerPrefs::HasKey("firstStart"))
        PlayerPrefs::SetInt("firstStart", static_cast<int>(base::DateTime::UtcNow().ToUnixTimeSeconds()));
    // Fixed at the first start that finds no value: 1 without any progress, -1 with some. It isn't
    // recalculated as the player advances.
    if (!PlayerPrefs::HasKey("new_user")) PlayerPrefs::SetInt("new_user", GetGlobalLevel() < 1 ? 1 : -1);
    if (CoreServices::NotificationPermissionRequested()) InitFCM();
    StartCoroutine(GiftTimers());
}

void GameManager::OnDestroy() {
    // The handlers were registered with this object's pointer, so they have to go before it does.
    // A duplicate never registered and leaves the real manager's handlers alone.
    if (pushRegistered_) CoreServices::UnregisterPushHandlers(this);
    pushRegistered_ = false;
}

// ---- opening levels and scenes

void GameManager::OpenLevel(int levelIndex, const std::string& calledFrom) {
    // PartnerEndPopUpCheck, started at the end of this method, reads this after its wait.
    lastCalledFrom = calledFrom;
    BeginAttempt();
    int level = std::max(levelIndex, 0);
    const auto* list = LevelListOf(currentStory);
    if (level >= 1) {
        // Only playable indexes open a level: the end marker (a finished story) restarts the story,
        // and a story without a list in this language goes back to the start screen.
        int count = list ? static_cast<int>(list->size()) : 0;
        // Index 0 stands for the start screen and the last entry is the end marker, so a list
        // needs three entries to hold one playable level. With 22 entries, 1 to 20 open as asked
        // and 21 becomes 1.
        if (count < 3) {
            base::Log::Error("[GameManager] OpenLevel: " + std::string(StoryName(currentStory)) +
                             " has no levels in this language");
            level = 0;
        } else if (level > count - 2) {
            level = 1;
        }
    }
    // Has to be stored before currentLevelLocal below, which reads the level back to build the
    // scene name.
    SetCurrentLevel(currentStory, level);
    SetLastUnlockedLevel(currentStory, level);
    if (level < 1) {
        if (AudioManager* am = AudioManager::instance()) am->PlayMusic(am->music);
        LoadSceneAsync("StartScreen");
    } else {
        std::string sceneName = currentLevelLocal();
        try {
            std::string story(StoryName(currentStory));
            LogFirebaseEvent("c_level_start_" + story + "_" + Pad(level, 3));
            // Assigning the whole map drops earlier starts, so it holds the latest opening alone.
            // LogLevelPassed takes the duration from it.
            _levelStartTime = {{StartKey(currentStory, level), Time::time()}};
            LogFirebaseEvent("c_start_level", {{"story", story}, {"level", Pad(level, 4)}});
            CoreServices::FacebookLogEvent(base::Format("Level_Started_{0}_{1}_{2}",
                                                        std::string(Strings::Name(Strings::curLang())), story,
                                                        Pad(level, 3)));
        } catch (...) {
            // Analytics never stops an opening.
        }
        SetLastPlayedLevel(currentStory, level, "OpenLevel");
        SetLastPlayedStory(currentStory);
        LoadSceneAsync(sceneName);
        // The load has been requested by now but need not have finished, so listeners can't count
        // on the new scene's objects.
        if (g_onLevelStarted.HasListeners()) g_onLevelStarted.Invoke(level);
    }
    // Runs for the next scene that loads and is used up by it, even if the flag is not set. The
    // flag is cleared after opening, so one shop visit brings up the panel once.
    SceneManager::sceneLoaded().AddListener(
        [](Scene, LoadSceneMode) {
            if (!PopUpState::shopOpenedShowAd) return;
            PopUpState::watchAdAfterShop.Open();
            PopUpState::shopOpenedShowAd = false;
        },
        {.owner = lifeToken(), .once = true});
    StartCoroutine(PartnerEndPopUpCheck());
}

// Opens the partner pop-up after one particular story has been finished. Both conditions are read
// after the wait, so if OpenLevel is called again within those 0.2 seconds, the newer caller's
// name is what counts.
Routine GameManager::PartnerEndPopUpCheck() {
    co_await WaitForSeconds{0.2f};
    if (lastCalledFrom != "StoryCompletedWheelBonus" && lastCalledFrom != "StoryCompletedNextLevelPanel" &&
        lastCalledFrom != "StoryCompletedWheel")
        co_return;
    if (lastPlayedStory() != Story::QuestForZorbelDragon) co_return;
    if (auto* partner = engine::FindObjectOfType<PartnerPopUpActor>()) partner->OpenTheEndPopUp(false);
    else base::Log::Info("Couldn't find zovuzaRivozPopUpActor");
}

// Unlike LoadSceneAsync, this starts a new attempt and does not tell the scene hierarchy officer.
void GameManager::LoadScene(const std::string& sceneName) {
    if (AudioManager* am = AudioManager::instance()) am->StopAll();
    if (GameManager* gm = instance()) gm->BeginAttempt();
    SceneManager::LoadScene(sceneName, LoadSceneMode::Single);
}

// Leaves the attempt as it is: after a pass, the NextLevel scene still has a decided attempt, and
// a late win or skip there is refused until OpenLevel or LoadScene starts a new one.
std::shared_ptr<AsyncOperation> GameManager::LoadSceneAsync(const std::string& sceneName) {
    if (GameManager* gm = instance(); gm && gm->sceneHierarchyOfficer) gm->sceneHierarchyOfficer->OpenAScene(sceneName);
    if (AudioManager* am = AudioManager::instance()) am->StopAll();
    return SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Single);
}

void GameManager::OpenSettingsPanel() { LoadSceneAsync("Settings"); }
void GameManager::OpenShopPanel() { LoadSceneAsync("Shop"); }
void GameManager::OpenLevelsPanel() { LoadSceneAsync("Levels"); }
void GameManager::OpenRateLevel() { LoadSceneAsync("LevelRate"); }
void GameManager::OpenBonusScene() { LoadSceneAsync("BonusScreen"); }
void GameManager::OpenComingSoonScene() { LoadSceneAsync("ComingSoonLevel"); }
void GameManager::OpenWheelScene() { LoadSceneAsync("WheelScreen"); }

// ---- the attempt

void GameManager::BeginAttempt() {
    attempt_ = AttemptOutcome::Open;
    passDone_ = false;
    PopUpState::skipInProgress = false;
}

// Moves the attempt to an outcome and tells whether that was allowed. A win or a failure needs an
// open attempt, so the first of them holds. A skip is also allowed after a failure: Open, Failed,
// Skipped works, while Open, Failed, Won stops at Failed.
bool GameManager::DecideAttempt(AttemptOutcome outcome) {
    switch (outcome) {
        case AttemptOutcome::Open: return false;
        case AttemptOutcome::Won:
        case AttemptOutcome::Failed:
            if (attempt_ != AttemptOutcome::Open) return false;
            break;
        case AttemptOutcome::Skipped:
            if (attempt_ == AttemptOutcome::Won || attempt_ == AttemptOutcome::Skipped || passDone_) return false;
            break;
    }
    attempt_ = outcome;
    return true;
}

// ---- passing levels

void GameManager::WinGame(Transform* parent, float wait) {
    GameManager* gm = instance();
    if (!gm || !parent) return;
    // The tick's wait runs on the target's first behaviour. A target that cannot run it leaves
    // the attempt open: a win that never starts must not lock the level.
    Behaviour* host = parent->gameObject()->GetComponent<Behaviour>();
    if (!host || !host->gameObject()->activeInHierarchy()) return;
    // Decided before the wait, so a second win or a failure arriving while the tick is pending is
    // turned away.
    if (!gm->DecideAttempt(AttemptOutcome::Won)) return;
    Ref<Transform> target = parent;
    ExtensionMethods::WaitAndDo(host, wait, [target] {
        GameManager* g = instance();
        // The target may have been destroyed during the wait, in which case no tick appears.
        if (!g || !target) return;
        if (AutoDestroySelf* tick = Instantiate(g->correctPrefab, target.get())) tick->WinOnDestroyed();
    });
}

bool GameManager::SkipLevel() {
    // Deciding first keeps a level that is already won from being marked as skipped. LevelPassed
    // then finds the attempt in the Skipped state and goes on.
    if (!DecideAttempt(AttemptOutcome::Skipped)) return false;
    SetLevelSkipped(currentLevel());
    LevelPassed(true);
    return true;
}

// Turns a decided attempt into progress: stores the next level, unlocks it, reports, and picks the
// scene that follows. It works from WinGame or SkipLevel, where the outcome is set already, and as
// a direct call, where it sets the outcome itself. A plain pass after a failure or a skip does
// nothing.
void GameManager::LevelPassed(bool isSkipped) {
    // One pass per attempt: a direct call decides the attempt as a win (or a skip).
    if (passDone_) return;
    if (isSkipped) {
        if (attempt_ != AttemptOutcome::Skipped && !DecideAttempt(AttemptOutcome::Skipped)) return;
    } else {
        if (attempt_ == AttemptOutcome::Open) DecideAttempt(AttemptOutcome::Won);
        if (attempt_ != AttemptOutcome::Won) return;
    }
    // Set before the work starts, so a completion listener that calls back in here cannot cause a
    // second pass, nor can a retry after an exception.
    passDone_ = true;
    try {
        Story story = currentStory;
        int i = currentLevel();
        SetLastPlayedLevel(story, i + 1, "LevelPassed1");
        if (!isSkipped) {
            // Has its own handler because an exception reaching the outer one would skip the
            // unlocking below.
            try {
                CoreServices::FacebookLogEvent(base::Format("Level_Completed_{0}_{1}_{2}",
                                                            std::string(Strings::Name(Strings::curLang())),
                                                            std::string(StoryName(story)), Pad(i, 3)));
            } catch (...) {
            }
            // A real win wipes the mark left by an earlier skip of the same level.
            SetLevelNotSkipped(i);
        }
        // Taken before unlocking so that a first completion can be told from a replay: on a replay
        // the value does not rise and the story events stay out.
        const int before = GetLastUnlockedLevel(story);
        SetLastUnlockedLevel(story, i + 1);
        // Has to follow the unlocking, since the total it reports counts the level just passed.
        LogLevelPassed();
        const auto* list = LevelListOf(story);
        // The last playable level sits just before the end marker: index 20 in a list of 22.
        // Passing it unlocks 21, which is what IsStoryCompleted asks for.
        if (list && i == static_cast<int>(list->size()) - 2) {
            if (before < GetLastUnlockedLevel(story) && IsStoryCompleted(story)) {
                newCompletedStory = story;
                const auto& order = storyOrder();
                // In an order of two stories the first is also the second to last; this branch is
                // tested first, so just its event is sent.
                if (!order.empty() && order.front() == story) {
                    LogFirebaseEvent("c_start_first_locked_story");
                    CoreServices::AttributionEvent(std::string(BuildSettings::kFirstStoryCompletedToken), {});
                } else if (order.size() >= 2 && order[order.size() - 2] == story) {
                    LogFirebaseEvent("c_start_last_story");
                    CoreServices::AttributionEvent(std::string(BuildSettings::kSecondToLastStoryCompletedToken), {});
                }
            }
            if (isAllCompleted()) PlayerPrefs::SetInt("feedback_waiting", 1);
            LoadSceneAsync("FinalLevel");
            SetLastPlayedLevel(story, i + 1, "LevelPassed");
            return;
        }
        // Below the configured total, or with no ad loaded, the next scene opens without an ad.
        // LogLevelPassed has brought the counter up to date just before.
        if (totalLevelPlayedCounter() < RC::first_interstitial_level_android || !AdFacade::IsInterstitialAdReady()) {
            LoadSceneAsync("NextLevel");
            return;
        }
        auto op = LoadSceneAsync("NextLevel");
        if (!op) return;
        // The scene loads in the background but may not appear yet. HoldForInterstitial must allow
        // it again on each of its paths, or the player stays in the old scene.
        op->SetAllowSceneActivation(false);
        StartCoroutine(HoldForInterstitial(op));
    } catch (const std::exception& e) {
        base::Log::Error(std::string("[GameManager] LevelPassed: ") + e.what());
    }
}

// Waits for 0.9 rather than 1 because activation is still held back and the load cannot complete
// without it. The wait uses real time, so a paused or slowed game clock does not stretch it.
Routine GameManager::HoldForInterstitial(std::shared_ptr<AsyncOperation> op) {
    while (op->progress() < 0.9f) co_await WaitForSecondsRealtime{0.05f};
    // Asked again because the ad may have gone while the scene was loading. The callback ignores
    // its argument, so the scene is released whatever the ad reports, and its copy of op keeps the
    // operation alive until then.
    if (AdFacade::IsInterstitialAdReady()) {
        AdFacade::ShowInterstitial([op](bool) { op->SetAllowSceneActivation(true); });
    } else {
        op->SetAllowSceneActivation(true);
    }
}

// Reports a pass under two numbers: i is the level's index in its story, n the total over all
// stories. Milestone events go by n and have to match it exactly; per-level events go by i.
void GameManager::LogLevelPassed() {
    Story story = currentStory;
    int i = currentLevel();
    const int n = GetGlobalLevel();
    if (n != totalLevelPlayedCounter()) SetTotalLevelPlayedCounter(n);
    std::string storyName(StoryName(story));
    LogFirebaseEvent("c_level_complete_" + storyName + "_" + Pad(i, 3));
    auto contains = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    if (contains(firebaseConversationLevels, n)) LogFirebaseEvent("c_level_complete_" + std::to_string(n));
    // No start is found if the level was not the last one opened through OpenLevel in this run;
    // the event is then left out. Durations are rounded to hundredths: 12.3456 becomes 1234.56,
    // then 1235, then 12.35.
    if (auto it = _levelStartTime.find(StartKey(story, i)); it != _levelStartTime.end()) {
        double duration = std::nearbyint((static_cast<double>(Time::time()) - it->second) * 100.0) / 100.0;
        LogFirebaseEvent("c_complete_level", {{"story", storyName}, {"level", Pad(i, 4)}, {"duration", duration}});
    }
    if (contains(facebookConversationLevels, n)) {
        try {
            CoreServices::FacebookLogEvent("c_level_complete_" + std::to_string(n));
        } catch (...) {
        }
    }
    if (auto it = adjustConversationLevels.find(n); it != adjustConversationLevels.end()) {
        std::string reached = "adjust_reach_level_" + std::to_string(n);
        // The key is written only once the event has gone out, so each milestone is sent a single
        // time. If too little time has passed, nothing is stored and a later pass with the same
        // total tests again.
        if (!PlayerPrefs::HasKey(reached) && TimePassedForLevel(n)) {
            CoreServices::AttributionEvent(it->second, {});
            PlayerPrefs::SetInt(reached, 1);
        }
    }
    SafeInvokeOnLevelCompleted(i);
    bool hasRecord = PlayerPrefs::HasKey("completedLevels");
    bool seen = false;
    // Compares whole items, so level 1 is not found in a record that holds just 12.
    if (hasRecord)
        for (const auto& item : base::StringUtil::Split(PlayerPrefs::GetString("completedLevels"), ','))
            if (item == std::to_string(i)) seen = true;
    std::string line = "Current Story: " + storyName + " CurrentLevel: " + std::to_string(i);
    if (!seen) {
        SendLevelCompleteEvent(i);
        if (hasRecord) base::Log::Info(line + " is completed for the first time");
    } else {
        base::Log::Info(line + " already Completed");
    }
    if (ILevelProgressReporter* progress = ILevelProgressReporter::Bound()) progress->ReportLevelComplete(n);
    // Comes after the lookup above; stored earlier, the level would count as already completed on
    // its first pass.
    SaveTheCompletedLevel(i);
    if (n >= RC::first_banner_level_android && !AdFacade::IsBannerViewVisible()) AdFacade::ShowBanner();
}

// Asks for at least 6 seconds since the first start per level counted: n = 10 needs 60. Players
// not marked as new, or without a mark, pass at once.
bool GameManager::TimePassedForLevel(int n) const {
    if (PlayerPrefs::GetInt("new_user", -1) == -1) return true;
    double now = static_cast<double>(base::DateTime::UtcNow().ToUnixTimeSeconds());
    double first = PlayerPrefs::GetInt("firstStart", 0);
    return now - first >= 6.0 * n;
}

// The first entry gives a record such as ,5, whose leading empty item matches no level when it is
// split. Replays append the number again, which the lookup tolerates.
void GameManager::SaveTheCompletedLevel(int level) {
    std::string record = PlayerPrefs::GetString("completedLevels", "");
    PlayerPrefs::SetString("completedLevels", record + "," + std::to_string(level));
}

// A subscriber that throws is logged by name, and the exception does not cut short the rest of
// LogLevelPassed.
void GameManager::SafeInvokeOnLevelCompleted(int level) {
    if (!g_onLevelCompleted.HasListeners()) return;
    g_onLevelCompleted.InvokeIsolated(
        [](const std::string& name, std::exception_ptr error) {
            base::Log::Error("OnLevelCompleted subscriber crashed: " + name);
            base::Log::Exception(error);
        },
        level);
}

// Sends the event only if this install's network is in the configured list. Case is ignored, and
// so are blanks around the listed names.
void GameManager::SendLevelCompleteEvent(int level) {
    try {
        std::string networks = RC::GetLevelCompletedEventNetworks();
        std::string mine = base::StringUtil::ToLowerInvariant(PlayerPrefs::GetString("AdjustNetworkName", ""));
        bool listed = false;
        for (const auto& item : base::StringUtil::Split(networks, ',')) {
            // An empty list is one empty item: it names the installs without a network name.
            if (base::StringUtil::ToLowerInvariant(base::StringUtil::Trim(item)) == mine) listed = true;
        }
        if (!listed) return;
        CoreServices::AttributionEvent(std::string(BuildSettings::kLevelCompleteToken),
                                       {{"level_complete", base::Format("{0:D4}", level)}});
    } catch (const std::exception&) {
        base::Log::Error("Adjust EventLog Error.");
    }
}

void GameManager::LogFirebaseEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    try {
        CoreServices::AnalyticsEvent(eventName, parameters);
    } catch (...) {
        // Analytics never stops the game.
    }
}

// ---- gifts and pacing

bool GameManager::DailyGiftReady() {
    // With no date stored this reads MaxValue, so the gift is not due until SetDailyGiftTomorrow
    // has run once and a day has gone by.
    return base::DateTime::Now() > PlayerPrefsExtended::GetDateTime("give_daily_gift_at", base::DateTime::MaxValue());
}

void GameManager::SetDailyGiftTomorrow() {
    PlayerPrefsExtended::SetDateTime("give_daily_gift_at", base::DateTime::Now().AddDays(1));
}

bool GameManager::isNotificationBulbGiftWaitingToBeOpen() {
    return base::DateTime::Now() > PlayerPrefsExtended::GetDateTime("give_bulb_gift_at", base::DateTime::MaxValue());
}

// Offers at most one gift, the bulb gift before the daily one. Force replaces just the need for a
// loaded rewarded ad; the date, the language and the open pop-up check still apply.
void GameManager::GiveNotificationGift(bool force) {
    // A gift pop-up that is already open (paying out) is not offered again.
    if (PopUpState::dailyGiftOpened || PopUpState::notificationGiftOpened) return;
    const auto& langs = PopUpState::giftLanguages();
    bool supported = std::find(langs.begin(), langs.end(), Strings::curLang()) != langs.end();
    if (!supported) return;
    bool adOrForce = force || AdFacade::IsRewardedAdReady();
    if (isNotificationBulbGiftWaitingToBeOpen() && adOrForce) {
        // Without its pop-up in the loaded scenes the gift waits: no date moves, no daily gift.
        if (!PopUpState::notificationGift.Open()) return;
        // MaxValue switches the bulb gift off until a new date is stored, and moving the daily
        // gift on by a day keeps the next check from offering it right after.
        PlayerPrefsExtended::SetDateTime("give_bulb_gift_at", base::DateTime::MaxValue());
        SetDailyGiftTomorrow();
        return;
    }
    if (DailyGiftReady() && adOrForce) PopUpState::dailyGift.Open();
}

// Tries at 0, 2, 4, 8 and 10 seconds of game time while waiting for an ad to load, then at 15
// seconds without requiring one.
Routine GameManager::GiftTimers() {
    GiveNotificationGift(false);
    for (float wait : {2.0f, 2.0f, 4.0f, 2.0f}) {
        co_await WaitForSeconds{wait};
        GiveNotificationGift(false);
    }
    co_await WaitForSeconds{5.0f};
    GiveNotificationGift(true);
}

// With a first level of 5 and a step of 3, the promo shows at 5, 8, 11 and so on. A step of -1
// means at each level from the first on.
bool GameManager::CanShowCrossPromo() const {
    int c = currentLevel();
    int a = RC::show_cross_promo_after_level_android;
    int e = RC::show_cross_promo_every_x_levels_android;
    if (c < a) return false;
    if (e == 0) return c == a;  // only the first qualifying level (and no division by zero)
    if (e == -1) return true;
    return (c - a) % e == 0;
}

// ---- back key, pause

void GameManager::Update() {
    if (g_instance.get() != this) return;
    if (Input::GetKeyDown(KeyCode::Escape)) OnBackKey();
}

void GameManager::OnBackKey() {
    // An open pop-up blocks navigation, so the key cannot change the scene beneath it.
    if (hintOrAdPanelOn()) return;
    const std::string& scene = SceneManager::GetActiveScene().name();
    if (scene == "StartScreen") {
        PopUpState::quit.Open();
    } else if (scene == "OtherGames") {
        LoadSceneAsync("Settings");
    } else if (scene == "LevelRate") {
        OpenLevel(0, "GameManager1");
    } else {
        bool levelScene = false;
        // Level scenes are recognised by a story's name inside the scene's name, which is how
        // currentLevelLocal builds them. They lead to the start screen; other scenes return to the
        // current level.
        for (const auto& [story, list] : Strings::levels())
            if (scene.find(StoryName(story)) != std::string::npos) levelScene = true;
        if (levelScene) OpenLevel(0, "GameManager2");
        else OpenLevel(currentLevel(), "GameManager3");
    }
}

void GameManager::OnApplicationPause(bool paused) {
    if (g_instance.get() != this) return;
    // Runs on pausing and on resuming, so the daily gift falls due a day after the latest of
    // either. The offer at the end of this method can therefore bring up just the bulb gift.
    SetDailyGiftTomorrow();
    if (paused) return;
    // Activation has to wait for initialisation, so when that is still to be done it moves into
    // the callback.
    if (CoreServices::FacebookIsInitialized()) CoreServices::FacebookActivateApp();
    else CoreServices::FacebookInitialize([] { CoreServices::FacebookActivateApp(); });
    GiveNotificationGift(false);
}

void GameManager::Quit() { CoreServices::SendAppToBackground(); }

// ---- push messages

void GameManager::InitFCM() {
    if (RC::isInited()) InitFCM2();
    else RC::OnInited.AddListener([this] { InitFCM2(); }, {.owner = lifeToken(), .once = true});
}

void GameManager::InitFCM2() {
    CoreServices::RegisterPushHandlers(this);
    // Tells OnDestroy that there are handlers to remove.
    pushRegistered_ = true;
    // Brings the topic subscription in line with the stored choice at each start, in both
    // directions.
    if (CoreServices::NotificationsOn()) FCMSubscribe();
    else FCMUnSubscribe();
    base::Log::Info("---------------Firebase Messaging Initialized");
    CoreServices::RequestPushPermission([] { base::Log::Info("---------------FCM RequestPermissionAsync"); });
}

void GameManager::FCMSubscribe() {
    CoreServices::SubscribeTopic("main", [] { base::Log::Info("---------------SUBSCRIBED TO main topic."); });
}

void GameManager::FCMUnSubscribe() { CoreServices::UnsubscribeTopic("main"); }

// Only writes to the log. Title and body exist just for messages with a notification part, and the
// channel id is optional even then.
void GameManager::OnMessageReceived(const std::string& sender, const PushMessage& message) {
    base::Log::Info("Received a new message");
    if (message.notification) {
        base::Log::Info("title: " + message.notification->title);
        base::Log::Info("body: " + message.notification->body);
        if (message.notification->androidChannelId)
            base::Log::Info("android channel_id: " + *message.notification->androidChannelId);
    }
    if (!sender.empty()) base::Log::Info("from: " + sender);
    if (!message.link.empty()) base::Log::Info("link: " + message.link);
    if (!message.data.empty()) {
        base::Log::Info("data:");
        for (const auto& [k, v] : message.data) base::Log::Info("  " + k + ": " + v);
    }
}

// Notes the arrival alone; the token itself stays out of the log.
void GameManager::OnTokenReceived(const std::string&, const std::string&) {
    base::Log::Info("Received Registration Token");
}

}  // namespace game
