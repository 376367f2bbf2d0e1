/*
 * Plays the ad service in memory, with a record per format and ad unit in units_, guarded by
 * mutex_. Load and Show take a reply from the format's script and hand the resulting event to
 * Deliver. Load's lambda updates the unit under the lock and releases it before firing callbacks,
 * so a handler may call back into the object. A filled unit is ready until it is shown or expires,
 * and Close ends the showing. Consent, start-up and debugger settings are kept for inspection and
 * don't gate loads or shows.
 */
#include "platform/standins/StandInMax.h"

#include "base/Invariant.h"

namespace platform {

const char* ToString(MaxBannerPosition position) {
    switch (position) {
        case MaxBannerPosition::TopLeft: return "TopLeft";
        case MaxBannerPosition::TopCenter: return "TopCenter";
        case MaxBannerPosition::TopRight: return "TopRight";
        case MaxBannerPosition::Centered: return "Centered";
        case MaxBannerPosition::CenterLeft: return "CenterLeft";
        case MaxBannerPosition::CenterRight: return "CenterRight";
        case MaxBannerPosition::BottomLeft: return "BottomLeft";
        case MaxBannerPosition::BottomCenter: return "BottomCenter";
        case MaxBannerPosition::BottomRight: return "BottomRight";
    }
    return "Unknown";
}

namespace {
const char* FormatName(MaxFormat format) {
    switch (format) {
        case MaxFormat::Banner: return "BANNER";
        case MaxFormat::Interstitial: return "INTER";
        case MaxFormat::Rewarded: return "REWARDED";
    }
    return "UNKNOWN";
}
}  // namespace

// The default instance closes shown ads by itself after 1 second. An instance built directly has
// no auto-play, so its ad stays showing until Close is called.
std::shared_ptr<Max> Max::MakeDefault() {
    auto made = std::make_shared<StandInMax>();
    made->SetAutoPlay(1.0f);
    return made;
}

// Both maps must get an entry for each format here, because loadScript and showScript use at(),
// which throws std::out_of_range for a missing key. Unscripted loads fill after 0.5 s on the main
// thread, and unscripted shows succeed.
StandInMax::StandInMax() {
    for (MaxFormat format : {MaxFormat::Banner, MaxFormat::Interstitial, MaxFormat::Rewarded}) {
        load_.emplace(format, Script<MaxLoadOutcome>{MaxLoadOutcome::Filled(), Timing{0.5f, CallbackThread::Main}});
        show_.emplace(format, Script<MaxShowOutcome>{MaxShowOutcome{}});
    }
}

Script<MaxLoadOutcome>& StandInMax::loadScript(MaxFormat format) { return load_.at(format); }
Script<MaxShowOutcome>& StandInMax::showScript(MaxFormat format) { return show_.at(format); }

// Returns a reference so that events fire on the member the app subscribed to. The last return
// serves a value outside the enum, since a reference must name some object.
MaxAdCallbacks& StandInMax::CallbacksOf(MaxFormat format) {
    switch (format) {
        case MaxFormat::Banner: return Banner;
        case MaxFormat::Interstitial: return Interstitial;
        case MaxFormat::Rewarded: return Rewarded;
    }
    return Banner;
}

void StandInMax::SetHasUserConsent(bool consent) {
    Record("SetHasUserConsent", {consent ? "true" : "false"});
    std::lock_guard lock(mutex_);
    consent_ = consent;
}

void StandInMax::SetDoNotSell(bool doNotSell) {
    Record("SetDoNotSell", {doNotSell ? "true" : "false"});
    std::lock_guard lock(mutex_);
    doNotSell_ = doNotSell;
}

void StandInMax::SetCreativeDebuggerEnabled(bool enabled) {
    Record("SetCreativeDebuggerEnabled", {enabled ? "true" : "false"});
    std::lock_guard lock(mutex_);
    creativeDebugger_ = enabled;
}

void StandInMax::SetExtraParameter(const std::string& key, const std::string& value) {
    Record("SetExtraParameter", {key, value});
    std::lock_guard lock(mutex_);
    extra_[key] = value;
}

// The unit list is readable at once, but IsInitialized turns true only when the delivery runs. A
// second call replaces the list and delivers the event again.
void StandInMax::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    Record("InitializeSdk", adUnitIds);
    {
        std::lock_guard lock(mutex_);
        initUnits_ = adUnitIds;
    }
    auto self = SelfAs(this);
    Deliver(initTiming_, [self] {
        {
            std::lock_guard lock(self->mutex_);
            // Set before the event fires, so a handler that asks IsInitialized gets true.
            self->initialized_ = true;
        }
        self->OnSdkInitializedEvent.Invoke(MaxSdkConfiguration{});
    });
}

