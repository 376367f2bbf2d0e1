#pragma once
// The maker's other games: the other-games screen ("OtherGames") with one slot per game, shown
// and ordered by a remote list (OtherGameConfig) or a built-in order; a text whose link tags open
// links (OpenHyperlinks); and a cross-promotion object that opens one chosen game.
#include <map>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "game/Prelude.h"

namespace game {

struct OtherGameConfig {
    std::string id;
    int order = 0;
    bool isActive = true;

    struct Wrapper {
        std::vector<OtherGameConfig> items;
    };
    // A bare JSON array of {"id", "order", "isActive"}; empty or unreadable text: no entries.
    static std::vector<OtherGameConfig> ParseList(const std::string& json);
};

class OtherGamesPanel : public Behaviour {
public:
    struct GameSlotEntry {
        std::string gameId;
        Ref<GameObject> slotObject;
    };

    Ref<GameObject> orsilune;
    Ref<GameObject> drunesca;
    Ref<Transform> contentParent;
    std::vector<GameSlotEntry> gameSlots;

    static const std::vector<std::string>& FallbackOrder();
    static Event<>& OnOtherGamesOpened();
    // The store link of each game id that has one (a setting of this build).
    static const std::map<std::string, std::string>& Links();

    void ApplyConfig();
    void OpenLink(const std::string& link);
    void GoBack();

    void Zq1ClickedEvent();
    void BexorinClickedEvent();
    void Zq3ClickedEvent();
    void Zq4ClickedEvent();
    void TamvelleClickedEvent();
    void OrsiluneClickedEvent();
    void DrunescaClickedEvent();
    void FimblyWordsClickedEvent();
    void PalvenorClickedEvent();
    void KestruneClickedEvent();
    void _5791ClickedEvent();
    void VelmottaClickedEvent();
    void ZQAllStarClickedEvent();
    void CrandolinClickedEvent();
    void TolvaneClickedEvent();
    void Zq5ClickedEvent();
    void SopranixClickedEvent();

protected:
    void Awake() override;
    void Start() override;
};

// A text with link tags; a tap on a tagged word opens that link.
class OpenHyperlinks : public Behaviour, public IPointerClickHandler {
public:
    // The link of a link id; empty for an id it does not know.
    static std::string LinkOf(const std::string& linkId);
    void OnPointerClick(PointerEventData* eventData) override;
};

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
