#pragma once
// The sample panel of the immersive ads: one button per sample ad object (1x1 and 6x5, on a
// canvas and in 3D), each toggling its object and reading "HIDE AD" or "SHOW AD".
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

struct ImmersiveAdTestButtonExampleFeature {
    Ref<Button> button;
    bool isShowing = false;
    Ref<Text> text;
    Ref<GameObject> adObject;
};

class ImmersiveAdTestPanelExample : public Behaviour {
public:
    std::vector<ImmersiveAdTestButtonExampleFeature> features;

protected:
    void Start() override;
};

}  // namespace game
