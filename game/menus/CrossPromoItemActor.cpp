/*
 * Gives promoted games a link and an analytics event at construction; GoPromo then looks up the
 * selected one, opens its link and logs its event.
 */
#include "game/menus/CrossPromoItemActor.h"

#include "engine/core/Application.h"
#include "game/core/GameManager.h"
#include "game/menus/OtherGamesPanel.h"

namespace game {

CrossPromoItemActor::CrossPromoItemActor() {
    const auto& links = OtherGamesPanel::Links();
    // ZorbelTest1 has no entry here, so with that selection GoPromo returns without opening or
    // logging anything.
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
    // The event is looked up apart from the link, so a game without an event name still opens.
    if (auto e = promoEvents.find(selectedCrossPromo); e != promoEvents.end()) GameManager::LogFirebaseEvent(e->second);
}

}  // namespace game
