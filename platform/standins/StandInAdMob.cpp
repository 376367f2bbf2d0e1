/*
 * Plays an ad service inside the process: loads take their next reply from the script of their
 * format, and Deliver later runs the callback with that reply's timing. A filled load makes a fake
 * ad, which the service keeps in a list for inspection and hands to the caller. Showing a
 * full-screen fake goes through StartShow, which reports to the service through NoteShown, then
 * follows the show script. Preloading uses the same load scripts to fill a buffer per ad unit, and
 * Dequeue takes from it and asks for a refill. Each fake and the service has its own mutex, and
 * callbacks run with it released so that they can call back in.
 */
#include "platform/standins/StandInAdMob.h"

#include <algorithm>

namespace platform {

std::string ResponseInfo::ToString() const { return "ResponseId: " + responseId + ", Adapter: " + adapter; }

// NoteShown writes this text into the journal with each show, so a changed name changes the
// journal entries too.
const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "Banner";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::AppOpen: return "AppOpen";
        case AdFormat::Immersive: return "Immersive";
    }
    return "Unknown";
}

const char* ToString(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return "Top";
        case AdPosition::Bottom: return "Bottom";
        case AdPosition::TopLeft: return "TopLeft";
        case AdPosition::TopRight: return "TopRight";
        case AdPosition::BottomLeft: return "BottomLeft";
        case AdPosition::BottomRight: return "BottomRight";
        case AdPosition::Center: return "Center";
    }
    return "Unknown";
}

