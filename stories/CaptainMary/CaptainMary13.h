#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class ShakeDetector;

// The captain hangs between two cliffs over a pit. A shake drops the spider and sets the cliffs
// moving: holding on at that moment saves her man, letting go drops him.
class CaptainMary13 : public LevelBase {
public:
    AudioClip batAudio;
    AudioClip fallAudio;
    Ref<ButtonExtended> button;
    Ref<ShakeDetector> shakeDetector;
    Ref<RectTransform> left, right;
    Ref<RectTransform> leftPos, rightPos;
    Ref<GameObject> spider1, spider2;
    Ref<GameObject> front;
    std::vector<Ref<GameObject>> face1, face2;
    Ref<RectTransform> guy;

protected:
    void Start() override;

private:
    void OnShake();
};

}  // namespace game
