// The other-games screen: which slots show and in which order, their links and events, the links
// in a text and the cross-promotion object.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/menus/CrossPromoItemActor.h"
#include "game/menus/OpenHyperlinks.h"
#include "game/menus/OtherGameConfig.h"
#include "game/menus/OtherGamesPanel.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "tests/game/menus/MenuFixture.h"

using namespace engine;
using game::Story;
using RC = game::FirebaseRemoteConfigController;

namespace {

// Feeds the screen a remote list as text and reads the result from the slot objects: which are
// active, and at which sibling index they stand.
class OtherGamesTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StubStory(Story::Joe);
    }
    // The list has to be in place before the scene loads, because the panel lays out its slots on
    // opening. The field is static, so it stays set for later loads until it is written again.
    void Open(const std::string& config) {
        RC::other_games_config = config;
        h.LoadScene("OtherGames");
        h.Step();
    }
    // The shown slots' ids by sibling order.
    std::vector<std::string> Shown() {
        // The panel keeps its slots in its own order, so they are paired with their sibling index
        // and sorted by it. Gaps between indexes vanish in the result; Sibling is there to check
        // those.
        std::vector<std::pair<int, std::string>> shown;
        for (const auto& e : The<game::OtherGamesPanel>().gameSlots)
            if (e.slotObject->activeSelf()) shown.push_back({e.slotObject->transform()->GetSiblingIndex(), e.gameId});
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> ids;
        for (auto& [i, id] : shown) ids.push_back(id);
        return ids;
    }
    int Sibling(const std::string& id) { return h.Find("Slot_" + id)->transform()->GetSiblingIndex(); }
};

// Unusable text must give an empty list rather than an exception, since the screen then falls back
// to its built-in order.
TEST_F(OtherGamesTest, TheRemoteListParsesEntriesAndRefusesGarbage) {
    auto list = game::OtherGameConfig::ParseList(R"([{"id":"Tolvane","order":2},{"id":"ZQ3","order":1,"isActive":false}])");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, "Tolvane");
    EXPECT_EQ(list[0].order, 2);
    EXPECT_TRUE(list[0].isActive) << "no isActive: active";
    EXPECT_FALSE(list[1].isActive);
    // A hundred thousand nested arrays would exhaust the stack of a parser that recurses without a
    // limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The last two texts close the array early and add an items list of their own; its entry must
    // not be taken for part of the remote list.
    for (const std::string& bad : {std::string(""), std::string("[]"), std::string("not json"), std::string("{\"id\":1}"),
                                   std::string("[1,2"), std::string("{}"), deep,
                                   std::string(R"([], "items": [{"id":"Tolvane"}])"),
                                   std::string(R"([]} {"items": [{"id":"Tolvane"}])")})
        EXPECT_TRUE(game::OtherGameConfig::ParseList(bad).empty()) << bad.substr(0, 40);
    EXPECT_TRUE(h.log().Contains("[OtherGameConfig] Parse failed: "));
}

// A valid but empty list, broken text and no text all lead to the same fallback. The first and
// last indexes, 0 and 11, show that the twelve slots stand without gaps.
TEST_F(OtherGamesTest, WithoutARemoteListAllTwelveShowInTheBuiltInOrder) {
    for (const char* config : {"[]", "garbage", ""}) {
        Open(config);
        EXPECT_EQ(Shown(), game::OtherGamesPanel::FallbackOrder()) << config;
        EXPECT_EQ(game::OtherGamesPanel::FallbackOrder(),
                  (std::vector<std::string>{"ZorbelTest5", "Sopranix", "ZorbelTestAllStar", "ZorbelTest", "Crandolin",
                                            "Tolvane", "ZQ4", "ZQ3", "Bexorin", "Kestrune", "5791", "Velmotta"}));
        EXPECT_EQ(Sibling("ZorbelTest5"), 0);
        EXPECT_EQ(Sibling("Velmotta"), 11);
    }
}