const char* ToString(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

// The division drops fractions and the bounds are applied after it: width 320 gives 40, raised to
// 50; width 600 gives 75; width 800 gives 100, cut to 90. The width itself passes through
// unchanged, so a width of zero still gets a height of 50.
AdSize AdSize::AnchoredAdaptive(int width) {
    // Portrait phones get a banner of about an eighth of the width, within the service's bounds.
    const int height = std::clamp(width / 8, 50, 90);
    return AdSize{width, height, true};
}

// Auto-play is the only difference from a directly built StandInAdMob, where autoPlay_ is empty
// and no close event comes until someone calls Close.
std::shared_ptr<AdMob> AdMob::MakeDefault() {
    auto made = std::make_shared<StandInAdMob>();
    made->SetAutoPlay(1.0f);
    return made;
}

// --- full-screen fakes ---

template <class Base>
bool StandInFullScreen<Base>::CanShowAd() const {
    std::lock_guard lock(mutex_);
    // One show uses an ad up, even a show that failed, because StartShow raises shows_ in either
    // case. StartShow repeats this test under its own lock, so a change to the condition belongs
    // in both places.
    return !expired_ && !destroyed_ && shows_ == 0;
}

// Sets the flag and nothing more: events already handed to Deliver still arrive, and the event
// methods below can still be called on a destroyed ad.
template <class Base>
void StandInFullScreen<Base>::Destroy() {
    std::lock_guard lock(mutex_);
    destroyed_ = true;
}

template <class Base>
void StandInFullScreen<Base>::Expire() {
    std::lock_guard lock(mutex_);
    expired_ = true;
}

template <class Base>
int StandInFullScreen<Base>::showCount() const {
    std::lock_guard lock(mutex_);
    return shows_;
}

template <class Base>
bool StandInFullScreen<Base>::destroyed() const {
    std::lock_guard lock(mutex_);
    return destroyed_;
}

template <class Base>
void StandInFullScreen<Base>::Close(Timing timing) {
    // The captured pointer keeps the ad alive until the event has run, even if the caller lets go
    // of it first. It needs an ad that is owned by a shared_ptr, which is why the service makes
    // them with make_shared. The other event methods rely on the same rule.
    auto self = this->shared_from_this();
    Deliver(timing, [self] { self->OnAdFullScreenContentClosed.Invoke(); });
}

template <class Base>
void StandInFullScreen<Base>::FailToShow(AdError error, Timing timing) {
    auto self = this->shared_from_this();
    Deliver(timing, [self, error] { self->OnAdFullScreenContentFailed.Invoke(error); });
}

template <class Base>
void StandInFullScreen<Base>::Pay(AdValue value, Timing timing) {
    auto self = this->shared_from_this();
    Deliver(timing, [self, value] { self->OnAdPaid.Invoke(value); });
}

template <class Base>
void StandInFullScreen<Base>::Click(Timing timing) {
    auto self = this->shared_from_this();
    Deliver(timing, [self] { self->OnAdClicked.Invoke(); });
}

template <class Base>
void StandInFullScreen<Base>::RecordImpression(Timing timing) {
    auto self = this->shared_from_this();
    Deliver(timing, [self] { self->OnAdImpressionRecorded.Invoke(); });
}

// Opens the ad or reports why it could not. On a first show usable is true and the script decides;
// on a second show shows_ is already 1, so usable is false and the ad fails with code 3.
template <class Base>
void StandInFullScreen<Base>::StartShow() {
    bool usable;
    {
        // The test and the increment share one lock, so two shows at the same time cannot both
        // find shows_ at 0.
        std::lock_guard lock(mutex_);
        usable = !expired_ && !destroyed_ && shows_ == 0;
        ++shows_;
    }
    auto self = this->shared_from_this();
    // Noted before the outcome is known, so the journal and lastShown also cover shows that are
    // refused or fail.
    owner_->NoteShown(format_, self);
    if (!usable) {
        // A refused show returns before Take, so it leaves the show script's next entry for an ad
        // that can still open.
        FailToShow(AdError{3, "The ad can no longer be shown."}, owner_->showTiming_);
        return;
    }
    auto outcome = owner_->showScript(format_).Take();
    Timing timing = owner_->showTiming_;
    if (outcome.outcome.error) {
        FailToShow(*outcome.outcome.error, timing);
        return;
    }
    // Both events go in one delivery, which fixes their order: opened first, then the impression.
    Deliver(timing, [self] {
        self->OnAdFullScreenContentOpened.Invoke();
        self->OnAdImpressionRecorded.Invoke();
    });
    // Reward and close are handed over now, not from the opened event, with the same delay and the
    // reward first. With autoPlay_ at 1.0 both are due one second after this call. The cast gives
    // null for ads that are not rewarded, and those just close.
    if (owner_->autoPlay_) {
        if (auto* rewarded = dynamic_cast<StandInRewardedAd*>(this))
            rewarded->GrantReward({10.0, "coins"}, {*owner_->autoPlay_, CallbackThread::Main});
        Close({*owner_->autoPlay_, CallbackThread::Main});
    }
}

void StandInInterstitialAd::Show() { StartShow(); }
void StandInAppOpenAd::Show() { StartShow(); }

void StandInRewardedAd::Show(std::function<void(Reward)> onReward) {
    {
        std::lock_guard lock(mutex_);
        onReward_ = std::move(onReward);
    }
    // The callback has to be stored before this call, because with auto-play StartShow calls
    // GrantReward at once, and that reads onReward_.
    StartShow();
}

// Copies the callback at the time of the call, so a later Show with another callback does not
// redirect a reward already on its way. Before the first Show, or after a Show with an empty
// callback, nothing is delivered. The stored callback is not cleared, so each call grants another
// reward.
void StandInRewardedAd::GrantReward(Reward reward, Timing timing) {
    std::function<void(Reward)> onReward;
    {
        std::lock_guard lock(mutex_);
        onReward = onReward_;
    }
    if (!onReward) return;
    Deliver(timing, [onReward, reward] { onReward(reward); });
}

// The template's member bodies are in this source file, so other files can link to them only
// through these instantiations. A full-screen fake over a new base needs its own line here, below
// the definitions.
template class StandInFullScreen<InterstitialAd>;
template class StandInFullScreen<RewardedAd>;
template class StandInFullScreen<AppOpenAd>;

// --- banner ---

void StandInBannerView::LoadAd(const AdRequest&) {
    // The reply is taken when the load is asked for, so script entries go out in the order of the
    // calls, whatever their delays.
    auto reply = owner_->loadScript(AdFormat::Banner).Take();
    {
        std::lock_guard lock(mutex_);
        // Counts requests, not results: a load that fails, or whose view is destroyed before the
        // reply, is counted too.
        ++loads_;
    }
    auto self = shared_from_this();
    Deliver(reply.timing, [self, outcome = reply.outcome] {
        {
            std::lock_guard lock(self->mutex_);
            // A view destroyed while the load was on its way gets neither event and keeps its old
            // state.
            if (self->destroyed_) return;
            // A failed reload turns loaded_ off but leaves info_ from the last filled load.
            self->loaded_ = !outcome.error;
            if (!outcome.error) self->info_ = outcome.info;
        }
        if (outcome.error) {
            self->OnBannerAdLoadFailed.Invoke(*outcome.error);
        } else {
            self->OnBannerAdLoaded.Invoke();
        }
    });
}

void StandInBannerView::Show() {
    std::lock_guard lock(mutex_);
    visible_ = true;
}

void StandInBannerView::Hide() {
    std::lock_guard lock(mutex_);
    visible_ = false;
}

void StandInBannerView::Destroy() {
    std::lock_guard lock(mutex_);
    destroyed_ = true;
    visible_ = false;
}

ResponseInfo StandInBannerView::GetResponseInfo() const {
    std::lock_guard lock(mutex_);
    return info_;
}

void StandInBannerView::Click(Timing timing) {
    auto self = shared_from_this();
    Deliver(timing, [self] { self->OnAdClicked.Invoke(); });
}

void StandInBannerView::Pay(AdValue value, Timing timing) {
    auto self = shared_from_this();
    Deliver(timing, [self, value] { self->OnAdPaid.Invoke(value); });
}

bool StandInBannerView::visible() const {
    std::lock_guard lock(mutex_);
    // Show can set visible_ again after Destroy, so the second test is what keeps a destroyed view
    // from reporting itself visible.
    return visible_ && !destroyed_;
}
bool StandInBannerView::loaded() const {
    std::lock_guard lock(mutex_);
    return loaded_;
}
bool StandInBannerView::destroyed() const {
    std::lock_guard lock(mutex_);
    return destroyed_;
}
int StandInBannerView::loadCount() const {
    std::lock_guard lock(mutex_);
    return loads_;
}

// --- immersive ---

void StandInImmersiveAd::Place(const Placement& placement) {
    std::lock_guard lock(mutex_);
    placement_ = placement;
}
void StandInImmersiveAd::Show() {
    std::lock_guard lock(mutex_);
    shown_ = true;
}
void StandInImmersiveAd::Destroy() {
    std::lock_guard lock(mutex_);
    destroyed_ = true;
    shown_ = false;
}
ImmersiveAd::Placement StandInImmersiveAd::placement() const {
    std::lock_guard lock(mutex_);
    return placement_;
}
bool StandInImmersiveAd::shown() const {
    std::lock_guard lock(mutex_);
    return shown_;
}
bool StandInImmersiveAd::destroyed() const {
    std::lock_guard lock(mutex_);
    return destroyed_;
}

void StandInImmersiveAdLoader::LoadAd(const AdRequest&) {
    owner_->journal().Record("LoadImmersiveAd", {spec_.adUnitId});
    auto reply = owner_->loadScript(AdFormat::Immersive).Take();
    auto self = shared_from_this();
    Deliver(reply.timing, [self, outcome = reply.outcome] {
        if (outcome.error) {
            self->OnAdFailedToLoad.Invoke(*outcome.error);
            return;
        }
        auto ad = std::make_shared<StandInImmersiveAd>();
        {
            // Stored before the event so that a handler calling lastAd finds the new ad. A failed
            // load returns earlier and leaves the previous ad in place.
            std::lock_guard lock(self->mutex_);
            self->lastAd_ = ad;
        }
        self->OnAdLoaded.Invoke(ad);
    });
}

std::shared_ptr<StandInImmersiveAd> StandInImmersiveAdLoader::lastAd() const {
    std::lock_guard lock(mutex_);
    return lastAd_;
}

void StandInImmersiveAdLoader::Click(Timing timing) {
    auto self = shared_from_this();
    Deliver(timing, [self] { self->OnAdClicked.Invoke(); });
}

void StandInImmersiveAdLoader::RecordImpression(Timing timing) {
    auto self = shared_from_this();
    Deliver(timing, [self] { self->OnAdImpressionRecorded.Invoke(); });
}

// --- the service ---

StandInAdMob::StandInAdMob() {
    // loadScript and showScript look formats up with at, which throws for a missing key, so a new
    // format has to be added to this list before it is used.
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen,
                            AdFormat::Immersive}) {
        load_.emplace(format, Script<AdLoadOutcome>{AdLoadOutcome::Filled(), Timing{0.5f, CallbackThread::Main}});
        // No timing is given here because StartShow takes only the outcome from this script and
        // uses showTiming_ for the delay and thread.
        show_.emplace(format, Script<AdShowOutcome>{AdShowOutcome{}});
    }
}

