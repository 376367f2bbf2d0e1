#pragma once
// The level pop-up that sells passing the current level for 40 coins; it slides up from below.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/SlidingPopUp.h"

namespace game {

class SkipLevelPanel : public SlidingPopUp {
public:
    static bool& isOpened();
    static SkipLevelPanel* instance();
    static int cost() { return 40; }
    // Paid for this level: its wrong-answer reload must not happen (the core's flag).
    static bool& isSkipped();

    Ref<Button> skipButton;  // confirm
    Ref<Text> costTextField;
    float hiddenY = 0.0f;

    void Open();
    void Close();
    // The confirm button: charges only when the skip took effect.
    void Confirm();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace game
