#pragma once
// The favourite-story panel of the start screen: the player picks one story card and submits
// it; the choice goes to analytics and the panel is not offered again.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"
#include "game/Story.h"
#include "game/menus/FeedbackControllerButton.h"

namespace game {

class FeedbackCollector : public Behaviour {
public:
    static constexpr const char* kProvidedKey = "feedback_provided";

    Ref<Transform> panel;
    std::vector<Ref<FeedbackControllerButton>> buttons;
    Ref<FeedbackControllerButton> selectedButton;
    Ref<Button> submitButton;
    bool submitted = false;

    void ClosePanel();

protected:
    void OnEnable() override;

private:
    void Pick(Ref<FeedbackControllerButton> card);
    void Submit();
    bool wired_ = false;
};

}  // namespace game
