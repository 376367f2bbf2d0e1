/*
 * Decides whether an ad is blocked by checking the phone's model and memory against two JSON
 * lists. Init stores the getters, the first query that needs a document fetches and parses it, and
 * ReadNetworks turns it into typed entries that PickNetwork then selects from. The readers throw
 * on a wrong shape; IsAdTypeBlocked catches that, while callers of the narrower queries receive
 * the exception. All state sits in `g`.
 */
#include "game/ads/AdBlockHelper.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {

const char* const AdBlockHelper::BLOCK_DEVICE_LIST_JSON = R"({
  "Admob": {"All": "", "Banner": "SM-A105F, SM-J260F", "Inter": "", "Rewarded": ""},
  "Applovin": {"All": "Redmi 5A", "Banner": "", "Inter": "", "Rewarded": ""},
  "AmazonAPS": {"All": "", "Banner": "", "Inter": "", "Rewarded": ""}
})";

const char* const AdBlockHelper::BLOCK_RAM_LIST_JSON = R"({
  "Admob": {"all": ["0-1024"], "banner": [], "inter": {"all": [], "inter_1": ["0-2048"], "inter_2": []},
            "rewarded": {"all": [], "rewarded_1": [], "rewarded_2": ["1000-3000"], "rewarded_3": []}},
  "Applovin": {"all": ["0-2048"], "banner": [], "inter": {}, "rewarded": {}},
  "AmazonAPS": {"all": [], "banner": [], "inter": {}, "rewarded": {}}
})";