Script<AdLoadOutcome>& StandInAdMob::loadScript(AdFormat format) { return load_.at(format); }
Script<AdShowOutcome>& StandInAdMob::showScript(AdFormat format) { return show_.at(format); }

void StandInAdMob::SetiOSAppPauseOnBackground(bool pause) {
    Record("SetiOSAppPauseOnBackground", {pause ? "true" : "false"});
    std::lock_guard lock(mutex_);
    pauseOnBackground_ = pause;
}

void StandInAdMob::SetRequestConfiguration(const RequestConfiguration& configuration) {
    // The journal entry begins with the child-directed tag, followed by the test device ids: the
    // tag True with two ids gives three arguments.
    std::vector<std::string> args{configuration.tagForChildDirectedTreatment == TagForChildDirectedTreatment::Unspecified
                                      ? "Unspecified"
                                      : (configuration.tagForChildDirectedTreatment == TagForChildDirectedTreatment::True
                                             ? "True"
                                             : "False")};
    args.insert(args.end(), configuration.testDeviceIds.begin(), configuration.testDeviceIds.end());
    Record("SetRequestConfiguration", args);
    std::lock_guard lock(mutex_);
    configuration_ = configuration;
}

RequestConfiguration StandInAdMob::GetRequestConfiguration() const {
    std::lock_guard lock(mutex_);
    return configuration_;
}

