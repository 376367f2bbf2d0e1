/*
 * Builds the screen that lists other games as tappable cards. The table gives each card its id and
 * click handler; the id also finds the store link in OtherGamesPanel::Links. A tap opens the link
 * first and then calls the handler, both on the panel that sits on the canvas and also holds the
 * cards.
 */
#include "content/scenes/OtherGames.h"

#include <string>

#include "content/scenes/MenuKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/CrossPromoItemActor.h"
#include "game/menus/OpenHyperlinks.h"
#include "game/menus/OtherGameConfig.h"
#include "game/menus/OtherGamesPanel.h"

namespace content {

namespace {

using namespace engine;
using Handler = void (game::OtherGamesPanel::*)();

// The id serves as the key into Links, as part of the card's object name and as the first value of
// its gameSlots entry, so it must match the links' spelling exactly.
struct Slot {
    const char* id;
    Handler clicked;
};

// Row order is screen order, left to right and then down. The loop in BuildOtherGames runs to a
// literal 12, so adding or removing a row means changing that number too.
const Slot kSlots[] = {
    {"ZorbelTest5", &game::OtherGamesPanel::Zq5ClickedEvent},
    {"Sopranix", &game::OtherGamesPanel::SopranixClickedEvent},
    {"ZorbelTestAllStar", &game::OtherGamesPanel::ZQAllStarClickedEvent},
    {"ZorbelTest", &game::OtherGamesPanel::Zq1ClickedEvent},
    {"Crandolin", &game::OtherGamesPanel::CrandolinClickedEvent},
    {"Tolvane", &game::OtherGamesPanel::TolvaneClickedEvent},
    {"ZQ4", &game::OtherGamesPanel::Zq4ClickedEvent},
    {"ZQ3", &game::OtherGamesPanel::Zq3ClickedEvent},
    {"Bexorin", &game::OtherGamesPanel::BexorinClickedEvent},
    {"Kestrune", &game::OtherGamesPanel::KestruneClickedEvent},
    {"5791", &game::OtherGamesPanel::_5791ClickedEvent},
    {"Velmotta", &game::OtherGamesPanel::VelmottaClickedEvent},
};

// A slot: the game's card (its icon and name, drawn as the game shows them in the store) that
// opens the game's store page and logs its event.
GameObject* Card(Transform* parent, Ref<game::OtherGamesPanel> panel, const std::string& id, Handler clicked, Vector2 at) {
    // at() throws for an id without a link, so a mistyped id shows up when the screen is built,
    // not at the tap. The string is copied into the callback.
    std::string link = game::OtherGamesPanel::Links().at(id);
    return menu::IconButton(parent, "Slot_" + id, at, {480, 170}, [panel, link, clicked] {
               if (!panel) return;
               panel->OpenLink(link);
               (panel.get()->*clicked)();
           })
        ->gameObject();
}

}  // namespace

void BuildOtherGames() {
    GameObject* canvas = menu::Screen("menu_background");
    Transform* root = canvas->transform();
    auto* panel = canvas->AddComponent<game::OtherGamesPanel>();
    Ref<game::OtherGamesPanel> self = panel;
    menu::LocalizedText(root, "Title", {0, 810}, {900, 140}, "settings_try_our_other_games")->SetFontSize(52.0f);
    GameObject* content = menu::Group(root, "Content", {0, 60}, {1000, 1300});
    panel->contentParent = content->transform();
    for (int i = 0; i < 12; ++i) {
        const Slot& s = kSlots[i];
        // Even indices go left and odd ones right, and i / 2 drops the remainder to give the row:
        // i = 0 lands at (-250, 540), i = 11 at (250, -410).
        Vector2 at{i % 2 == 0 ? -250.0f : 250.0f, 540.0f - 190.0f * static_cast<float>(i / 2)};
        panel->gameSlots.push_back({s.id, Card(content->transform(), self, s.id, s.clicked, at)});
    }
    // This card and the next share one place below the grid. They stay out of gameSlots, and the
    // panel holds each in its own field.
    panel->orsilune = Card(root, self, "Orsilune", &game::OtherGamesPanel::OrsiluneClickedEvent, {-250, -640});
    panel->drunesca = Card(root, self, "Drunesca", &game::OtherGamesPanel::DrunescaClickedEvent, {-250, -640});
    Text* words = menu::LocalizedText(root, "WordGameLink", {250, -640}, {460, 150}, "other_games_word_game");
    // TextOn switches this off for every text, but the link has to receive taps.
    words->raycastTarget = true;
    words->SetFontSize(30.0f);
    words->gameObject()->AddComponent<game::OpenHyperlinks>();
    menu::LocalizedButton(root, "BackButton", "menu_back", {0, -820}, {300, 120}, [self] {
        if (self) self->GoBack();
    });
}

}  // namespace content
