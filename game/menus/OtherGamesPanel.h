#pragma once
// The other-games screen ("OtherGames"): one slot per game, shown and ordered by the remote list
// or a built-in order; each slot opens its store page and logs its event.
#include <map>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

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

    static constexpr const char* kStore = "https://play.example/store/apps/details?id=";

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

}  // namespace game