void StandInAdMob::Initialize(std::function<void()> onInitialized) {
    Record("Initialize");
    auto self = SelfAs(this);
    Deliver(initTiming_, [self, onInitialized = std::move(onInitialized)] {
        {
            std::lock_guard lock(self->mutex_);
            // Set before the callback runs, so code started from onInitialized already sees
            // initialized as true. An empty callback still leaves the flag set.
            self->initialized_ = true;
        }
        if (onInitialized) onInitialized();
    });
}

bool StandInAdMob::initialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

bool StandInAdMob::pauseOnBackground() const {
    std::lock_guard lock(mutex_);
    return pauseOnBackground_;
}

std::shared_ptr<BannerView> StandInAdMob::CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position) {
    Record("CreateBannerView", {adUnitId, ToString(position)});
    auto view = std::make_shared<StandInBannerView>(adUnitId, size, position, this);
    std::lock_guard lock(mutex_);
    // The list shares ownership, so the view can be inspected even after the caller has dropped
    // it.
    banners_.push_back(view);
    return view;
}

namespace {
// Maps an ad interface to the fake that implements it, for Load. The general template has no body,
// so loading a type without an entry below fails to compile.
template <class Ad>
struct FakeOf;
template <>
struct FakeOf<InterstitialAd> {
    using type = StandInInterstitialAd;
};
template <>
struct FakeOf<RewardedAd> {
    using type = StandInRewardedAd;
};
template <>
struct FakeOf<AppOpenAd> {
    using type = StandInAppOpenAd;
};
}  // namespace

