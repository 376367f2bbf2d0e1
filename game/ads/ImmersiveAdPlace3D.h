#pragma once
// An immersive placement that shows a 3D ad object.
#include "game/Prelude.h"
#include "game/ads/ImmersiveAdPlace.h"

namespace game {

class ImmersiveAdPlace3D : public ImmersiveAdPlace {
protected:
    ImmersiveAdBuilder* PickBuilder() override;
};

}  // namespace game
