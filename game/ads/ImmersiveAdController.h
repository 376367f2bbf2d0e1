#pragma once
// The persistent owner of the immersive in-game ad builders: once the AdMob layer has started
// it starts the immersive service and every builder preloads an ad; the placements in the scenes
// ask it for the builder of their kind.
#include <vector>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/ads/ImmersiveAdBuilder.h"
#include "game/core/IInitializable.h"

namespace game {

class ImmersiveAdController : public Behaviour, public IInitializable {
public:
    static ImmersiveAdController* Instance();

    std::vector<Ref<ImmersiveAdBuilder>> immersiveAdBuilders;
    bool ImmersiveInGameDisplayAdInitialized() const { return initialized_; }

    virtual ImmersiveAdBuilder* GetAvailableImmersiveAdBuilder3D(ImmersiveAdPlacement placement);
    virtual ImmersiveAdBuilder* GetAvailableImmersiveAdBuilderOnCanvas(ImmersiveAdPlacement placement);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ImmersiveAdBuilder* Find(platform::ImmersiveAdKind kind, ImmersiveAdPlacement placement);
    void OnAdMobInitialized();

    bool initialized_ = false;
    base::ListenerId adMobInitialized_{};
};

}  // namespace game
