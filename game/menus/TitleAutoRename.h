#pragma once
// A level title: "LEVEL " and the current level, on the text of its own object.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TitleAutoRename : public Behaviour {
protected:
    void Start() override;
};

}  // namespace game
