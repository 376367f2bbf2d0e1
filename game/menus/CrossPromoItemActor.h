#pragma once
// A cross-promotion object in a scene: it opens the link of one chosen game and logs its event.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class CrossPromoItemActor : public Behaviour {
public:
    enum class PromoType { ZorbelTest3 = 0, ZorbelTest4 = 1, ZorbelTest1 = 2, Tolvane = 3, _5791 = 4, Bexorin = 5 };

    PromoType selectedCrossPromo = PromoType::ZorbelTest3;
    std::map<PromoType, std::string> promoLinks;
    std::map<PromoType, std::string> promoEvents;

    CrossPromoItemActor();
    void GoPromo();
};

}  // namespace game
