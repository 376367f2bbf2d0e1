#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"
#include "game/core/PartnerPopUpActor.h"

namespace game {

// The partner game's pop-ups on the start screen. A pop-up is open when its image is enabled
// and its panel (first child) at full scale.
class ZovuzaRivozPopUpActor : public PartnerPopUpActor {
public:
    static constexpr const char* kWelcomeKey = "ZovuzaRivozWelcomePopUp";
    static constexpr const char* kEndKey = "ZovuzaRivozEndPopUp";
    static constexpr const char* kClaimedKey = "ZovuzaRivozClaimed";

    Ref<GameObject> welcomePopUp;
    Ref<GameObject> endPopUp;
    float firebaseListenDuration = 1.0f;
    bool openTheStoryAfterEndPopUp = false;
    bool dontDisplay = false;

    void OpenTheZovuzaRivozEndPopUp(bool comesFromStoryButton);
    void OpenTheEndPopUp(bool comesFromStoryButton) override { OpenTheZovuzaRivozEndPopUp(comesFromStoryButton); }
    void CloseTheEndPopUp();
    void ClaimButtonProcess();
    void OpenTheWelcomePage();
    void CloseTheWelcomePopUp();
    void CheckIfWelcomePopUpAlreadyDisplayedBefore();

    // Opens or closes a pop-up: its background image and its panel's scale.
    static void Show(GameObject* popUp, bool open);

protected:
    void Start() override;

private:
    Routine WelcomeCheck();
};

}  // namespace game