// Inactive entries go first, then the rest are placed by order. Kestrune drops out despite order
// 0, so Tolvane gets index 0, ZQ3 index 1, the unknown game uses up 2 and Bexorin lands on 3. The
// index is the position in the list, not the order value itself.
TEST_F(OtherGamesTest, TheRemoteListOrdersFiltersAndLeavesGaps) {
    Open(R"([{"id":"Bexorin","order":3},{"id":"Tolvane","order":1},{"id":"Unknown","order":2},
             {"id":"ZQ3","order":1},{"id":"Kestrune","order":0,"isActive":false}])");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Tolvane", "ZQ3", "Bexorin"})) << "equal orders keep the list order";
    EXPECT_EQ(Sibling("Tolvane"), 0);
    EXPECT_EQ(Sibling("ZQ3"), 1);
    EXPECT_EQ(Sibling("Bexorin"), 3) << "the unknown game keeps its place";
    EXPECT_FALSE(h.Find("Slot_Kestrune")->activeSelf());

    // This list has an entry, so it is obeyed and the built-in order does not step in, unlike with
    // an empty list.
    Open(R"([{"id":"Tolvane","order":1,"isActive":false}])");
    EXPECT_TRUE(Shown().empty()) << "only inactive entries: nothing shows";
}

// When two slots carry the same id, the last one in gameSlots is used. ZQ3 still gets index 1, so
// the duplicate does not shift the games after it.
TEST_F(OtherGamesTest, ALaterSlotForTheSameGameTakesItsPlace) {
    Open(R"([{"id":"Tolvane","order":1},{"id":"ZQ3","order":2}])");
    auto& panel = The<game::OtherGamesPanel>();
    GameObject* later = GameObject::Create("Slot_TolvaneLater", panel.contentParent.get());
    // Switched off first, so that finding it active later proves ApplyConfig turned it on.
    later->SetActive(false);
    panel.gameSlots.push_back({"Tolvane", later});
    // Runs the layout again on the open screen with the list that Open left in place, as reloading
    // the scene would lose the added slot.
    panel.ApplyConfig();
    EXPECT_TRUE(later->activeSelf()) << "the later slot is the game's";
    EXPECT_EQ(later->transform()->GetSiblingIndex(), 0);
    EXPECT_TRUE(h.Find("Slot_ZQ3")->activeSelf());
    EXPECT_EQ(Sibling("ZQ3"), 1);
}

// The listener is added before the first load, and opening the screen again has to raise the event
// once more.
TEST_F(OtherGamesTest, OpeningTheScreenTellsItsListeners) {
    int raised = 0;
    game::OtherGamesPanel::OnOtherGamesOpened().AddListener([&] { ++raised; });
    Open("[]");
    EXPECT_EQ(raised, 1);
    Open("[]");
    EXPECT_EQ(raised, 2);
}

// These two slots stand outside gameSlots: with the same empty list Shown names twelve games, and
// Orsilune is not among them although its slot is active. The screen is reopened after the
// language change so that it picks the slot anew.
TEST_F(OtherGamesTest, TurkishPlayersSeeTheirOwnWordGame) {
    Open("[]");
    EXPECT_TRUE(h.Find("Slot_Orsilune")->activeSelf());
    EXPECT_FALSE(h.Find("Slot_Drunesca")->activeSelf());
    game::Strings::SetCurLang(game::Strings::Language::TR);
    Open("[]");
    EXPECT_FALSE(h.Find("Slot_Orsilune")->activeSelf());
    EXPECT_TRUE(h.Find("Slot_Drunesca")->activeSelf());
}

