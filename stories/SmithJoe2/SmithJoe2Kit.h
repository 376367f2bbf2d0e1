#pragma once
// What several scenes of the story SmithJoe2 share.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {
class SmithJoe25;
}

namespace game::smithjoe2 {

// The road sign of the car level: an arrow lit towards the lane the car had better be in, clear
// of the walkers about to pass and, where one is, with a bat to shoot down.
class LaneAdvice : public Behaviour {
public:
    Ref<SmithJoe25> level;
    Ref<GameObject> left, right;
    float lookAhead = 160.0f;  // how far above the car a walker makes a lane unsafe

    // The lane the car had better be in (its own when nothing better).
    int Advised() const;

protected:
    void LateUpdate() override;

private:
    bool Safe(int lane) const;
};

}  // namespace game::smithjoe2
