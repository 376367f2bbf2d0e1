/*
 * Keeps the service bindings in one mutex-guarded map from interface type to an untyped shared
 * pointer. The templates in the header put the type back when they read an entry. Implementations
 * that get replaced or cleared are destroyed only after the mutex is released.
 */
#include "platform/Services.h"

#include <map>
#include <mutex>

#include "engine/core/StaticState.h"
#include "platform/AdMob.h"
#include "platform/AmazonAds.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/ConsentPlatform.h"
#include "platform/DebugOptions.h"
#include "platform/EngagementAnalytics.h"
#include "platform/GeoLocation.h"
#include "platform/InAppReview.h"
#include "platform/LocalNotifications.h"
#include "platform/Max.h"
#include "platform/NativeBridge.h"
#include "platform/NeftaInsights.h"
#include "platform/PlatformAchievements.h"
#include "platform/PushMessaging.h"
#include "platform/RemoteConfig.h"
#include "platform/ShareSheet.h"
#include "platform/SocialAppEvents.h"

namespace platform {

namespace {

struct Registry {
    std::mutex mutex;
    // Each pointer must be converted to the interface type before it is stored, as Bind does.
    // Shared casts the void pointer straight back to I, which would give a wrong address for a
    // class with several bases if a T pointer had been stored.
    std::map<std::type_index, std::shared_ptr<void>> bound;
};

// A function-local static is built on first use, so other static initialisers can reach it in
// whatever order they run.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Ties Clear to the engine run, so that a new run starts with no bindings.
const engine::StaticState kFreshEachRun{[] { Services::Clear(); }};

// MakeDefault must not return null, because Bind dereferences the pointer before storing it.
template <class I>
void BindDefault() {
    Services::Bind<I>(I::MakeDefault());
}

}  // namespace

std::shared_ptr<void> Services::Find(std::type_index type) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.bound.find(type);
    // Returns a copy of the shared pointer, so the service stays alive for the caller once the
    // lock is gone.
    return it == r.bound.end() ? nullptr : it->second;
}

void Services::Store(std::type_index type, std::shared_ptr<void> impl) {
    Registry& r = TheRegistry();
    // Declared before the lock and so destroyed after it: a service destructor that calls back
    // into the registry would otherwise block on the mutex this thread holds.
    std::shared_ptr<void> old;  // released outside the lock
    std::lock_guard lock(r.mutex);
    old = std::exchange(r.bound[type], std::move(impl));
}

void Services::Clear() {
    Registry& r = TheRegistry();
    // Outlives the inner block for the same reason as in Store.
    std::map<std::type_index, std::shared_ptr<void>> old;
    {
        std::lock_guard lock(r.mutex);
        old.swap(r.bound);
    }
}

void Services::BindDefaults() {
    BindDefault<Analytics>();
    BindDefault<SocialAppEvents>();
    BindDefault<Attribution>();
    BindDefault<EngagementAnalytics>();
    BindDefault<RemoteConfig>();
    BindDefault<PushMessaging>();
    BindDefault<PlatformAchievements>();
    BindDefault<LocalNotifications>();
    BindDefault<ConsentPlatform>();
    BindDefault<InAppReview>();
    BindDefault<ShareSheet>();
    BindDefault<NativeBridge>();
    BindDefault<GeoLocation>();
    BindDefault<AdMob>();
    BindDefault<Max>();
    BindDefault<AmazonAds>();
    BindDefault<NeftaService>();
    BindDefault<DebugOptionsPanel>();
}

}  // namespace platform
