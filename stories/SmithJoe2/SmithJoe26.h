#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class ExplosionFX;
class TriggerEmitter;

// The gas canister in the car boot: one button opens the car, then opens and shuts the boot lid;
// a canister standing on the lid as it flies open is thrown up among the bats.
class SmithJoe26 : public Behaviour {
public:
    Ref<ButtonExtended> btn;
    Ref<Image> car;
    Sprite carOpen;
    Ref<Transform> lid;
    bool isLidOpen = false;
    Ref<TriggerEmitter> gas;
    bool isGasOnLid = false;
    Ref<RectTransform> gasTargetPos;
    float jumpHeight = 1.0f;
    Ref<ExplosionFX> explosionFX;
    std::vector<Ref<RectTransform>> bats;
    float floorY = 0.0f;
    AudioClip yarasaAudio, doorAudio, jumpAudio, expAudio;

protected:
    void Start() override;

private:
    void OnPress();
    void Landed();
};

}  // namespace game
