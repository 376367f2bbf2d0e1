#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Smith walks off the roof by himself: opened awnings bounce him from one to the other and down
// onto the hay bale, when it is in its place.
class SmithJoe24 : public LevelBase {
public:
    Ref<RectTransform> smith;
    std::vector<Ref<RectTransform>> smithTargets;
    float smithSpeed = 100.0f;
    float jumpPower = 100.0f;
    Ref<ButtonExtended> tentR, tentL;
    Ref<GameObject> tentR2, tentL2;
    float carY = 0.0f;
    float floorY = 0.0f;
    Ref<TriggerEmitter> hay;
    Ref<GameObject> haySnapped;
    AudioClip startAudio, openGuneslikAudio, touchGuneslikAudio, dieAudio;

protected:
    void Start() override;

private:
    void OffTheRoof();
    void OffTheFirstAwning();
    void Landed();
    void Fall(float y);
};

}  // namespace game
