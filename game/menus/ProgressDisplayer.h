#pragma once
// The overall progress line: levels done over levels in all, across every story.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class ProgressDisplayer : public Behaviour {
public:
    Ref<Text> progressText;

protected:
    void Start() override;
};

}  // namespace game
