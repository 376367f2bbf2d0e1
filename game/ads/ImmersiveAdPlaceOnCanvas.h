#pragma once
// An immersive placement on a canvas. Its cross-promotion takes the frame that matches the ad
// frame in use: the last active ad frame (from the second child on) names the cross-promotion
// frames to show.
#include "engine/core/Transform.h"
#include "game/Prelude.h"
#include "game/ads/ImmersiveAdPlace.h"

namespace game {

class ImmersiveAdPlaceOnCanvas : public ImmersiveAdPlace {
public:
    Ref<Transform> staticCrossPromoFramesContainer, immersiveAdFramesContainer;

    void EnableCrossPromo() override;

protected:
    ImmersiveAdBuilder* PickBuilder() override;
};

}  // namespace game
