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

struct Slot {
    const char* id;
    const char* title;
    Handler clicked;
};

const Slot kSlots[] = {
    {"ZorbelTest5", "Zorbel Test 5", &game::OtherGamesPanel::Zq5ClickedEvent},
    {"Sopranix", "Sopranix", &game::OtherGamesPanel::SopranixClickedEvent},
    {"ZorbelTestAllStar", "Zorbel All Star", &game::OtherGamesPanel::ZQAllStarClickedEvent},
    {"ZorbelTest", "Zorbel Test", &game::OtherGamesPanel::Zq1ClickedEvent},
    {"Crandolin", "Crandolin", &game::OtherGamesPanel::CrandolinClickedEvent},
    {"Tolvane", "Tolvane", &game::OtherGamesPanel::TolvaneClickedEvent},
    {"ZQ4", "Zorbel Test 4", &game::OtherGamesPanel::Zq4ClickedEvent},
    {"ZQ3", "Zorbel Test 3", &game::OtherGamesPanel::Zq3ClickedEvent},
    {"Bexorin", "Bexorin", &game::OtherGamesPanel::BexorinClickedEvent},
    {"Kestrune", "Kestrune", &game::OtherGamesPanel::KestruneClickedEvent},
    {"5791", "5791", &game::OtherGamesPanel::_5791ClickedEvent},
    {"Velmotta", "Velmotta", &game::OtherGamesPanel::VelmottaClickedEvent},
};

// A slot: a card that opens the game's store page and logs its event.
GameObject* Card(Transform* parent, Ref<game::OtherGamesPanel> panel, const std::string& id, const std::string& title,
                 Handler clicked, Vector2 at) {
    std::string link = game::OtherGamesPanel::Links().at(id);
    return menu::LabelledButton(parent, "Slot_" + id, title, at, {480, 170}, [panel, link, clicked] {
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
    menu::TextOn(root, "Title", {0, 820}, {900, 120}, "Our other games");
    GameObject* content = menu::Group(root, "Content", {0, 60}, {1000, 1300});
    panel->contentParent = content->transform();
    for (int i = 0; i < 12; ++i) {
        const Slot& s = kSlots[i];
        Vector2 at{i % 2 == 0 ? -250.0f : 250.0f, 540.0f - 190.0f * static_cast<float>(i / 2)};
        panel->gameSlots.push_back({s.id, Card(content->transform(), self, s.id, s.title, s.clicked, at)});
    }
    panel->orsilune = Card(root, self, "Orsilune", "Orsilune", &game::OtherGamesPanel::OrsiluneClickedEvent, {-250, -640});
    panel->drunesca = Card(root, self, "Drunesca", "Drunesca", &game::OtherGamesPanel::DrunescaClickedEvent, {-250, -640});
    Text* words = menu::TextOn(root, "WordGameLink", {250, -640}, {460, 120},
                               "<link=\"orsilune\">Love words? Try our word game</link>");
    words->raycastTarget = true;
    words->SetAlignment(TextAnchor::MiddleCenter);
    words->SetFontSize(30.0f);
    words->gameObject()->AddComponent<game::OpenHyperlinks>();
    menu::LabelledButton(root, "BackButton", "Back", {0, -820}, {300, 120}, [self] {
        if (self) self->GoBack();
    });
}

}  // namespace content
