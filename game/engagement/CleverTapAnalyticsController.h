#pragma once
// Sends the player's profile and the level, hint and rewarded events to the engagement service,
// and hands the attribution service the engagement user id. It knows nothing of the game: the
// host gives it value providers and subscriptions to its events (see Hooks).
//
// Hint use and level starts are remembered per story and level (the story from getCurrentStory),
// so a hint used in one story's level 3 does not mark level 3 of another story.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class CleverTapConfig;

class CleverTapAnalyticsController : public Behaviour {
public:
    template <class... A>
    using Handler = std::function<void(A...)>;
    // Attaches the handler to an event of the host and returns what detaches it (may be empty).
    template <class... A>
    using Subscription = std::function<std::function<void()>(Handler<A...>)>;

    // Any member may be empty except hasAdjustInitialized.
    struct Hooks {
        std::function<int()> getBulbCount;
        std::function<int()> getCurrentLevel;
        // The story the level events speak of.
        std::function<std::string()> getCurrentStory;
        std::function<bool()> hasAdjustInitialized;
        Subscription<> adjustInitialized;
        Subscription<std::string, std::string> adjustLogAttribution;
        Subscription<std::string> gdprGetCountryInfo;
        Subscription<int> levelStarted;
        Subscription<int> levelCompleted;
        Subscription<int> levelFailed;
        Subscription<int> hintUsed;
        Subscription<std::string> rewarded;
    };

    static constexpr float kMaxTimeSpentSeconds = 600.0f;

    // Attaches the handlers, launches the service (a missing credential fails here, after the
    // handlers are attached) and logs the user in.
    void Initialize(std::shared_ptr<CleverTapConfig> config, std::string currentLanguage, Hooks hooks);
    void PushCountry(const std::string& country);

    void OnAdjustInitialized();
    void OnLogAttribution(const std::string& networkName, const std::string& campaignName);
    void OnGetCountryInfo(const std::string& country);
    void OnLevelStarted(int levelNo);
    void OnLevelCompleted(int levelNo);
    void OnLevelFailed(int levelNo);
    void OnHintUsed(int levelNo);
    void OnRewardedWatched(const std::string& eventName);
    void OnAdjustGetAdId(const std::string& adId);
    void OnGetGoogleAdId(const std::string& googleAdId);
    void OnGetIdfa(const std::string& idfa);

    bool initialized() const { return _initialized; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using LevelKey = std::pair<std::string, int>;
    LevelKey KeyOf(int levelNo) const;
    void InitializeCleverTap();
    void SetAdjustGlobalPartnerParameter();
    void LogUserProperties();

    std::shared_ptr<CleverTapConfig> _config;
    std::string _currentLanguage;
    std::function<int()> _getBulbCount;
    std::function<int()> _getCurrentLevel;
    std::function<std::string()> _getCurrentStory;
    std::optional<int> _levelStartBulbCount;
    float _levelStartTime = 0.0f;
    std::optional<LevelKey> _lastStartedLevel;
    bool _isLevelFailed = false;
    std::set<LevelKey> _levelsWithHintsUsed;
    bool _initialized = false;
    bool _hasSetAdjustGlobalParameterFired = false;
    bool _hasAdjustInitializedFired = false;
    std::vector<std::function<void()>> _unsubscribeActions;
};

}  // namespace game