// Common path of the three full-screen loads. The callback gets either a null ad with the error,
// or an ad with no error. An empty callback is allowed, and a filled ad is then still added to its
// list.
template <class Ad>
void StandInAdMob::Load(AdFormat format, const std::string& adUnitId, LoadCallback<Ad> done) {
    auto reply = loadScript(format).Take();
    auto self = SelfAs(this);
    Deliver(reply.timing, [self, format, adUnitId, done = std::move(done), outcome = reply.outcome] {
        if (outcome.error) {
            if (done) done(nullptr, outcome.error);
            return;
        }
        using Fake = typename FakeOf<Ad>::type;
        // The ad holds a plain pointer to the service and uses it in StartShow. Capturing self
        // keeps the service alive up to this delivery only, so whoever shows the ad later must
        // still have the service alive.
        auto ad = std::make_shared<Fake>(adUnitId, outcome.info, format, self.get());
        {
            std::lock_guard lock(self->mutex_);
            // The lists hold different types, so the choice must be made at compile time: with a
            // plain if, the pushes for the other two types would not compile. The push comes
            // before done, so the callback can already find the ad in the list.
            if constexpr (std::is_same_v<Ad, InterstitialAd>) self->interstitials_.push_back(ad);
            if constexpr (std::is_same_v<Ad, RewardedAd>) self->rewarded_.push_back(ad);
            if constexpr (std::is_same_v<Ad, AppOpenAd>) self->appOpen_.push_back(ad);
        }
        if (done) done(ad, std::nullopt);
    });
}

void StandInAdMob::LoadInterstitialAd(const std::string& adUnitId, const AdRequest&, LoadCallback<InterstitialAd> done) {
    Record("LoadInterstitialAd", {adUnitId});
    Load<InterstitialAd>(AdFormat::Interstitial, adUnitId, std::move(done));
}

void StandInAdMob::LoadRewardedAd(const std::string& adUnitId, const AdRequest&, LoadCallback<RewardedAd> done) {
    Record("LoadRewardedAd", {adUnitId});
    Load<RewardedAd>(AdFormat::Rewarded, adUnitId, std::move(done));
}

void StandInAdMob::LoadAppOpenAd(const std::string& adUnitId, const AdRequest&, LoadCallback<AppOpenAd> done) {
    Record("LoadAppOpenAd", {adUnitId});
    Load<AppOpenAd>(AdFormat::AppOpen, adUnitId, std::move(done));
}

void StandInAdMob::StartInterstitialPreload(const std::string& preloadId, const PreloadConfiguration& configuration,
                                            PreloadCallbacks callbacks) {
    Record("StartInterstitialPreload", {preloadId, configuration.adUnitId, std::to_string(configuration.bufferSize)});
    {
        std::lock_guard lock(mutex_);
        // Entries are keyed by ad unit, not by preloadId. Starting again for the same unit, even
        // with the other format, replaces the entry and drops the ads it had buffered.
        preloads_[configuration.adUnitId] = Preload{preloadId, configuration, std::move(callbacks), AdFormat::Interstitial, {}, 0};
    }
    // Called after the block above has released mutex_, because FillPreload locks it again and a
    // std::mutex cannot be locked twice by one thread.
    FillPreload(configuration.adUnitId);
}

void StandInAdMob::StartRewardedPreload(const std::string& preloadId, const PreloadConfiguration& configuration,
                                        PreloadCallbacks callbacks) {
    Record("StartRewardedPreload", {preloadId, configuration.adUnitId, std::to_string(configuration.bufferSize)});
    {
        std::lock_guard lock(mutex_);
        preloads_[configuration.adUnitId] = Preload{preloadId, configuration, std::move(callbacks), AdFormat::Rewarded, {}, 0};
    }
    FillPreload(configuration.adUnitId);
}

