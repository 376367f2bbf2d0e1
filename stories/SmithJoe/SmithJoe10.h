#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;

// The arrow and the helicopter: Joe's arrow carries Smith, who jumps onto it, up to the
// escaping helicopter before it gets away.
class SmithJoe10 : public LevelBase {
public:
    Ref<RectTransform> copter, copterTarget;
    Ref<AudioSource> heliAS;
    Ref<ButtonExtended> joe;
    Ref<RectTransform> arrow, arrowTarget;
    float arrowSpeed = 300.0f;
    Ref<ButtonExtended> smith;
    std::vector<Ref<GameObject>> smithOnArrow;
    AudioClip arrowAudio, jumpAudio, goWithArrowAudio;

protected:
    void Start() override;

private:
    void OnShoot();
    void OnJump();
    void OnSmithEnter(Collider2D& other);
    void OnCopterArrived();
    Tween flight_, jump_;
};

}  // namespace game
