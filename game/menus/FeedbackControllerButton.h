#pragma once
// One story card of the favourite-story panel: its press, its story and the mark of the pick.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"
#include "game/Story.h"

namespace game {

class ButtonExtended;

class FeedbackControllerButton : public Behaviour {
public:
    Ref<ButtonExtended> btn;
    Story story = Story::Tom;
    Ref<Image> picker;
};

}  // namespace game