TEST_F(OtherGamesTest, ASlotOpensItsStorePageAndLogsItsEvent) {
    struct Case {
        const char* id;
        const char* event;
    };
    // Event names do not follow from the ids, as ZQ4 logs zorbel_test_4, so the pairs are written
    // out. Orsilune can be tapped here because the language is not Turkish.
    const Case cases[] = {
        {"ZorbelTest5", "c_try_our_other_games_zorbel_test_5"}, {"Sopranix", "c_try_our_other_games_zorbel_sopranix"},
        {"ZorbelTestAllStar", "c_try_our_other_games_zqallstar"}, {"ZorbelTest", "c_try_our_other_games_zorbel_test"},
        {"Crandolin", "c_try_our_other_games_crandolin"},       {"Tolvane", "c_try_our_other_games_tolvane"},
        {"ZQ4", "c_try_our_other_games_zorbel_test_4"},          {"ZQ3", "c_try_our_other_games_zorbel_test_3"},
        {"Bexorin", "c_try_our_other_games_bexorin"},           {"Kestrune", "c_try_our_other_games_kestrune"},
        {"5791", "c_try_our_other_games_5791"},                 {"Velmotta", "c_try_our_other_games_velmotta"},
        {"Orsilune", "c_try_our_other_games_orsilune"},
    };
    Open("[]");
    for (const Case& c : cases) {
        h.input().Tap(std::string("Slot_") + c.id);
        EXPECT_EQ(Application::openedUrls().back(), game::OtherGamesPanel::Links().at(c.id)) << c.id;
        // A count of exactly one also shows that no other slot tapped so far logged the same
        // event.
        EXPECT_EQ(Count(c.event), 1) << c.id;
    }
    h.input().Tap("BackButton");
    EXPECT_EQ(SceneAfter(1.0f), "Settings");
}

// The ids in texts differ from the slot ids, and an unknown one gives an empty link. The word
// game's id depends on the language: in Turkish "orsilune" leads to the Drunesca page.
TEST_F(OtherGamesTest, TextLinksOpenByTheirIds) {
    const auto& links = game::OtherGamesPanel::Links();
    EXPECT_EQ(game::OpenHyperlinks::LinkOf("orsilune"), links.at("Orsilune"));
    EXPECT_EQ(game::OpenHyperlinks::LinkOf("zorbel_test"), links.at("ZorbelTest"));
    EXPECT_EQ(game::OpenHyperlinks::LinkOf("zorbel_test4"), links.at("ZQ4"));
    EXPECT_EQ(game::OpenHyperlinks::LinkOf("zovuzaRivoz_PopUp"), RC::GetZovuzaRivozStoreLink());
    EXPECT_EQ(game::OpenHyperlinks::LinkOf("zovuzaRivozLegends"), RC::GetZovuzaRivozStoreLink());
    EXPECT_FALSE(game::OpenHyperlinks::LinkOf("lunvarra").empty());
    EXPECT_TRUE(game::OpenHyperlinks::LinkOf("other").empty());
    game::Strings::SetCurLang(game::Strings::Language::TR);
    EXPECT_EQ(game::OpenHyperlinks::LinkOf("orsilune"), links.at("Drunesca"));
    // Back to English, because the tap below expects the Orsilune page.
    game::Strings::SetCurLang(game::Strings::Language::EN);

    Open("[]");
    // Counted before the tap, so that one tap is shown to open exactly one link.
    size_t opened = Application::openedUrls().size();
    h.input().Tap("WordGameLink");
    ASSERT_EQ(Application::openedUrls().size(), opened + 1);
    EXPECT_EQ(Application::openedUrls().back(), links.at("Orsilune"));
}

TEST_F(OtherGamesTest, ThePromotionObjectOpensItsGame) {
    using P = game::CrossPromoItemActor::PromoType;
    h.LoadScene("OtherGames");
    h.Step();
    // The component is added by hand, and GoPromo reads selectedCrossPromo when it is called, so
    // one object can go through the promotions in turn.
    auto* promo = h.Find("Title")->AddComponent<game::CrossPromoItemActor>();
    for (P p : {P::ZorbelTest3, P::ZorbelTest4, P::Tolvane, P::_5791, P::Bexorin}) {
        promo->selectedCrossPromo = p;
        promo->GoPromo();
        EXPECT_EQ(Application::openedUrls().back(), promo->promoLinks.at(p));
        EXPECT_EQ(Count(promo->promoEvents.at(p)), 1);
    }
    // ZorbelTest1 leads nowhere: both totals are taken beforehand to show that GoPromo then
    // neither opens a link nor logs an event.
    size_t opened = Application::openedUrls().size();
    size_t sent = h.AnalyticsEvents().size();
    promo->selectedCrossPromo = P::ZorbelTest1;
    promo->GoPromo();
    EXPECT_EQ(Application::openedUrls().size(), opened);
    EXPECT_EQ(h.AnalyticsEvents().size(), sent);
}

}  // namespace
