#pragma once
#include "game/Prelude.h"
#include "game/core/PartnerPopUpActor.h"

namespace game {

// The partner game's pop-ups on the start screen. A pop-up is open when its image is enabled
// and its panel (first child) at full scale.
class ZovuzaRivozPopUpActor : public PartnerPopUpActor {
public:
    Ref<GameObject> welcomePopUp;
    Ref<GameObject> endPopUp;
    float firebaseListenDuration = 1.0f;
    bool openTheStoryAfterEndPopUp = false;
    bool dontDisplay = false;

    void OpenTheZovuzaRivozEndPopUp(bool comesFromStoryButton);
    void OpenTheEndPopUp(bool comesFromStoryButton) override { OpenTheZovuzaRivozEndPopUp(comesFromStoryButton); }
};

}  // namespace game