bool StandInMax::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void StandInMax::ShowMediationDebugger() { Record("ShowMediationDebugger"); }

// Starts one load per unit at a time and works in two steps: mark the unit as loading now, then
// settle the result and fire the event when the reply is delivered.
void StandInMax::Load(MaxFormat format, const std::string& adUnitId) {
    {
        std::lock_guard lock(mutex_);
        Unit& unit = units_[format][adUnitId];
        // A load requested while one is pending is dropped: no count, no script reply and no event
        // of its own. Two LoadInterstitial calls for "a" in a row give loadCount 1 and one
        // callback, though both are recorded.
        if (unit.loading) return;
        unit.loading = true;
        ++unit.loads;
    }
    auto reply = loadScript(format).Take();
    auto self = SelfAs(this);
    Deliver(reply.timing, [self, format, adUnitId, outcome = reply.outcome] {
        MaxAdInfo info;
        {
            std::lock_guard lock(self->mutex_);
            Unit& unit = self->units_[format][adUnitId];
            unit.loading = false;
            // A failed reload also clears an ad that was loaded before, but leaves the info of the
            // last fill in place.
            unit.loaded = !outcome.error;
            if (!outcome.error) {
                // The creative number is the count of started loads, failures included: if the
                // first load fails and the second fills, the id is "creative-2". The placement is
                // read now, not at the request, so SetBannerPlacement called after CreateBanner
                // still reaches the first ad.
                unit.info = MaxAdInfo{adUnitId, FormatName(format), outcome.networkName, "placement-" + adUnitId,
                                      unit.placement, "creative-" + std::to_string(unit.loads), outcome.revenue, "exact"};
            }
            info = unit.info;
        }
        // The lock is gone by this point. A handler that loads again or asks for readiness takes
        // mutex_ itself and would deadlock if it were still held.
        auto& callbacks = self->CallbacksOf(format);
        if (outcome.error) {
            callbacks.OnAdLoadFailedEvent.Invoke(adUnitId, *outcome.error);
        } else {
            callbacks.OnAdLoadedEvent.Invoke(adUnitId, info);
        }
    });
}

// A unit that is showing isn't ready even if a new load has filled meanwhile; it becomes ready
// once Close clears the flag.
bool StandInMax::Ready(MaxFormat format, const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    const Unit* unit = FindUnit(format, adUnitId);
    return unit && unit->loaded && !unit->showing;
}

// Takes the lock itself, so it must not be called with mutex_ held. An unknown unit yields info
// with just its id and format name.
MaxAdInfo StandInMax::InfoOf(MaxFormat format, const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    const Unit* unit = FindUnit(format, adUnitId);
    return unit ? unit->info : MaxAdInfo{adUnitId, FormatName(format)};
}

