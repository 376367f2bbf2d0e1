#pragma once
// The start screen's pop-ups of a partner game, as the core sees them: after the partner story's
// last level the game asks for the end pop-up. The story that belongs to the partner implements
// it, so the core never includes a story.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class PartnerPopUpActor : public Behaviour {
public:
    // `comesFromStoryButton`: the story opens once the pop-up is closed.
    virtual void OpenTheEndPopUp(bool comesFromStoryButton) = 0;
};

}  // namespace game
