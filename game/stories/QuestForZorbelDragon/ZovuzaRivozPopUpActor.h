#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/IPartnerEndPopUp.h"
#include "game/Prelude.h"

namespace game {

// The partner game's pop-ups on the start screen. A pop-up is open when its image is enabled
// and its panel (first child) at full scale.
class ZovuzaRivozPopUpActor : public Behaviour, public IPartnerEndPopUp {
public:
    Ref<GameObject> welcomePopUp;
    Ref<GameObject> endPopUp;
    float firebaseListenDuration = 1.0f;
    bool openTheStoryAfterEndPopUp = false;
    bool dontDisplay = false;

    void OpenTheZovuzaRivozEndPopUp(bool comesFromStoryButton) override;
};

}  // namespace game