// Uses up the loaded ad and delivers either the displayed or the display-failed event. Readiness
// is read through Ready before the lock below, because Ready locks mutex_ too.
void StandInMax::Show(MaxFormat format, const std::string& adUnitId, const std::string& placement) {
    const bool ready = Ready(format, adUnitId);
    MaxAdInfo info;
    {
        std::lock_guard lock(mutex_);
        Unit& unit = units_[format][adUnitId];
        // Counts attempts, including those that fail because nothing was ready.
        ++unit.shows;
        if (ready) {
            unit.showing = true;
            // The ad is spent here, before the script is asked, so a scripted display failure also
            // needs a new load before the next show.
            unit.loaded = false;
            unit.info.placement = placement;
        }
        info = unit.info;
    }
    // One reply is taken per Show call, even when the unit isn't ready, so a queued outcome is
    // used up by a failed attempt too. The reply's own timing is ignored; showTiming_ applies
    // instead.
    auto outcome = showScript(format).Take().outcome;
    auto self = SelfAs(this);
    if (!ready || outcome.error) {
        // A scripted error wins over the not-ready one: an unready unit reports -24 only if the
        // script gave no error.
        MaxErrorInfo error = outcome.error.value_or(MaxErrorInfo{-24, "Ad not ready"});
        {
            std::lock_guard lock(mutex_);
            units_[format][adUnitId].showing = false;
        }
        Deliver(showTiming_, [self, format, adUnitId, error, info] {
            self->CallbacksOf(format).OnAdDisplayFailedEvent.Invoke(adUnitId, error, info);
        });
        return;
    }
    Deliver(showTiming_, [self, format, adUnitId, info] { self->CallbacksOf(format).OnAdDisplayedEvent.Invoke(adUnitId, info); });
    // With auto-play at 1 second, a rewarded ad gets its 10 coins and its close both timed at 1
    // second, with the reward queued first. An interstitial just closes.
    if (autoPlay_) {
        if (format == MaxFormat::Rewarded) GrantReward(adUnitId, {"coins", 10}, {*autoPlay_, CallbackThread::Main});
        Close(format, adUnitId, {*autoPlay_, CallbackThread::Main});
    }
}

// Doesn't check that an ad is showing, so the hidden event fires for an idle unit as well. The
// flag is cleared before the event, so a handler may show an ad that has already been reloaded.
void StandInMax::Close(MaxFormat format, const std::string& adUnitId, Timing timing) {
    auto self = SelfAs(this);
    Deliver(timing, [self, format, adUnitId] {
        {
            std::lock_guard lock(self->mutex_);
            self->units_[format][adUnitId].showing = false;
        }
        self->CallbacksOf(format).OnAdHiddenEvent.Invoke(adUnitId, self->InfoOf(format, adUnitId));
    });
}

// The amount goes into a copy of the info. After a fill at 0.01, paying 0.05 reports 0.05 in this
// event, while later events still carry 0.01.
void StandInMax::PayRevenue(MaxFormat format, const std::string& adUnitId, double revenue, Timing timing) {
    auto self = SelfAs(this);
    Deliver(timing, [self, format, adUnitId, revenue] {
        MaxAdInfo info = self->InfoOf(format, adUnitId);
        info.revenue = revenue;
        self->CallbacksOf(format).OnAdRevenuePaidEvent.Invoke(adUnitId, info);
    });
}

void StandInMax::Click(MaxFormat format, const std::string& adUnitId, Timing timing) {
    auto self = SelfAs(this);
    Deliver(timing, [self, format, adUnitId] {
        self->CallbacksOf(format).OnAdClickedEvent.Invoke(adUnitId, self->InfoOf(format, adUnitId));
    });
}

// Fires the reward event alone and leaves the unit showing; Close is still needed to end it.
void StandInMax::GrantReward(const std::string& adUnitId, MaxReward reward, Timing timing) {
    auto self = SelfAs(this);
    Deliver(timing, [self, adUnitId, reward] {
        self->Rewarded.OnAdReceivedRewardEvent.Invoke(adUnitId, reward, self->InfoOf(MaxFormat::Rewarded, adUnitId));
    });
}

// Fires no event, so the change is noticed only through readiness or a failed show. A load still
// pending can make the unit ready again.
void StandInMax::Expire(MaxFormat format, const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    units_[format][adUnitId].loaded = false;
}

// --- banners ---

void StandInMax::CreateBanner(const std::string& adUnitId, MaxBannerPosition position) {
    Record("CreateBanner", {adUnitId, ToString(position)});
    {
        std::lock_guard lock(mutex_);
        Unit& unit = units_[MaxFormat::Banner][adUnitId];
        unit.created = true;
        unit.visible = false;
        unit.position = position;
    }
    // Runs after the block above has released the lock, since Load takes it again. A LoadBanner
    // call right after creation is dropped while this load is pending.
    Load(MaxFormat::Banner, adUnitId);
}