namespace {

// What is kept between calls. `device` and `ram` stay empty until their document has been read
// completely, which is what makes a later query try again.
struct State {
    AdBlockHelper::JsonGetter deviceJson, ramJson;
    AdBlockHelper::LogEventAction logEvent;
    bool initialized = false;
    std::optional<AdBlockHelper::DeviceBlocked> device;
    std::optional<AdBlockHelper::RamBlocked> ram;
};
State g;
// Replacing the whole state drops getters and parsed documents together and puts `initialized`
// back to false, after which IsAdTypeBlocked answers false until Init runs.
engine::StaticState reset{[] { g = State{}; }};

using nlohmann::json;

// The member of an object whose name matches without regard to case (the last one when several do).
const json* Member(const json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    const json* found = nullptr;
    const std::string wanted = base::StringUtil::ToLowerInvariant(name);
    for (auto it = object.begin(); it != object.end(); ++it)
        if (base::StringUtil::ToLowerInvariant(it.key()) == wanted) found = &it.value();
    // nlohmann::json iterates objects sorted by key, so of "All" and "all" the lowercase one is
    // found last and wins, wherever it stands in the text. A null value counts as a missing
    // member.
    return found && !found->is_null() ? found : nullptr;
}

// A missing member reads as an empty text, which lists no model; a member of another type throws
// and so rejects the whole document.
std::string Text(const json& object, std::string_view name) {
    const json* m = Member(object, name);
    if (!m) return {};
    if (!m->is_string()) throw std::runtime_error("block list member " + std::string(name) + " is not a text");
    return m->get<std::string>();
}

// A missing list is an empty one and null items are skipped, but an item of another type makes get
// throw.
std::vector<std::string> TextList(const json* list) {
    std::vector<std::string> out;
    if (!list) return out;
    if (!list->is_array()) throw std::runtime_error("block list range list is not a list");
    for (const auto& item : *list) {
        if (item.is_null()) continue;
        out.push_back(item.get<std::string>());
    }
    return out;
}

// Keys are stored as spelled, so unlike the names that go through Member, "all" and "inter_1" must
// be lowercase in the document to be found. Nullopt means the member was missing or null.
std::optional<std::map<std::string, std::vector<std::string>>> RangeMap(const json* object) {
    if (!object) return std::nullopt;
    if (!object->is_object()) throw std::runtime_error("block list index map is not an object");
    std::map<std::string, std::vector<std::string>> out;
    for (auto it = object->begin(); it != object->end(); ++it) out[it.key()] = TextList(&it.value());
    return out;
}

// Builds the document in a local and returns it only when every network was read, so a throw
// halfway leaves the caller's cached slot empty. Networks the document does not name stay nullopt,
// and unknown names in it are ignored.
template <class Doc, class Entry, class Read>
Doc ReadNetworks(const json& root, Read read) {
    if (!root.is_object()) throw std::runtime_error("block list is not a JSON object");
    Doc doc;
    auto one = [&](std::optional<Entry>& slot, std::string_view name) {
        if (const json* m = Member(root, name)) {
            if (!m->is_object()) throw std::runtime_error("block list network " + std::string(name) + " is not an object");
            slot = read(*m);
        }
    };
    one(doc.Admob, "Admob");
    one(doc.Applovin, "Applovin");
    // Also finds the spelling "AmazonAPS", as Member ignores letter case.
    one(doc.AmazonAps, "AmazonAps");
    one(doc.Odeeo, "Odeeo");
    one(doc.ImmersiveAds, "ImmersiveAds");
    one(doc.AppOpen, "AppOpen");
    one(doc.AudioMob, "AudioMob");
    one(doc.AdInMo, "AdInMo");
    one(doc.PlayGap, "PlayGap");
    return doc;
}

// Serves both document types, whose network members share one type within each document. The
// result has two empty states that callers must both test: a null pointer for an unknown network
// name, and a pointer to an empty optional for a network the document leaves out.
template <class Doc>
auto PickNetwork(const Doc& doc, const std::string& adNetwork) -> decltype(&doc.Admob) {
    const std::string n = base::StringUtil::ToLowerInvariant(adNetwork);
    if (n == "admob") return &doc.Admob;
    if (n == "applovin") return &doc.Applovin;
    if (n == "amazonaps") return &doc.AmazonAps;
    if (n == "odeeo") return &doc.Odeeo;
    if (n == "immersiveads") return &doc.ImmersiveAds;
    if (n == "appopen") return &doc.AppOpen;
    if (n == "audiomob") return &doc.AudioMob;
    if (n == "adinmo") return &doc.AdInMo;
    if (n == "playgap") return &doc.PlayGap;
    return nullptr;
}

// The comma-separated models hold the device's model exactly (entries trimmed).
bool Lists(const std::string& models, const std::string& deviceModel) {
    // Splitting "SM-A105F, SM-J260F" leaves a space before the second model, hence the trim. The
    // comparison respects letter case, and part of a model name does not match.
    for (const std::string& entry : base::StringUtil::Split(models, ',')) {
        if (entry.empty()) continue;
        if (base::StringUtil::Trim(entry) == deviceModel) return true;
    }
    return false;
}

// Accepts a text only when all of it is one int: "12a" fails the end check and a number too large
// for int sets the error.
std::optional<int> ReadInt(std::string_view text) {
    const std::string t = base::StringUtil::Trim(text);
    std::string_view v = t;
    // std::from_chars does not accept a leading plus sign.
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    if (v.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (error != std::errc{} || end != v.data() + v.size()) return std::nullopt;
    return value;
}

// "0-1024" holds for 1024 but not for 1025. A range that cannot be read, or a reversed one such as
// "3000-1000", holds for no size and does not throw.
bool RangeHolds(const std::string& range, int ram) {
    const auto parts = base::StringUtil::Split(range, '-');
    if (parts.size() != 2) return false;
    auto lo = ReadInt(parts[0]);
    auto hi = ReadInt(parts[1]);
    return lo && hi && ram >= *lo && ram <= *hi;
}

bool AnyHolds(const std::vector<std::string>& ranges, int ram) {
    for (const std::string& raw : ranges) {
        const std::string range = base::StringUtil::Trim(raw);
        if (range.empty()) continue;
        if (RangeHolds(range, ram)) return true;
    }
    return false;
}

// Calling an empty std::function would throw; an unset getter counts as an empty text, meaning no
// document yet.
std::string Fetch(const AdBlockHelper::JsonGetter& getter) { return getter ? getter() : std::string{}; }

}  // namespace

// Fetches nothing itself. Documents that are already parsed are kept, so new getters matter only
// for a document not read so far.
void AdBlockHelper::Init(JsonGetter deviceJsonGetter, JsonGetter ramJsonGetter, LogEventAction logFirebaseEventAction) {
    g.deviceJson = std::move(deviceJsonGetter);
    g.ramJson = std::move(ramJsonGetter);
    g.logEvent = std::move(logFirebaseEventAction);
    g.initialized = true;
}

bool AdBlockHelper::IsInitialized() { return g.initialized; }

const AdBlockHelper::DeviceBlocked* AdBlockHelper::GetDeviceBlocked() {
    if (g.device) return &*g.device;
    const std::string text = Fetch(g.deviceJson);
    // An empty text is not remembered, so the getter is asked again at the next query and a list
    // that arrives late still takes effect.
    if (text.empty()) return nullptr;
    g.device = ReadNetworks<DeviceBlocked, DeviceModels>(base::Json::Parse(text), [](const json& m) {
        return DeviceModels{Text(m, "All"), Text(m, "Banner"), Text(m, "Inter"), Text(m, "Rewarded")};
    });
    // Points into the shared state: the pointer must not be kept beyond a reset of `g`.
    return &*g.device;
}

const AdBlockHelper::RamBlocked* AdBlockHelper::GetRamBlocked() {
    if (g.ram) return &*g.ram;
    const std::string text = Fetch(g.ramJson);
    if (text.empty()) return nullptr;
    g.ram = ReadNetworks<RamBlocked, RamLimits>(base::Json::Parse(text), [](const json& m) {
        // Inter and Rewarded hold a map of range lists by ad index, whereas All and Banner are
        // plain lists.
        return RamLimits{TextList(Member(m, "All")), TextList(Member(m, "Banner")), RangeMap(Member(m, "Inter")),
                         RangeMap(Member(m, "Rewarded"))};
    });
    return &*g.ram;
}

bool AdBlockHelper::IsAdTypeBlockedForDevice(const std::string& deviceModel, const std::string& adNetwork,
                                             const std::string& adType) {
    const DeviceBlocked* doc = GetDeviceBlocked();
    if (!doc) return false;
    const auto* network = PickNetwork(*doc, adNetwork);
    if (!network || !*network) return false;
    const DeviceModels& models = **network;
    if (Lists(models.All, deviceModel)) return true;
    const std::string type = base::StringUtil::ToLowerInvariant(adType);
    // The type "all" matches none of these, which leaves the answer to the All list checked above.
    const std::string* list = type == "banner" ? &models.Banner
                              : type == "inter" ? &models.Inter
                              : type == "rewarded" ? &models.Rewarded
                                                   : nullptr;
    return list && Lists(*list, deviceModel);
}

// Goes from the widest list to the narrowest: the network's All, the banner list, the type's
// "all", then the single ad. With All "0-1024" and "inter_1" set to "0-2048", a 2048 MB phone
// passes All but is blocked for inter index 1; index 2 with an empty list is not.
bool AdBlockHelper::IsAdTypeBlockedForRam(int deviceRam, const std::string& adNetwork, const std::string& adType, int adIndex) {
    const RamBlocked* doc = GetRamBlocked();
    if (!doc) return false;
    const auto* network = PickNetwork(*doc, adNetwork);
    if (!network || !*network) return false;
    const RamLimits& limits = **network;
    if (!limits.All.empty() && AnyHolds(limits.All, deviceRam)) return true;
    const std::string type = base::StringUtil::ToLowerInvariant(adType);
    if (type == "banner" && !limits.Banner.empty() && AnyHolds(limits.Banner, deviceRam)) return true;
    const auto* byIndex = type == "inter" ? &limits.Inter : type == "rewarded" ? &limits.Rewarded : nullptr;
    if (!byIndex || !*byIndex || (*byIndex)->empty()) return false;
    const auto& map = **byIndex;
    if (auto all = map.find("all"); all != map.end() && AnyHolds(all->second, deviceRam)) return true;
    // Index 0 asks about the type as a whole, so the lists of single ads do not count.
    if (adIndex <= 0) return false;
    // Built from the lowercased type, so "Inter" with index 1 looks up "inter_1".
    auto indexed = map.find(type + "_" + std::to_string(adIndex));
    return indexed != map.end() && AnyHolds(indexed->second, deviceRam);
}

bool AdBlockHelper::IsAdTypeBlocked(const std::string& adNetwork, const std::string& adType, int adIndex) {
    if (!g.initialized) return false;
    // Exceptions from fetching, parsing or reading a list end here as a logged error and the
    // answer "not blocked", so callers need no handler of their own.
    try {
        const std::string& model = engine::SystemInfo::deviceModel();
        const int ram = engine::SystemInfo::systemMemorySize();
        const bool byDevice = IsAdTypeBlockedForDevice(model, adNetwork, adType);
        const bool byRam = IsAdTypeBlockedForRam(ram, adNetwork, adType, adIndex);
        return byDevice || byRam;
    } catch (const std::exception& e) {
        base::Log::Error(std::string("AdBlockHelper: ") + e.what());
        return false;
    }
}

bool AdBlockHelper::IsLoggedDeviceModelBefore() { return engine::PlayerPrefs::GetInt(kLoggedDeviceModelKey, 0) == 1; }

void AdBlockHelper::LogDeviceModelIfNotLoggedBefore() {
    if (!g.initialized) return;
    const std::string& model = engine::SystemInfo::deviceModel();
    const int ram = engine::SystemInfo::systemMemorySize();
    base::Log::Info("c_deviceModel : deviceModel: '" + model + "' deviceRam: '" + std::to_string(ram) + "'");
    if (IsLoggedDeviceModelBefore()) return;
    // Marked before the send, so a log action that throws does not cause the event to be sent
    // again at the next call.
    engine::PlayerPrefs::SetInt(kLoggedDeviceModelKey, 1);
    if (g.logEvent) g.logEvent("c_deviceModel", {{"deviceModel", model}, {"deviceRam", static_cast<long long>(ram)}});
}

}  // namespace game
