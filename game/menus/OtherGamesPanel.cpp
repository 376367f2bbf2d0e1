/*
 * Arranges the slots of the other-games screen and logs the taps on them. Awake picks between two
 * language-dependent objects, then Start applies the configured list and tells the listeners of a
 * static event. ApplyConfig merges two sources, the entries (remote or built in) and the slots set
 * on the panel, matching them by game id. The link table is also read by OpenHyperlinks.
 */
#include "game/menus/OtherGamesPanel.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "game/menus/OtherGameConfig.h"
#include "game/services/FirebaseRemoteConfigController.h"

namespace game {

namespace {
Event<> g_otherGamesOpened;
// The event is static and outlives any one panel, so its listeners have to be dropped explicitly
// on a reset.
engine::StaticState resetOtherGames{[] { g_otherGamesOpened.RemoveAllListeners(); }};

void Send(const char* name) { GameManager::LogFirebaseEvent(name); }
}  // namespace

// Used when the remote list yields no entries. ApplyConfig turns the position into the order
// number, so the first id gets 1 and the twelfth gets 12.
const std::vector<std::string>& OtherGamesPanel::FallbackOrder() {
    static const std::vector<std::string> order = {"ZorbelTest5", "Sopranix", "ZorbelTestAllStar", "ZorbelTest",
                                                   "Crandolin",   "Tolvane",  "ZQ4",               "ZQ3",
                                                   "Bexorin",     "Kestrune", "5791",              "Velmotta"};
    return order;
}

Event<>& OtherGamesPanel::OnOtherGamesOpened() { return g_otherGamesOpened; }

// Built on the first call and shared from then on. OpenHyperlinks looks up some of these keys with
// at(), so renaming one here means renaming it there too.
const std::map<std::string, std::string>& OtherGamesPanel::Links() {
    static const std::map<std::string, std::string> links = {
        {"ZorbelTest", std::string(kStore) + "com.drovik.zorbeltest"},
        {"ZQ3", std::string(kStore) + "com.drovik.zorbeltest3"},
        {"ZQ4", std::string(kStore) + "com.drovik.zorbeltest4"},
        {"ZorbelTest5", std::string(kStore) + "com.drovik.zorbeltest5"},
        {"ZorbelTestAllStar", std::string(kStore) + "com.drovik.zorbelallstar"},
        {"Sopranix", std::string(kStore) + "com.drovik.sopranix"},
        {"Crandolin", std::string(kStore) + "com.drovik.crandolin"},
        {"Tolvane", std::string(kStore) + "com.drovik.tolvane"},
        {"Bexorin", std::string(kStore) + "com.drovik.bexorin"},
        {"Kestrune", std::string(kStore) + "com.drovik.kestrune"},
        {"5791", std::string(kStore) + "com.drovik.game5791"},
        {"Velmotta", std::string(kStore) + "com.drovik.velmotta"},
        {"Orsilune", std::string(kStore) + "com.drovik.orsilune"},
        {"Drunesca", std::string(kStore) + "com.drovik.drunesca"},
    };
    return links;
}

// The two objects are alternatives: Turkish shows drunesca, any other language orsilune.
// ApplyConfig runs later and has the last word on an object that is also listed in gameSlots.
void OtherGamesPanel::Awake() {
    bool turkish = Strings::curLang() == Strings::Language::TR;
    if (orsilune) orsilune->SetActive(!turkish);
    if (drunesca) drunesca->SetActive(turkish);
}

void OtherGamesPanel::Start() {
    // The slots are arranged before the event goes out, so listeners find the screen in its final
    // order.
    ApplyConfig();
    if (g_otherGamesOpened.HasListeners()) g_otherGamesOpened.Invoke();
}

void OtherGamesPanel::ApplyConfig() {
    if (!contentParent) return;
    std::vector<OtherGameConfig> entries = OtherGameConfig::ParseList(FirebaseRemoteConfigController::other_games_config);
    // Empty text, unreadable text and an empty array all end up here. A list whose entries are all
    // inactive is not empty, so it skips the fallback and leaves every mapped slot hidden.
    if (entries.empty()) {
        const auto& order = FallbackOrder();
        for (size_t k = 0; k < order.size(); ++k) entries.push_back({order[k], static_cast<int>(k) + 1, true});
    }
    std::map<std::string, Ref<GameObject>> slots;
    for (const GameSlotEntry& e : gameSlots)
        if (e.slotObject) slots[e.gameId] = e.slotObject;
    // Hiding all slots first means that a game absent from the list, or inactive in it, stays
    // hidden without a further check.
    for (auto& [id, slot] : slots) slot->SetActive(false);
    std::vector<OtherGameConfig> active;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(active), [](const auto& e) { return e.isActive; });
    // Stable, so entries with the same order number keep their order in the list. An entry without
    // a number counts as 0 and comes before those with positive numbers.
    std::stable_sort(active.begin(), active.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    for (size_t p = 0; p < active.size(); ++p) {
        auto it = slots.find(active[p].id);
        if (it == slots.end()) continue;  // its place still counts
        it->second->SetActive(true);
        // With active ids A, X, B and no slot for X, A gets index 0 and B gets index 2.
        it->second->transform()->SetSiblingIndex(static_cast<int>(p));
    }
}

void OtherGamesPanel::OpenLink(const std::string& link) {
    AppOpenAdManager::SetSafeExit(0);
    Application::OpenURL(link);
}

void OtherGamesPanel::GoBack() { GameManager::LoadSceneAsync("Settings"); }

// These handlers only log the tap; opening the page is the job of OpenLink.
void OtherGamesPanel::Zq1ClickedEvent() { Send("c_try_our_other_games_zorbel_test"); }
void OtherGamesPanel::BexorinClickedEvent() { Send("c_try_our_other_games_bexorin"); }
void OtherGamesPanel::Zq3ClickedEvent() { Send("c_try_our_other_games_zorbel_test_3"); }
void OtherGamesPanel::Zq4ClickedEvent() { Send("c_try_our_other_games_zorbel_test_4"); }
void OtherGamesPanel::TamvelleClickedEvent() { Send("c_try_our_other_games_tamvelle"); }
void OtherGamesPanel::OrsiluneClickedEvent() { Send("c_try_our_other_games_orsilune"); }
void OtherGamesPanel::DrunescaClickedEvent() { Send("c_try_our_other_games_drunesca"); }
void OtherGamesPanel::FimblyWordsClickedEvent() { Send("c_try_our_other_games_fimbly_words"); }
void OtherGamesPanel::PalvenorClickedEvent() { Send("c_try_our_other_games_palvenor"); }
void OtherGamesPanel::KestruneClickedEvent() { Send("c_try_our_other_games_kestrune"); }
void OtherGamesPanel::_5791ClickedEvent() { Send("c_try_our_other_games_5791"); }
void OtherGamesPanel::VelmottaClickedEvent() { Send("c_try_our_other_games_velmotta"); }
void OtherGamesPanel::ZQAllStarClickedEvent() { Send("c_try_our_other_games_zqallstar"); }
void OtherGamesPanel::CrandolinClickedEvent() { Send("c_try_our_other_games_crandolin"); }
void OtherGamesPanel::TolvaneClickedEvent() { Send("c_try_our_other_games_tolvane"); }
void OtherGamesPanel::Zq5ClickedEvent() { Send("c_try_our_other_games_zorbel_test_5"); }
void OtherGamesPanel::SopranixClickedEvent() { Send("c_try_our_other_games_zorbel_sopranix"); }

}  // namespace game