void StandInMax::SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color) {
    Record("SetBannerBackgroundColor", {adUnitId, base::Invariant::ToString(color.r), base::Invariant::ToString(color.g),
                                        base::Invariant::ToString(color.b), base::Invariant::ToString(color.a)});
    std::lock_guard lock(mutex_);
    units_[MaxFormat::Banner][adUnitId].color = color;
}

// Affects the info built by later fills; an ad already loaded keeps the placement it was filled
// with.
void StandInMax::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    Record("SetBannerPlacement", {adUnitId, placement});
    std::lock_guard lock(mutex_);
    units_[MaxFormat::Banner][adUnitId].placement = placement;
}

void StandInMax::LoadBanner(const std::string& adUnitId) {
    Record("LoadBanner", {adUnitId});
    Load(MaxFormat::Banner, adUnitId);
}

// Call it after CreateBanner, which resets visible to false. On a unit not yet created the flag is
// stored, but bannerVisible stays false.
void StandInMax::ShowBanner(const std::string& adUnitId) {
    Record("ShowBanner", {adUnitId});
    std::lock_guard lock(mutex_);
    units_[MaxFormat::Banner][adUnitId].visible = true;
}

void StandInMax::HideBanner(const std::string& adUnitId) {
    Record("HideBanner", {adUnitId});
    std::lock_guard lock(mutex_);
    units_[MaxFormat::Banner][adUnitId].visible = false;
}

// Clears the flags but keeps the unit's entry, so loadCount, color, placement and extra parameters
// can still be read and carry over if the banner is created again.
void StandInMax::DestroyBanner(const std::string& adUnitId) {
    Record("DestroyBanner", {adUnitId});
    std::lock_guard lock(mutex_);
    Unit& unit = units_[MaxFormat::Banner][adUnitId];
    unit.created = false;
    unit.visible = false;
    unit.loaded = false;
}

// Only the key is recorded, because a std::any has no general text form. The value itself is read
// back with unitLocalExtraParameter.
void StandInMax::SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) {
    Record("SetBannerLocalExtraParameter", {adUnitId, key});
    std::lock_guard lock(mutex_);
    units_[MaxFormat::Banner][adUnitId].localExtra[key] = std::move(value);
}

// --- interstitial and rewarded ---

void StandInMax::LoadInterstitial(const std::string& adUnitId) {
    Record("LoadInterstitial", {adUnitId});
    Load(MaxFormat::Interstitial, adUnitId);
}
bool StandInMax::IsInterstitialReady(const std::string& adUnitId) const { return Ready(MaxFormat::Interstitial, adUnitId); }
// The custom data is not used, and the placement goes into the ad info instead of the recorded
// arguments.
void StandInMax::ShowInterstitial(const std::string& adUnitId, const std::string& placement, const std::string&) {
    Record("ShowInterstitial", {adUnitId});
    Show(MaxFormat::Interstitial, adUnitId, placement);
}
void StandInMax::SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    Record("SetInterstitialExtraParameter", {adUnitId, key, value});
    std::lock_guard lock(mutex_);
    units_[MaxFormat::Interstitial][adUnitId].extra[key] = value;
}
void StandInMax::SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) {
    Record("SetInterstitialLocalExtraParameter", {adUnitId, key});
    std::lock_guard lock(mutex_);
    units_[MaxFormat::Interstitial][adUnitId].localExtra[key] = std::move(value);
}

