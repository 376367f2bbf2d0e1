/*
 * Keeps the chosen ad manager, the watching flag and the ad events in file-level statics, so the
 * facade has no instance. Banner, readiness and interstitial calls go through Manager(), which
 * prefers the bound manager over the made one and may return null. Shows set the watching flag
 * before they hand over to the manager and clear it when its answer comes back. Closed
 * interstitials travel the other way: Bind subscribes to the manager's event, and the facade
 * raises its own event in turn.
 */
#include "game/core/AdFacade.h"

#include "base/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/TypeName.h"

namespace game {

namespace {
AbstractAdManager* g_bound = nullptr;
base::ListenerId g_boundClosed{};
AbstractAdManager* g_made = nullptr;
bool g_watching = false;
Event<> g_closed, g_started, g_ended, g_adMobInitialized, g_rewardedLoaded;
Event<std::string> g_rewardedWatched;
// Returns the statics above to their starting values. The loop goes over pointers because a list
// of Event values would hold copies, and clearing those would leave the real listeners in place.
engine::StaticState resetAds{[] {
    g_bound = nullptr;
    g_boundClosed = {};
    g_made = nullptr;
    g_watching = false;
    for (Event<>* e : {&g_closed, &g_started, &g_ended, &g_adMobInitialized, &g_rewardedLoaded}) e->RemoveAllListeners();
    g_rewardedWatched.RemoveAllListeners();
}};

// Keeps what follows the last "::", so "game::ads::Foo" gives "Foo"; a name without a scope is
// returned whole. It serves the warning in Bind.
std::string ShortTypeName(const AbstractAdManager& manager) {
    std::string name = engine::TypeNameOf(manager);
    auto at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}

// The bound manager is the one the ad start made; a test's bound stand-in wins over a made one.
AbstractAdManager* Manager() { return g_bound ? g_bound : g_made; }
}  // namespace

AbstractAdManager* AdFacade::ActiveAbstractAdManager() { return g_bound; }
void AdFacade::SetActiveAbstractAdManager(AbstractAdManager* manager) { g_bound = manager; }

void AdFacade::Bind(AbstractAdManager* manager) {
    if (!manager) return;
    // The first manager keeps its place until it unbinds; a later one does not replace it.
    if (g_bound && g_bound != manager) {
        base::Log::Warning("MyAdManager already bound to " + ShortTypeName(*g_bound) + ", ignoring " + ShortTypeName(*manager));
        return;
    }
    if (g_bound == manager) return;  // bound already: one subscription is enough
    g_bound = manager;
    // The id is kept because Unbind needs it to remove exactly this listener.
    g_boundClosed = manager->InterstitialAdClosed().AddListener([] { OnInterstitialAdClosed(); }, {.unowned = true});
}

void AdFacade::Unbind(AbstractAdManager* manager) {
    if (!manager) return;
    // Only the manager that is bound may drop the subscription, so a refused manager that goes
    // away leaves the bound one working.
    if (g_bound == manager) {
        manager->InterstitialAdClosed().RemoveListener(g_boundClosed);
        g_boundClosed = {};
        g_bound = nullptr;
    }
    // Checked apart from the binding, since the same manager can be bound, made, or both, and
    // neither pointer may outlive it.
    if (g_made == manager) g_made = nullptr;
}

void AdFacade::OnInterstitialAdClosed() { g_closed.Invoke(); }

AbstractAdManager* AdFacade::AdManager() { return g_made; }
void AdFacade::SetAdManager(AbstractAdManager* manager) { g_made = manager; }
const std::shared_ptr<const AdManagerSettings>& AdFacade::GetAdManagerSettings() { return AbstractAdManager::ADManagerSettings(); }

void AdFacade::ShowBanner() {
    if (auto* m = Manager()) m->ShowBanner();
}
void AdFacade::HideBanner() {
    if (auto* m = Manager()) m->HideBanner();
}
void AdFacade::DestroyBanner() {
    base::Log::Info("Destroy Banner ------------- ");
    if (auto* m = Manager()) m->DestroyBanner();
}
bool AdFacade::IsBannerViewVisible() { return Manager() && Manager()->IsBannerViewVisible(); }
bool AdFacade::ShouldDisplayBannerView() { return Manager() && Manager()->ShouldDisplayBannerView(); }
bool AdFacade::IsInterstitialAdReady() { return Manager() && Manager()->IsInterstitialAdReady(); }
bool AdFacade::IsRewardedAdReady() { return Manager() && Manager()->IsRewardedAdReady(); }

// Without a manager the callback gets false at once, and neither the flag nor the started and
// ended events are touched.
void AdFacade::ShowInterstitial(std::function<void(bool)> onComplete) {
    AbstractAdManager* m = Manager();
    if (!m) {
        if (onComplete) onComplete(false);
        return;
    }
    // Set before the started event, so its listeners already see IsWatchingAds() return true.
    SetWatchingAdsStatus(true);
    g_started.Invoke();
    m->ShowInterstitial([onComplete = std::move(onComplete)](bool shown) {
        // The flag falls before onComplete runs, so the callback may begin another show without
        // having its flag cleared afterwards by this one. The ended event comes last, after the
        // caller has handled the result.
        SetWatchingAdsStatus(false);
        if (onComplete) onComplete(shown);
        g_ended.Invoke();
    });
}

namespace {
// Awaits the manager's show with the watching status set, and clears it on every outcome.
template <class T, class Show>
base::Task<T> WatchedShow(Show show, std::function<void(T)> onComplete) {
    AdFacade::SetWatchingAdsStatus(true);
    T result{};
    try {
        AbstractAdManager* m = AdFacade::ActiveAbstractAdManager() ? AdFacade::ActiveAbstractAdManager() : AdFacade::AdManager();
        if (!m) throw AdManagerMissingError();
        result = co_await show(*m);
    } catch (...) {
        // A failure clears the flag and passes on to whoever awaits the task; onComplete is not
        // called then.
        AdFacade::SetWatchingAdsStatus(false);
        throw;
    }
    AdFacade::SetWatchingAdsStatus(false);
    if (onComplete) onComplete(result);
    co_return result;
}
}  // namespace

base::Task<bool> AdFacade::ShowInterstitialAsync(std::function<void(bool)> onComplete) {
    return WatchedShow<bool>([](AbstractAdManager& m) { return m.ShowInterstitialAsync(); }, std::move(onComplete));
}

base::Task<AbstractAdManager::RewardedAdResult> AdFacade::ShowRewardedAdAsync(
    std::function<void(AbstractAdManager::RewardedAdResult)> onComplete) {
    return WatchedShow<AbstractAdManager::RewardedAdResult>([](AbstractAdManager& m) { return m.ShowRewardedAdAsync(); },
                                                            std::move(onComplete));
}

void AdFacade::ShowRewardedAd(std::function<void(AbstractAdManager::RewardedAdResult)> onComplete) {
    if (!g_bound) {
        if (onComplete) onComplete(AbstractAdManager::RewardedAdResult::NotInitialized);
        return;
    }
    SetWatchingAdsStatus(true);
    g_bound->ShowRewardedAd([onComplete = std::move(onComplete)](AbstractAdManager::RewardedAdResult result) {
        // Cleared before the callback, as for interstitials, so code run by onComplete no longer
        // counts as watching an ad.
        SetWatchingAdsStatus(false);
        if (onComplete) onComplete(result);
    });
}

bool AdFacade::IsWatchingAds() { return g_watching; }
void AdFacade::SetWatchingAdsStatus(bool watching) { g_watching = watching; }

Event<>& AdFacade::InterstitialAdClosed() { return g_closed; }
Event<>& AdFacade::InterstitialAdStartedToShow() { return g_started; }
Event<>& AdFacade::InterstitialAdShowEnded() { return g_ended; }
Event<>& AdFacade::AdMobInitialized() { return g_adMobInitialized; }
Event<>& AdFacade::RewardedAdLoaded() { return g_rewardedLoaded; }
Event<std::string>& AdFacade::OnRewardedWatched() { return g_rewardedWatched; }

}  // namespace game
