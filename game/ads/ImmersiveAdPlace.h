#pragma once
// What the two immersive placements share: each time one is enabled it waits for the immersive
// service, shows its static cross-promotion, asks the controller's builder of its kind for an
// ad shown as soon as it loads, and switches to the ad frame when it has. Its two reactions to
// the shared builder live only while the placement is enabled: they are removed when it is
// disabled or destroyed and before they are added again, so a builder that outlives the scene
// never reaches a placement that has gone.
#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/Prelude.h"
#include "game/ads/ImmersiveAdBuilder.h"

namespace game {

struct ImmersiveAdPlaceUnitFeature {
    Ref<GameObject> UnitAdHolder, UnitAdParent;
};

class ImmersiveAdPlace : public Behaviour {
public:
    ImmersiveAdPlaceUnitFeature immersiveAdPlace1x1, immersiveAdPlace6x5;
    Ref<GameObject> staticCrossPromoHolder, immersiveAdHolder;
    ImmersiveAdPlacement requestingImmersiveAdPlacement = ImmersiveAdPlacement::Menu;
    Ref<ImmersiveAdBuilder> adBuilder;
    Ref<GameObject> ImmersiveAdParent;

    virtual void EnableCrossPromo();
    virtual void RequestImmersiveAd();
    void EnableImmersiveAdFrame();
    // Reactions this placement holds on its builder now (0 or 2).
    int reactionCount() const { return (loadedReaction_ ? 1 : 0) + (failedReaction_ ? 1 : 0); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The builder of this placement's kind from the controller.
    virtual ImmersiveAdBuilder* PickBuilder() = 0;

private:
    Routine WaitAndRequest();
    void RemoveReactions();

    Ref<ImmersiveAdBuilder> reactingTo_;
    base::ListenerId loadedReaction_{}, failedReaction_{};
};

}  // namespace game
