#pragma once
// The first hint pop-up of a level: it sells the level's first hint for coins, once; a bought
// hint stays bought (settings key: the level's scene name + "hint1") and reopens free. Without
// enough coins the opening goes to the shop instead.
#include "base/Event.h"
#include "game/menus/SlidingPopUp.h"

namespace game {

class ShowHintPanel : public SlidingPopUp {
public:
    static bool& isOpened();
    static Event<int>& OnHintUsed();
    static Event<>& HintOpened();
    static Event<>& HintClosed();
    static Event<>& OnNewHintPurchased();
    static ShowHintPanel* instance();
    float hiddenX = 0.0f;

    // 20, or 10 / 16 / 18 while the 50 / 20 / 10 % hint sale runs (the first of them that runs).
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
