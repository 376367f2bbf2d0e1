#include "game/menus/OtherGamesPanel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "game/services/FirebaseRemoteConfigController.h"

namespace game {

namespace {
Event<> g_opened;
engine::StaticState resetOtherGames{[] { g_opened.RemoveAllListeners(); }};

const char* kStore = "https://play.example/store/apps/details?id=";

void Send(const char* name) { GameManager::LogFirebaseEvent(name); }
}  // namespace

// ---- the remote list

std::vector<OtherGameConfig> OtherGameConfig::ParseList(const std::string& json) {
    if (json.empty()) return {};
    try {
        nlohmann::json wrapped = nlohmann::json::parse("{\"items\":" + json + "}");
        Wrapper w;
        const nlohmann::json& items = wrapped.at("items");
        if (!items.is_array()) return {};
        for (const nlohmann::json& item : items) {
            OtherGameConfig c;
            c.id = item.value("id", std::string());
            c.order = item.value("order", 0);
            c.isActive = item.value("isActive", true);
            w.items.push_back(std::move(c));
        }
        return w.items;
    } catch (const std::exception& e) {
        base::Log::Warning(std::string("[OtherGameConfig] Parse failed: ") + e.what());
        return {};
    }
}

// ---- the screen

const std::vector<std::string>& OtherGamesPanel::FallbackOrder() {
    static const std::vector<std::string> order = {"ZorbelTest5", "Sopranix", "ZorbelTestAllStar", "ZorbelTest",
                                                   "Crandolin",   "Tolvane",  "ZQ4",               "ZQ3",
                                                   "Bexorin",     "Kestrune", "5791",              "Velmotta"};
    return order;
}

Event<>& OtherGamesPanel::OnOtherGamesOpened() { return g_opened; }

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

void OtherGamesPanel::Awake() {
    bool turkish = Strings::curLang() == Strings::Language::TR;
    if (orsilune) orsilune->SetActive(!turkish);
    if (drunesca) drunesca->SetActive(turkish);
}

void OtherGamesPanel::Start() {
    ApplyConfig();
    if (g_opened.HasListeners()) g_opened.Invoke();
}

void OtherGamesPanel::ApplyConfig() {
    if (!contentParent) return;
    std::vector<OtherGameConfig> entries = OtherGameConfig::ParseList(FirebaseRemoteConfigController::other_games_config);
    if (entries.empty()) {
        const auto& order = FallbackOrder();
        for (size_t k = 0; k < order.size(); ++k) entries.push_back({order[k], static_cast<int>(k) + 1, true});
    }
    std::map<std::string, Ref<GameObject>> slots;
    for (const GameSlotEntry& e : gameSlots)
        if (e.slotObject) slots[e.gameId] = e.slotObject;
    for (auto& [id, slot] : slots) slot->SetActive(false);
    std::vector<OtherGameConfig> active;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(active), [](const auto& e) { return e.isActive; });
    std::stable_sort(active.begin(), active.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    for (size_t p = 0; p < active.size(); ++p) {
        auto it = slots.find(active[p].id);
        if (it == slots.end()) continue;  // its place still counts
        it->second->SetActive(true);
        it->second->transform()->SetSiblingIndex(static_cast<int>(p));
    }
}

void OtherGamesPanel::OpenLink(const std::string& link) {
    AppOpenAdManager::SetSafeExit(0);
    Application::OpenURL(link);
}

void OtherGamesPanel::GoBack() { GameManager::LoadSceneAsync("Settings"); }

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

// ---- links in texts

std::string OpenHyperlinks::LinkOf(const std::string& linkId) {
    const auto& links = OtherGamesPanel::Links();
    if (linkId == "orsilune")
        return links.at(Strings::curLang() == Strings::Language::TR ? "Drunesca" : "Orsilune");
    if (linkId == "lunvarra") return std::string(kStore) + "com.drovik.lunvarra";
    if (linkId == "zorbel_test") return links.at("ZorbelTest");
    if (linkId == "zorbel_test4") return links.at("ZQ4");
    if (linkId == "zovuzaRivoz_PopUp" || linkId == "zovuzaRivozLegends")
        return FirebaseRemoteConfigController::GetZovuzaRivozStoreLink();
    return "";
}

void OpenHyperlinks::OnPointerClick(PointerEventData* eventData) {
    auto* text = gameObject()->GetComponent<Text>();
    if (!text || !eventData) return;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    const Camera* camera = canvas && canvas->renderMode() != RenderMode::ScreenSpaceOverlay ? canvas->worldCamera() : nullptr;
    std::string id = text->FindLinkIdAt(eventData->position, camera);
    if (id.empty()) return;
    std::string link = LinkOf(id);
    if (!link.empty()) Application::OpenURL(link);
}

// ---- a promotion object in a scene

CrossPromoItemActor::CrossPromoItemActor() {
    const auto& links = OtherGamesPanel::Links();
    promoLinks = {{PromoType::ZorbelTest3, links.at("ZQ3")},
                  {PromoType::ZorbelTest4, links.at("ZQ4")},
                  {PromoType::Bexorin, links.at("Bexorin")},
                  {PromoType::_5791, links.at("5791")},
                  {PromoType::Tolvane, links.at("Tolvane")}};
    promoEvents = {{PromoType::ZorbelTest3, "c_try_our_other_games_zorbel_test_3"},
                   {PromoType::ZorbelTest4, "c_try_our_other_games_zorbel_test_4"},
                   {PromoType::Bexorin, "c_try_our_other_games_bexorin"},
                   {PromoType::_5791, "c_try_our_other_games_5791"},
                   {PromoType::Tolvane, "c_try_our_other_games_tolvane"}};
}

void CrossPromoItemActor::GoPromo() {
    auto link = promoLinks.find(selectedCrossPromo);
    if (link == promoLinks.end()) return;
    Application::OpenURL(link->second);
    if (auto e = promoEvents.find(selectedCrossPromo); e != promoEvents.end()) GameManager::LogFirebaseEvent(e->second);
}

}  // namespace game
