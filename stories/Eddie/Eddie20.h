#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class RotateableItem;
class SwipeableItem;

// Eddie's dream swiped on twice makes him laugh in his sleep and brings the guards; the light
// beam then turned below 15 degrees is reflected into their eyes, and the story ends.
class Eddie20 : public LevelBase {
public:
    AudioClip kaydirma;
    AudioClip manLaugh;
    AudioClip isikYansima;
    AudioClip eddieCry;
    Ref<SwipeableItem> bubble;
    std::vector<Ref<GameObject>> dreams;
    std::vector<Ref<GameObject>> guards;
    Ref<RotateableItem> lightBeam;
    std::vector<Ref<GameObject>> faces;

protected:
    void Start() override;
    void Update() override;

private:
    base::Task<> OnSwipe();
};

}  // namespace game