// Loads until the buffer (with the loads on their way) is full; a failed load is reported and
// the buffer stays short until the next dequeue asks again.
void StandInAdMob::FillPreload(const std::string& adUnitId) {
    AdFormat format;
    int missing;
    {
        std::lock_guard lock(mutex_);
        auto it = preloads_.find(adUnitId);
        if (it == preloads_.end()) return;
        Preload& p = it->second;
        format = p.format;
        // Loads under way count as filled: a bufferSize of 3 with one ad waiting and one in flight
        // leaves 1 to ask for. Adding the result to inFlight under the same lock keeps a second
        // call from asking for the same places. Zero or less starts no load.
        missing = p.configuration.bufferSize - static_cast<int>(p.buffer.size()) - p.inFlight;
        if (missing > 0) p.inFlight += missing;
    }
    auto self = SelfAs(this);
    for (int i = 0; i < missing; ++i) {
        // Each missing ad takes its own entry, so an empty buffer of 3 uses three replies, from
        // the same script that direct loads of this format use.
        auto reply = loadScript(format).Take();
        Deliver(reply.timing, [self, adUnitId, format, outcome = reply.outcome] {
            PreloadCallbacks callbacks;
            std::string preloadId;
            {
                std::lock_guard lock(self->mutex_);
                // Looked up again by key, so the callbacks and the id are the ones registered when
                // the reply arrives, not when the load began.
                auto it = self->preloads_.find(adUnitId);
                if (it == self->preloads_.end()) return;
                Preload& p = it->second;
                // Lowered for failures as well, so a failed load does not go on holding a place in
                // the buffer.
                --p.inFlight;
                callbacks = p.callbacks;
                preloadId = p.preloadId;
                if (!outcome.error) {
                    if (format == AdFormat::Interstitial) {
                        auto ad = std::make_shared<StandInInterstitialAd>(adUnitId, outcome.info, format, self.get());
                        self->interstitials_.push_back(ad);
                        p.buffer.push_back(ad);
                    } else {
                        auto ad = std::make_shared<StandInRewardedAd>(adUnitId, outcome.info, format, self.get());
                        self->rewarded_.push_back(ad);
                        p.buffer.push_back(ad);
                    }
                }
            }
            // Uses the copies made under the lock, which is now released, so a callback may check
            // availability or dequeue right away.
            if (outcome.error) {
                if (callbacks.onAdFailedToPreload) callbacks.onAdFailedToPreload(preloadId, *outcome.error);
            } else if (callbacks.onAdPreloaded) {
                callbacks.onAdPreloaded(preloadId, outcome.info);
            }
        });
    }
}

// Only ads already in the buffer count; loads under way do not, and a unit that was never started
// gives false.
bool StandInAdMob::Available(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    auto it = preloads_.find(adUnitId);
    return it != preloads_.end() && !it->second.buffer.empty();
}

// Hands out the oldest buffered ad, or null at once when the unit is unknown or its buffer is
// empty.
template <class Ad>
std::shared_ptr<Ad> StandInAdMob::Dequeue(const std::string& adUnitId) {
    std::shared_ptr<Ad> ad;
    PreloadCallbacks callbacks;
    std::string preloadId;
    bool exhausted = false;
    {
        std::lock_guard lock(mutex_);
        auto it = preloads_.find(adUnitId);
        if (it == preloads_.end() || it->second.buffer.empty()) return nullptr;
        Preload& p = it->second;
        ad = std::dynamic_pointer_cast<Ad>(p.buffer.front());
        p.buffer.erase(p.buffer.begin());
        // Read after the removal: with two ads waiting, the first dequeue gives false and the
        // second true. With a bufferSize of 1, each dequeue that finds an ad reports the unit
        // exhausted, though a refill is requested just below.
        exhausted = p.buffer.empty();
        callbacks = p.callbacks;
        preloadId = p.preloadId;
    }
    if (exhausted && callbacks.onAdsExhausted) {
        Deliver(showTiming_, [callbacks, preloadId] { callbacks.onAdsExhausted(preloadId); });
    }
    // Asks for a replacement for the ad just taken; it arrives later through the load script, so
    // the buffer is not full again when this returns.
    FillPreload(adUnitId);
    return ad;
}

bool StandInAdMob::IsInterstitialAdAvailable(const std::string& adUnitId) const { return Available(adUnitId); }
bool StandInAdMob::IsRewardedAdAvailable(const std::string& adUnitId) const { return Available(adUnitId); }

std::shared_ptr<InterstitialAd> StandInAdMob::DequeueInterstitialAd(const std::string& adUnitId) {
    Record("DequeueInterstitialAd", {adUnitId});
    return Dequeue<InterstitialAd>(adUnitId);
}

