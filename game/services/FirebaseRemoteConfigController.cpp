/*
 * Runs the remote configuration start and copies the answers into static fields. Init leads
 * through the dependency check, the registration of defaults, the fetch and the read of the Keys()
 * table; whichever step ends the start calls Finish, which sets s_isInited and raises OnInited.
 * Resetting, registering and reading all loop over that one table. Callbacks carry the run number
 * they began with and are dropped once it differs from s_run or the start has finished. Flags and
 * fields are plain statics without locks, so service answers pass through ThreadDispatcher before
 * touching them.
 */
#include "game/services/FirebaseRemoteConfigController.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Log.h"
#include "base/MainQueue.h"
#include "base/StringUtil.h"
#include "engine/core/StaticState.h"
#include "game/services/ThreadDispatcher.h"
#include "game/Story.h"
#include "platform/RemoteConfig.h"
#include "platform/Services.h"

namespace game {

using RC = FirebaseRemoteConfigController;

base::Event<> RC::OnInited;
// Called by KeyName both when defaults are registered and when values are read. A new engine run
// clears it, so it has to be set again before Init for the notification texts to follow the
// language.
std::function<std::string()> RC::currentLanguageName;

// These definitions carry no values of their own: ResetFields fills them from the Keys() table
// during static initialisation. They stand above that call so that the strings are constructed
// before it assigns to them.
bool RC::IsUserPropertySet;
bool RC::odeeo_show_android;
int RC::first_odeeo_level_android;
int RC::odeeo_cap_android;
float RC::odeeo_duration_android;
int RC::rate_level_index_android;
int RC::rate_level_index_android2;
int RC::rate_level_index_android3;
int RC::show_cross_promo_after_level_android;
int RC::show_cross_promo_every_x_levels_android;
int RC::first_interstitial_level_android;
int RC::interstitial_cap_android;
bool RC::welcomePageDisplayStatus_android;
int RC::openAdState_android;
bool RC::isUseOnResume_android;
int RC::openAdShowingInterval_android;
bool RC::appOpenAdEnabled_android;
bool RC::appOpenAdOnStartEnabled_android;
bool RC::appOpenAdOnResumeEnabled_android;
int RC::appOpenAdOnStartShowIntervalInHours_android;
int RC::appOpenAdOnResumeShowIntervalInSeconds_android;
int RC::appOpenAdSafeExitIntervalInSeconds_android;
std::string RC::zovuzaRivozStoreLink_android;
bool RC::nefta_active_android;
std::string RC::adBlockDeviceListJson_android;
std::string RC::adBlockRamListJson_android;
// Kept as raw JSON text; GetRewardedMultiplierValues parses and checks it on each call.
std::string RC::rewarded_multiplier_values_json;
std::string RC::other_games_config;
int RC::first_banner_level_android;
std::string RC::new_story_order;
int RC::noti_send_every_x_days;
std::string RC::noti_send_after_these_levels;
// The three texts are filled for the language in force when the keys are read. A later language
// change does not refresh them within the same run.
std::string RC::notification_text1;
std::string RC::notification_text2;
std::string RC::notification_text3;
std::string RC::instagram_link;
std::string RC::facebook_link;
std::string RC::twitter_link;
std::string RC::youtube_link;
std::string RC::tiktok_link;
std::string RC::facebook_intent;
int RC::social_media_button_reward_amount;
int RC::share_button_reward_amount;
bool RC::clevertap_enabled;
std::string RC::clevertap_allowed_countries;

namespace {

constexpr const char* kLog = "[FirebaseRC] ";
constexpr const char* kStoryConfigKey = "story_config";
constexpr const char* kNetworksKey = "level_complete_event_networks";
constexpr const char* kNetworksServerKey = "level_complete_event_networks_s2s";

// Stands in when the remote text cannot be used. It repeats the "[20,25,30,40]" default in Keys(),
// so change both together.
const std::vector<int> kDefaultMultipliers{20, 25, 30, 40};

// Produces JSON text rather than a list because new_story_order stores text, which
// ApplyStoryConfig parses back with ParseNames.
std::string DefaultStoryOrder() {
    nlohmann::json names = nlohmann::json::array();
    for (Story s : kDefaultStoryOrder) names.push_back(std::string(StoryName(s)));
    return names.dump();
}

using Field = std::variant<bool*, int*, float*, std::string*>;
using Default = std::variant<bool, int, float, std::string>;

// One remote key: where it goes and its built-in default. A key ending in '_' is a prefix that
// the current language's name completes. story_config has no field of its own.
struct Key {
    const char* name;
    Field field;
    // Must hold exactly the type the field points to, since ResetFields fetches it with
    // std::get<T>. For a float field write 10.0f: a plain 10 would be stored as int, and
    // std::get<float> would throw during static initialisation.
    Default builtIn;
};

// In reading order.
const std::vector<Key>& Keys() {
    // Built once, on the first call. A new setting needs a row here to be reset, registered and
    // read; a static field without a row would be touched by none of the three.
    static const std::vector<Key> keys{
        {"is_user_property_set", &RC::IsUserPropertySet, false},
        {"odeeo_show", &RC::odeeo_show_android, true},
        {"first_odeeo_level", &RC::first_odeeo_level_android, 6},
        {"odeeo_cap", &RC::odeeo_cap_android, 10},
        {"odeeo_duration_android", &RC::odeeo_duration_android, 10.0f},
        {"rate_level_index_android", &RC::rate_level_index_android, 4},
        {"rate_level_index_android2", &RC::rate_level_index_android2, 21},
        {"rate_level_index_android3", &RC::rate_level_index_android3, 35},
        {"show_cross_promo_after_level", &RC::show_cross_promo_after_level_android, 4},
        {"show_cross_promo_every_x_levels", &RC::show_cross_promo_every_x_levels_android, 2},
        {"First_Interstitial_Level_Android", &RC::first_interstitial_level_android, 5},
        {"interstitial_cap_android", &RC::interstitial_cap_android, 30},
        {"welcome_page_display_status_android", &RC::welcomePageDisplayStatus_android, true},
        {"open_ad_state_android", &RC::openAdState_android, 1},
        {"open_ad_is_use_on_resume_android", &RC::isUseOnResume_android, true},
        {"open_ad_showing_interval_android", &RC::openAdShowingInterval_android, 0},
        {"app_open_ad_active_android", &RC::appOpenAdEnabled_android, false},
        {"app_open_ad_onstart_active_android", &RC::appOpenAdOnStartEnabled_android, false},
        {"app_open_ad_onresume_active_android", &RC::appOpenAdOnResumeEnabled_android, false},
        {"app_open_ad_onstart_hour_gap_android", &RC::appOpenAdOnStartShowIntervalInHours_android, 0},
        {"app_open_ad_onresume_second_gap_android", &RC::appOpenAdOnResumeShowIntervalInSeconds_android, 0},
        {"app_open_ad_safe_exit_second_gap_android", &RC::appOpenAdSafeExitIntervalInSeconds_android, 0},
        {"zovuzarivoz_store_link_android", &RC::zovuzaRivozStoreLink_android,
         std::string("https://play.google.com/store/apps/details?id=com.drovik.zovuzarivoz")},
        {"nefta_active_android", &RC::nefta_active_android, false},
        {"block_device_list_android", &RC::adBlockDeviceListJson_android, std::string()},
        {"block_ram_list_android", &RC::adBlockRamListJson_android, std::string()},
        {"rewarded_multiplier_values_android", &RC::rewarded_multiplier_values_json, std::string("[20,25,30,40]")},
        {"other_games_config_android", &RC::other_games_config, std::string("[]")},
        {"first_banner_level_android", &RC::first_banner_level_android, 0},
        {kStoryConfigKey, &RC::new_story_order, DefaultStoryOrder()},
        {"noti_send_every_x_days", &RC::noti_send_every_x_days, 1},
        {"noti_send_after_these_levels", &RC::noti_send_after_these_levels, std::string("1,10,20")},
        {"noti_text1_", &RC::notification_text1, std::string("It is time to have some Fun :)")},
        {"noti_text2_", &RC::notification_text2, std::string("This puzzle will make you Smile :)")},
        {"noti_text3_", &RC::notification_text3, std::string("Come and test yourself with funny puzzles.")},
        {"instagram_link", &RC::instagram_link, std::string(RC::kDefaultInstagramLink)},
        {"facebook_link", &RC::facebook_link, std::string("https://www.facebook.com/drovikgames")},
        {"twitter_link", &RC::twitter_link, std::string("https://twitter.com/drovikgames")},
        {"youtube_link", &RC::youtube_link, std::string("https://www.youtube.com/@drovikgames")},
        {"tiktok_link", &RC::tiktok_link, std::string("https://www.tiktok.com/@drovikgames")},
        {"facebook_intent", &RC::facebook_intent, std::string("104612345678901")},
        {"social_media_button_reward_amount", &RC::social_media_button_reward_amount, 50},
        {"share_button_reward_amount", &RC::share_button_reward_amount, 25},
        {"clevertap_enabled", &RC::clevertap_enabled, true},
        {"clevertap_allowed_countries", &RC::clevertap_allowed_countries, std::string()},
    };
    return keys;
}

// With s_isFetching this gives three states: both false before Init, only s_isFetching true during
// a start, only s_isInited true once it has ended, whether it succeeded or failed.
bool s_isInited = false;
bool s_isFetching = false;
int s_run = 0;  // which start an answer belongs to

void ResetFields() {
    for (const Key& k : Keys()) {
        std::visit(
            [&](auto* field) {
                using T = std::remove_pointer_t<decltype(field)>;
                *field = std::get<T>(k.builtIn);
            },
            k.field);
    }
}

// Fields hold their built-in defaults from the start, and again at every new engine run.
const bool kBuiltInsSet = (ResetFields(), true);

const engine::StaticState kResetFirebaseRemoteConfigController{[] {
    s_isInited = false;
    s_isFetching = false;
    // Makes callbacks of the previous run stale: one that captured run 0 finds s_run at 1 and
    // returns without touching the fresh state.
    ++s_run;
    RC::OnInited.RemoveAllListeners();
    RC::currentLanguageName = nullptr;
    ResetFields();
}};

// Completes prefix keys, so "noti_text1_" becomes "noti_text1_EN" when no language function is set
// or it returns an empty name. The function is tested before the call because calling an empty
// std::function throws.
std::string KeyName(const Key& k) {
    std::string name = k.name;
    if (!name.empty() && name.back() == '_') {
        std::string language = RC::currentLanguageName ? RC::currentLanguageName() : std::string();
        name += language.empty() ? "EN" : language;
    }
    return name;
}

platform::ConfigDefaults BuiltInDefaults() {
    platform::ConfigDefaults defaults;
    for (const Key& k : Keys()) {
        // The story order is merged rather than copied, so no default is registered for it; the
        // built-in order already sits in new_story_order, where ApplyStoryConfig picks it up.
        if (std::string_view(k.name) == kStoryConfigKey) continue;
        platform::ConfigDefault value = std::visit(
            [](const auto& v) -> platform::ConfigDefault {
                using T = std::decay_t<decltype(v)>;
                // Numbers are widened to the 64-bit integer and double forms, which hold every int
                // and float exactly; ReadKey narrows them again.
                if constexpr (std::is_same_v<T, int>) {
                    return static_cast<std::int64_t>(v);
                } else if constexpr (std::is_same_v<T, float>) {
                    return static_cast<double>(v);
                } else {
                    return v;
                }
            },
            k.builtIn);
        // Registered under the completed name, the same one ReadKey asks for as long as the
        // language stays the same.
        defaults.emplace_back(KeyName(k), std::move(value));
    }
    return defaults;
}

// ---- story order

std::vector<std::string> ParseNames(const std::string& json) {
    std::vector<std::string> names;
    // All or nothing: an entry that is not a string makes get throw, and the names gathered so far
    // are discarded in favour of an empty list.
    try {
        auto parsed = base::Json::Parse(json);
        if (!parsed.is_array()) return {};
        for (const auto& n : parsed) names.push_back(n.get<std::string>());
    } catch (const std::exception&) {
        return {};
    }
    return names;
}

// Turns the server's list of story objects into a full order and stores it as JSON text. Empty
// text, JSON null, a parse error or a list with no usable name leaves new_story_order as it was,
// because the field is written only at the very end.
void ApplyStoryConfig(const std::string& text) {
    if (text.empty()) return;
    std::vector<std::string> order;
    try {
        const auto parsed = base::Json::Parse(text);
        if (parsed.is_null()) return;
        if (!parsed.is_array()) throw std::runtime_error("story_config is not a JSON array");
        for (const auto& entry : parsed) {
            // Null entries and entries without a string "story" are passed over, but an entry of
            // another kind, such as a bare number, throws and rejects the entire list.
            if (entry.is_null()) continue;
            if (!entry.is_object()) throw std::runtime_error("a story_config entry is not an object");
            auto story = entry.find("story");
            if (story == entry.end() || !story->is_string()) continue;
            std::string name = base::StringUtil::Trim(story->get<std::string>());
            // Names that ParseStory does not know are dropped, so they never reach the stored
            // order. Of duplicates, the first position wins.
            if (name.empty() || !ParseStory(name)) continue;
            if (std::find(order.begin(), order.end(), name) != order.end()) continue;
            order.push_back(std::move(name));
        }
    } catch (const std::exception& e) {
        base::Log::Warning(std::string(kLog) + "story_config parse error: " + e.what());
        return;
    }
    if (order.empty()) return;

    // The stories the server left out are taken from the order currently in the field, or from
    // kStoryNames when that text yields no names.
    std::vector<std::string> defaults = ParseNames(RC::new_story_order);
    if (defaults.empty())
        for (std::string_view n : kStoryNames) defaults.emplace_back(n);

    const std::string last(StoryName(Story::SmithJoeBigzorbel));
    // With defaults A, B, C, last and a server list of B, last, A, only C is missing and goes
    // before last, giving B, C, last, A. The two steps after the loop then move last to the end:
    // B, C, A, last.
    for (const std::string& name : defaults) {
        if (name == last || std::find(order.begin(), order.end(), name) != order.end()) continue;
        // Searched anew for each name because insert invalidates the vector's iterators.
        auto anchor = std::find(order.begin(), order.end(), last);
        order.insert(anchor, name);  // before the last story when it is named, else at the end
    }
    // Removing and appending puts this story at the end wherever the server placed it, and adds it
    // when the server did not name it.
    std::erase(order, last);
    order.push_back(last);

    nlohmann::json out = nlohmann::json::array();
    for (const std::string& n : order) out.push_back(n);
    RC::new_story_order = out.dump();
}

// ---- reading

void ReadKey(platform::RemoteConfig& rc, const Key& k) {
    // Compared by completed name, which for story_config is the plain key since it has no trailing
    // underscore.
    const std::string name = KeyName(k);
    const platform::ConfigValue value = rc.GetValue(name);
    if (name == kStoryConfigKey) {
        ApplyStoryConfig(value.StringValue());
        return;
    }
    // Absent everywhere (not even a registered default): the built-in value stays.
    if (value.source() == platform::ValueSource::Static) return;
    // The field's own type selects the conversion. If a conversion throws, the assignment has not
    // happened yet and the field keeps its earlier value. For an int field, 4294967301 (2 to the
    // power 32, plus 5) is stored as 5.
    std::visit(
        [&](auto* field) {
            using T = std::remove_pointer_t<decltype(field)>;
            if constexpr (std::is_same_v<T, bool>) {
                *field = value.BooleanValue();
            } else if constexpr (std::is_same_v<T, int>) {
                // Keeps the low 32 bits, as the field's type does.
                *field = static_cast<int>(static_cast<std::uint32_t>(value.LongValue()));
            } else if constexpr (std::is_same_v<T, float>) {
                *field = static_cast<float>(value.DoubleValue());
            } else {
                *field = value.StringValue();
            }
        },
        k.field);
}

// One bad value costs only its own key: the others are still read. True when every key was.
bool ReadAll(platform::RemoteConfig& rc) {
    bool complete = true;
    for (const Key& k : Keys()) {
        try {
            ReadKey(rc, k);
        } catch (const std::exception& e) {
            base::Log::Error(std::string(kLog) + "Init error: " + KeyName(k) + ": " + e.what());
            complete = false;
        }
    }
    return complete;
}

// Reached from the timeout, a failed check, a thrown error or the fetch answer; the first to
// arrive wins and later ones return here, so OnInited is raised once per run.
void Finish(int run) {
    if (run != s_run || s_isInited) return;
    s_isFetching = false;
    // Set before the event is raised, so a listener sees isInited() as true and a call to Init
    // from inside one does nothing.
    s_isInited = true;
    RC::OnInited.InvokeIsolated(nullptr);
}

void OnFetched(int run, const platform::FetchResult& result) {
    if (run != s_run || s_isInited) return;
    try {
        // Sends a reported fetch error down the same path as a thrown one. ReadAll is then skipped
        // and the fields keep their built-in values.
        if (result.error) throw std::runtime_error(*result.error);
        if (ReadAll(platform::Services::Get<platform::RemoteConfig>()))
            base::Log::Info(std::string(kLog) + "Fetch + activate + read completed.");
    } catch (const std::exception& e) {
        base::Log::Error(std::string(kLog) + "Init error: " + e.what());
    }
    // Outside the try block, so waiting code is released after a failure as well as after a
    // success.
    Finish(run);
}

void OnDependencies(int run, platform::DependencyStatus status, const std::optional<std::string>& error) {
    // Also drops an answer that comes after the timeout has ended the start, so no fetch is begun
    // for it.
    if (run != s_run || s_isInited) return;
    if (error || status != platform::DependencyStatus::Available) {
        base::Log::Error(std::string(kLog) + "Dependency error: " + (error ? *error : platform::ToString(status)));
        Finish(run);
        return;
    }
    try {
        auto& rc = platform::Services::Get<platform::RemoteConfig>();
        // Has to come before the fetch: the values read afterwards fall back on these defaults for
        // keys the server does not send.
        rc.SetDefaults(BuiltInDefaults());
        // The result is captured by value because the queued action runs later, when the reference
        // passed to this callback may no longer be valid.
        rc.FetchAndActivate([run](const platform::FetchResult& r) {
            ThreadDispatcher::AddAction([run, r] { OnFetched(run, r); });
        });
    } catch (const std::exception& e) {
        base::Log::Error(std::string(kLog) + "Init error: " + e.what());
        Finish(run);
    }
}

}  // namespace

void RC::Init() {
    if (s_isInited || s_isFetching) return;
    // Set before any service call, so a second Init during the start returns at once.
    s_isFetching = true;
    // A copy taken now; reading s_run inside the callbacks instead would make the stale-run
    // comparison always succeed.
    const int run = s_run;
    // Armed before the dependency check, so the start still ends if the check or the fetch never
    // answers. After a normal finish the timer finds s_isInited set and does nothing.
    base::MainQueue::Instance().PostAfter(kStartTimeoutSeconds, [run] {
        if (run != s_run || s_isInited) return;
        base::Log::Error(std::string(kLog) + "Init error: no answer from the service in time");
        Finish(run);
    });
    try {
        platform::Services::Get<platform::RemoteConfig>().CheckAndFixDependencies(
            [run](platform::DependencyStatus status, std::optional<std::string> error) {
                ThreadDispatcher::AddAction([run, status, error] { OnDependencies(run, status, error); });
            });
    } catch (const std::exception& e) {
        base::Log::Error(std::string(kLog) + "Dependency error: " + e.what());
        Finish(run);
    }
}

bool RC::isInited() { return s_isInited; }

base::Task<bool> RC::WaitUntilReady() {
    if (s_isInited) return base::Task<bool>::FromResult(true);
    base::TaskCompletionSource<bool> source;
    // The listener holds its own copy of source, since the local one is gone once this function
    // returns.
    OnInited.AddListener([source]() mutable { source.TrySetResult(true); }, {.unowned = true, .once = true});
    return source.Task();
}

std::vector<int> RC::GetRewardedMultiplierValues() {
    try {
        const auto parsed = base::Json::Parse(rewarded_multiplier_values_json);
        if (!parsed.is_array() || parsed.empty()) return kDefaultMultipliers;
        std::vector<int> values;
        for (const auto& v : parsed) {
            // One unsuitable element replaces the whole list: [20, 25.5] gives the four defaults,
            // not just 20.
            if (!v.is_number_integer()) return kDefaultMultipliers;
            const auto n = v.get<std::int64_t>();
            // Checked in 64 bits before narrowing: 3000000000 is above INT32_MAX (2147483647) and
            // would not fit an int.
            if (n < INT32_MIN || n > INT32_MAX) return kDefaultMultipliers;
            values.push_back(static_cast<int>(n));
        }
        return values;
    } catch (const std::exception&) {
        return kDefaultMultipliers;
    }
}

std::string RC::GetInstagramLink() { return instagram_link.empty() ? std::string(kDefaultInstagramLink) : instagram_link; }

// For example, " us, ,de" gives US and DE. Order and duplicates are kept.
std::vector<std::string> RC::GetCleverTapAllowedCountries() {
    std::vector<std::string> countries;
    for (const std::string& piece : base::StringUtil::Split(clevertap_allowed_countries, ',')) {
        std::string country = base::StringUtil::ToUpperInvariant(base::StringUtil::Trim(piece));
        if (!country.empty()) countries.push_back(std::move(country));
    }
    return countries;
}

namespace {
// Does not look at s_isInited and stores nothing, so the answer may differ between calls before
// and after the fetch.
std::string ReadLive(const char* key) {
    try {
        return platform::Services::Get<platform::RemoteConfig>().GetValue(key).StringValue();
    } catch (...) {
        return "test";
    }
}
}  // namespace

// Neither network key has a row in Keys(), so BuiltInDefaults registers no default for them.
std::string RC::GetLevelCompletedEventNetworks() { return ReadLive(kNetworksKey); }
std::string RC::GetLevelCompletedEventNetworksForServer() { return ReadLive(kNetworksServerKey); }

}  // namespace game
