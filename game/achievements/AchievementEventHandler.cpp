/*
 * Turns game events into running totals in PlayerPrefs and compares those totals with the target
 * tables, granting what has been reached. Level and hint events are heard from OnEnable on, while
 * coins wait for a coroutine that needs GameManager and its coinOfficer. That coroutine then fills
 * the totals once from earlier progress and evaluates everything. Each path ends in Grant, which
 * drops achievements already confirmed or still awaiting an answer, so the evaluators can run as
 * often as needed.
 */
#include "game/achievements/AchievementEventHandler.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/achievements/AchievementManager.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"
#include "game/engagement/HintEvents.h"

namespace game {

namespace {

using T = AchievementType;
using A = AchievementTargets;

Ref<AchievementEventHandler> s_instance;
// Clears the reference when the engine resets static state, so that Ensure makes a new handler
// afterwards.
const engine::StaticState kResetAchievementEventHandler{[] { s_instance = nullptr; }};

// One row of a target table: type is granted when the matching total is at least target.
struct Threshold {
    AchievementType type;
    int target;
};

// Lowest first, as they are granted.
constexpr Threshold kLevelTargets[] = {{T::FirstStep, A::FirstStepLevels},
                                       {T::FirstChapterDone, A::FirstChapterDoneLevels},
                                       {T::HalfwayThere, A::HalfwayThereLevels},
                                       {T::AdventureContinues, A::AdventureContinuesLevels},
                                       {T::ChapterHunter, A::ChapterHunterLevels}};
constexpr Threshold kHintTargets[] = {{T::FirstHint, A::FirstHint},     {T::HintCurious, A::HintCurious},
                                      {T::HintAddict, A::HintAddict},   {T::HintMaster, A::HintMaster},
                                      {T::HintCollector, A::HintCollector}, {T::HintGatherer, A::HintGatherer}};
// Counted in completed stories. The last row asks for 20 of the 21 in Story, so one story may stay
// unfinished.
constexpr Threshold kStoryTargets[] = {{T::StoryBegins, A::StoryBeginsCompleted},
                                       {T::StoryFollower, A::StoryFollowerCompleted},
                                       {T::StoryHunter, A::StoryHunterCompleted},
                                       {T::StoryExpert, A::StoryExpertCompleted},
                                       {T::StoryLegend, A::StoryLegendCompleted}};
constexpr Threshold kCoinTargets[] = {{T::CoinSaver, A::CoinSaverCollected},
                                      {T::CoinCollector, A::CoinCollectorCollected},
                                      {T::CoinRich, A::CoinRichCollected}};

// Adds to a stored total, counting a missing key as 0, and returns the new total for the
// evaluators. Its Save also covers values set just before the call.
int Add(const char* key, int amount) {
    const int value = PlayerPrefs::GetInt(key, 0) + amount;
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
    return value;
}

// Builds keys such as "ach_granted_FirstStep". Changing a name in kAchievementNames therefore
// changes the key, and the earlier confirmation is no longer found.
std::string GrantedKey(AchievementType type) {
    return std::string(AchievementEventHandler::GrantedPrefix) + std::string(AchievementName(type));
}

}  // namespace

// Does nothing while a handler exists. The object is kept across scene loads, so the listeners and
// the set of unanswered grants outlive a scene.
void AchievementEventHandler::Ensure() {
    if (s_instance) return;
    GameObject* go = GameObject::Create("AchievementEventHandler");
    Object::DontDestroyOnLoad(go);
    s_instance = go->AddComponent<AchievementEventHandler>();
}

AchievementEventHandler* AchievementEventHandler::instance() { return s_instance.get(); }

void AchievementEventHandler::Awake() {
    if (!s_instance) s_instance = this;
}

// Both hint events lead to the same method, so the two kinds of hint share one total. The coin
// listener is added later, by the coroutine.
void AchievementEventHandler::OnEnable() {
    levelListener_ = GameManager::OnLevelCompleted().AddListener(
        this, &AchievementEventHandler::OnLevelCompleted,
        {.owner = lifeToken(), .name = "AchievementEventHandler.OnLevelCompleted"});
    hintListener_ = HintEvents::OnNewHintPurchased().AddListener(this, &AchievementEventHandler::OnNewHintPurchased,
                                                                 {.owner = lifeToken()});
    hint2Listener_ = HintEvents::OnNewHint2Purchased().AddListener(this, &AchievementEventHandler::OnNewHintPurchased,
                                                                   {.owner = lifeToken()});
    StartCoroutine(SubscribeCoinsWhenReady());
}

void AchievementEventHandler::OnDisable() {
    GameManager::OnLevelCompleted().RemoveListener(levelListener_);
    HintEvents::OnNewHintPurchased().RemoveListener(hintListener_);
    HintEvents::OnNewHint2Purchased().RemoveListener(hint2Listener_);
    // The coin listener exists only once the coroutine got that far, and GameManager may already
    // be gone by now.
    if (_coinsSubscribed)
        if (GameManager* gm = GameManager::instance()) gm->DataChangedEvent.RemoveListener(coinListener_);
    _coinsSubscribed = false;
}

// Checks once per frame until both GameManager and its coinOfficer exist, since the coin balance
// is read through them.
Routine AchievementEventHandler::SubscribeCoinsWhenReady() {
    while (!GameManager::instance() || !GameManager::instance()->coinOfficer) co_await NextFrame{};
    coinListener_ = GameManager::instance()->DataChangedEvent.AddListener(this, &AchievementEventHandler::OnDataChanged,
                                                                          {.owner = lifeToken()});
    _coinsSubscribed = true;
    // Must come before EvaluateAll, which reads the totals that the backfill may raise.
    RunBackfillIfNeeded();
    // Whatever was reached but never confirmed by the platform is sent again now.
    EvaluateAll();
}

// Runs once per settings store, guarded by BackfillDoneKey, to credit progress made before the
// totals were kept. It only ever raises the level and coin totals: with 0 stored and 12 levels
// played, the total becomes 12 and the targets 1, 5 and 10 are granted.
void AchievementEventHandler::RunBackfillIfNeeded() {
    if (PlayerPrefs::GetInt(BackfillDoneKey, 0) == 1) return;
    GameManager* gm = GameManager::instance();
    const int played = gm ? gm->totalLevelPlayedCounter() : 0;
    const int balance = gm && gm->coinOfficer ? gm->coinOfficer->coins() : 0;
    if (PlayerPrefs::GetInt(LevelsDoneKey, 0) < played) PlayerPrefs::SetInt(LevelsDoneKey, played);
    if (PlayerPrefs::GetInt(CoinsCollectedKey, 0) < balance) PlayerPrefs::SetInt(CoinsCollectedKey, balance);
    // The balance is now part of the total, so later changes must be measured from here or the
    // same coins would count twice.
    PlayerPrefs::SetInt(CoinLastSeenKey, balance);
    PlayerPrefs::SetInt(CoinInitKey, 1);
    PlayerPrefs::SetInt(BackfillDoneKey, 1);
    PlayerPrefs::Save();
    EvaluateLevelCount(PlayerPrefs::GetInt(LevelsDoneKey, 0));
    EvaluateStories();
    EvaluateCoins(PlayerPrefs::GetInt(CoinsCollectedKey, 0));
}

void AchievementEventHandler::EvaluateAll() {
    EvaluateLevelCount(PlayerPrefs::GetInt(LevelsDoneKey, 0));
    EvaluateHintless(PlayerPrefs::GetInt(HintlessLevelsKey, 0));
    EvaluateHints(PlayerPrefs::GetInt(TotalHintsKey, 0));
    EvaluateStories();
    EvaluateCoins(PlayerPrefs::GetInt(CoinsCollectedKey, 0));
}

// Ignores its argument and asks GameManager for the level's name. A level counts as hintless when
// neither its "hint1" nor its "hint2" key exists; the stored value of such a key does not matter.
// Without a GameManager only the level total grows.
void AchievementEventHandler::OnLevelCompleted(int) {
    EvaluateLevelCount(Add(LevelsDoneKey, 1));
    GameManager* gm = GameManager::instance();
    if (gm) {
        const std::string level = gm->currentLevelLocal();
        if (!PlayerPrefs::HasKey(level + "hint1") && !PlayerPrefs::HasKey(level + "hint2"))
            EvaluateHintless(Add(HintlessLevelsKey, 1));
    }
    EvaluateStories();
}

void AchievementEventHandler::OnNewHintPurchased() { EvaluateHints(Add(TotalHintsKey, 1)); }

// Adds up gains and leaves spending out. From a last seen 300, a balance of 350 adds 50, a drop to
// 200 adds 0, and a rise to 230 then adds 30.
void AchievementEventHandler::OnDataChanged(const std::string& field) {
    if (field != "coins") return;
    GameManager* gm = GameManager::instance();
    if (!gm || !gm->coinOfficer) return;
    const int balance = gm->coinOfficer->coins();
    // With nothing stored yet the balance stands in for itself, so the first change adds 0.
    const int lastSeen = PlayerPrefs::GetInt(CoinLastSeenKey, balance);
    // Updated on a drop as well; otherwise coins earned back after spending would be missed.
    PlayerPrefs::SetInt(CoinLastSeenKey, balance);
    EvaluateCoins(Add(CoinsCollectedKey, std::max(balance - lastSeen, 0)));
}

// Grants every target reached, not just the highest, so a total that jumps past several rows
// grants them all.
void AchievementEventHandler::EvaluateLevelCount(int levelsDone) {
    for (const Threshold& t : kLevelTargets)
        if (levelsDone >= t.target) Grant(t.type);
}

void AchievementEventHandler::EvaluateHintless(int hintlessLevels) {
    if (hintlessLevels >= A::HintlessHeroLevels) Grant(T::HintlessHero);
}

void AchievementEventHandler::EvaluateHints(int totalHints) {
    for (const Threshold& t : kHintTargets)
        if (totalHints >= t.target) Grant(t.type);
}

// Counts afresh from GameManager each time instead of keeping a total. Without a GameManager the
// count is 0, which is below the lowest target of 3.
void AchievementEventHandler::EvaluateStories() {
    int completed = 0;
    if (GameManager* gm = GameManager::instance())
        for (int s = 0; s < kStoryCount; ++s) completed += gm->IsStoryCompleted(static_cast<Story>(s)) ? 1 : 0;
    for (const Threshold& t : kStoryTargets)
        if (completed >= t.target) Grant(t.type);
}

void AchievementEventHandler::EvaluateCoins(int collected) {
    for (const Threshold& t : kCoinTargets)
        if (collected >= t.target) Grant(t.type);
}

void AchievementEventHandler::Grant(AchievementType type) {
    const std::string key = GrantedKey(type);
    if (PlayerPrefs::GetInt(key, 0) == 1 || awaitingConfirmation_.contains(type)) return;
    // Must come before Unlock, which can answer false before it returns. Inserted afterwards, the
    // type would stay in the set and block later attempts.
    awaitingConfirmation_.insert(type);
    Ref<AchievementEventHandler> self = this;
    // The answer may come after the handler is gone, so the key is captured by value and stored
    // without it, and only the set needs a live handler. A refusal stores nothing but still leaves
    // the set, so the next evaluation sends it again.
    AchievementManager::Unlock(type, [self, type, key](bool confirmed) {
        if (confirmed) {
            PlayerPrefs::SetInt(key, 1);
            PlayerPrefs::Save();
        }
        if (AchievementEventHandler* handler = self.get()) handler->awaitingConfirmation_.erase(type);
    });
}

}  // namespace game