std::shared_ptr<RewardedAd> StandInAdMob::DequeueRewardedAd(const std::string& adUnitId) {
    Record("DequeueRewardedAd", {adUnitId});
    return Dequeue<RewardedAd>(adUnitId);
}

int StandInAdMob::preloadedCount(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    auto it = preloads_.find(adUnitId);
    return it == preloads_.end() ? 0 : static_cast<int>(it->second.buffer.size());
}

void StandInAdMob::RunOnMainThread(std::function<void()> action) { Deliver({0.0f, CallbackThread::Main}, std::move(action)); }

void StandInAdMob::SetAppState(AppState state, Timing timing) {
    auto self = SelfAs(this);
    Deliver(timing, [self, state] { self->AppStateChanged.Invoke(state); });
}

// Unlike Initialize, this sets no flag; the callback is the only sign that the immersive service
// is ready.
void StandInAdMob::InitializeImmersiveAds(std::function<void()> onInitialized) {
    Record("InitializeImmersiveAds");
    Deliver(immersiveInitTiming_, std::move(onInitialized));
}

std::shared_ptr<ImmersiveAdLoader> StandInAdMob::CreateImmersiveAdLoader(const ImmersiveAdSpec& spec) {
    Record("CreateImmersiveAdLoader", {spec.adUnitId, spec.kind == ImmersiveAdKind::Canvas ? "Canvas" : "Object3D",
                                       std::to_string(spec.aspectWidth) + "x" + std::to_string(spec.aspectHeight)});
    auto loader = std::make_shared<StandInImmersiveAdLoader>(spec, this);
    std::lock_guard lock(mutex_);
    loaders_.push_back(loader);
    return loader;
}

void StandInAdMob::OpenAdInspector(std::function<void(std::optional<AdError>)> done) {
    Record("OpenAdInspector");
    // Taken even when done is empty, so each opening uses up one inspector entry.
    auto reply = inspector_.Take();
    if (done) Deliver(reply.timing, [done = std::move(done), error = reply.outcome] { done(error); });
}

void StandInAdMob::NoteShown(AdFormat format, std::shared_ptr<StandInAdControls> ad) {
    journal().Record("Show", {ToString(format)});
    std::lock_guard lock(mutex_);
    // Shares ownership of the ad, so a test can still fire its events after the app has let it go.
    // The next show of the same format replaces it.
    lastShown_[format] = std::move(ad);
}

// Returns a copy of the list made under the lock, so later loads do not change what the caller is
// going through. The ads in it are the live ones. The other list getters work the same way.
std::vector<std::shared_ptr<StandInInterstitialAd>> StandInAdMob::interstitials() const {
    std::lock_guard lock(mutex_);
    return interstitials_;
}
std::vector<std::shared_ptr<StandInRewardedAd>> StandInAdMob::rewardedAds() const {
    std::lock_guard lock(mutex_);
    return rewarded_;
}
std::vector<std::shared_ptr<StandInAppOpenAd>> StandInAdMob::appOpenAds() const {
    std::lock_guard lock(mutex_);
    return appOpen_;
}
std::vector<std::shared_ptr<StandInBannerView>> StandInAdMob::banners() const {
    std::lock_guard lock(mutex_);
    return banners_;
}
std::vector<std::shared_ptr<StandInImmersiveAdLoader>> StandInAdMob::immersiveLoaders() const {
    std::lock_guard lock(mutex_);
    return loaders_;
}

std::shared_ptr<StandInAdControls> StandInAdMob::lastShown(AdFormat format) const {
    std::lock_guard lock(mutex_);
    auto it = lastShown_.find(format);
    return it == lastShown_.end() ? nullptr : it->second;
}

std::shared_ptr<StandInRewardedAd> StandInAdMob::lastShownRewarded() const {
    // When no rewarded ad was shown, lastShown gives null and the cast passes it on, so callers
    // must check the result.
    return std::dynamic_pointer_cast<StandInRewardedAd>(lastShown(AdFormat::Rewarded));
}

}  // namespace platform