void StandInMax::LoadRewardedAd(const std::string& adUnitId) {
    Record("LoadRewardedAd", {adUnitId});
    Load(MaxFormat::Rewarded, adUnitId);
}
bool StandInMax::IsRewardedAdReady(const std::string& adUnitId) const { return Ready(MaxFormat::Rewarded, adUnitId); }
void StandInMax::ShowRewardedAd(const std::string& adUnitId, const std::string& placement, const std::string&) {
    Record("ShowRewardedAd", {adUnitId});
    Show(MaxFormat::Rewarded, adUnitId, placement);
}
void StandInMax::SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    Record("SetRewardedAdExtraParameter", {adUnitId, key, value});
    std::lock_guard lock(mutex_);
    units_[MaxFormat::Rewarded][adUnitId].extra[key] = value;
}
void StandInMax::SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) {
    Record("SetRewardedAdLocalExtraParameter", {adUnitId, key});
    std::lock_guard lock(mutex_);
    units_[MaxFormat::Rewarded][adUnitId].localExtra[key] = std::move(value);
}

// --- inspection ---

bool StandInMax::hasUserConsent() const {
    std::lock_guard lock(mutex_);
    return consent_;
}
bool StandInMax::doNotSell() const {
    std::lock_guard lock(mutex_);
    return doNotSell_;
}
bool StandInMax::creativeDebuggerEnabled() const {
    std::lock_guard lock(mutex_);
    return creativeDebugger_;
}
// Returns an empty string both for a key never set and for one set to an empty value.
std::string StandInMax::extraParameter(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = extra_.find(key);
    return it == extra_.end() ? std::string{} : it->second;
}
std::vector<std::string> StandInMax::initializedWithAdUnits() const {
    std::lock_guard lock(mutex_);
    return initUnits_;
}
// Looks up with find because operator[] would insert a unit, and a mere query must not create one.
// The pointer refers into units_, so callers copy what they need before giving up the lock.
const StandInMax::Unit* StandInMax::FindUnit(MaxFormat format, const std::string& adUnitId) const {
    auto f = units_.find(format);
    if (f == units_.end()) return nullptr;
    auto u = f->second.find(adUnitId);
    return u == f->second.end() ? nullptr : &u->second;
}

std::string StandInMax::unitExtraParameter(MaxFormat format, const std::string& adUnitId, const std::string& key) const {
    std::lock_guard lock(mutex_);
    const Unit* unit = FindUnit(format, adUnitId);
    if (!unit) return {};
    auto it = unit->extra.find(key);
    return it == unit->extra.end() ? std::string{} : it->second;
}
// A missing unit or key gives an empty std::any, for which has_value() is false.
std::any StandInMax::unitLocalExtraParameter(MaxFormat format, const std::string& adUnitId, const std::string& key) const {
    std::lock_guard lock(mutex_);
    const Unit* unit = FindUnit(format, adUnitId);
    if (!unit) return {};
    auto it = unit->localExtra.find(key);
    return it == unit->localExtra.end() ? std::any{} : it->second;
}
bool StandInMax::bannerCreated(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    const Unit* unit = FindUnit(MaxFormat::Banner, adUnitId);
    return unit && unit->created;
}
// Needs both flags, so a banner counts as visible only between a ShowBanner that follows its
// creation and the next hide, destroy or repeated create.
bool StandInMax::bannerVisible(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    const Unit* unit = FindUnit(MaxFormat::Banner, adUnitId);
    return unit && unit->created && unit->visible;
}
// Empty both for an unknown unit and for one whose color was never set.
std::optional<MaxColor> StandInMax::bannerBackgroundColor(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    const Unit* unit = FindUnit(MaxFormat::Banner, adUnitId);
    return unit ? unit->color : std::nullopt;
}
std::string StandInMax::bannerPlacement(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    const Unit* unit = FindUnit(MaxFormat::Banner, adUnitId);
    return unit ? unit->placement : std::string{};
}
std::optional<MaxBannerPosition> StandInMax::bannerPosition(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    const Unit* unit = FindUnit(MaxFormat::Banner, adUnitId);
    return unit ? unit->position : std::nullopt;
}
// Counts loads that were started, whether they filled, failed or are still pending. For a banner
// this includes the load made by CreateBanner.
int StandInMax::loadCount(MaxFormat format, const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    const Unit* unit = FindUnit(format, adUnitId);
    return unit ? unit->loads : 0;
}
int StandInMax::showCount(MaxFormat format, const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    const Unit* unit = FindUnit(format, adUnitId);
    return unit ? unit->shows : 0;
}

}  // namespace platform
