#pragma once
// The second hint pop-up of a level: as the first, with its own price and key ("hint2").
#include "base/Event.h"
#include "game/menus/SlidingPopUp.h"

namespace game {

class ShowHint2Panel : public SlidingPopUp {
public:
    static bool& isOpened();
    static Event<>& OnNewHintPurchased();
    static ShowHint2Panel* instance();
    float hiddenX = 0.0f;

    // 30, or 15 / 24 / 27 in the sales.
    static int cost();
    static bool alreadyOpened();
    static void SetAlreadyOpened();

    void Open();
    void Close();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace game
