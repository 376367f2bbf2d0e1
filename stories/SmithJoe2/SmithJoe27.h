#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "engine/tween/KeyframeCurve.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The dog, the cat and the train: the bone in the bin sends the dog after it, the dog chases the
// cat out onto the line, and the train, braking for the cat, stops for the heroes.
class SmithJoe27 : public LevelBase {
public:
    Ref<RectTransform> train;
    Vector2 tPos;
    float trainDur1 = 2.0f;
    KeyframeCurve curve;
    Ref<RectTransform> trainStopPos;
    float trainDur2 = 2.0f;
    Ref<AudioSource> trenLoop;
    Ref<ButtonExtended> lid;
    bool lidOpen = false;
    Ref<TriggerEmitter> bone;
    Ref<GameObject> boneSnapped;
    Ref<Image> dog;
    Sprite dog2;
    Ref<RectTransform> dogTarget;
    Ref<Image> cat;
    Sprite cat2;
    Ref<RectTransform> catTarget;
    std::vector<Ref<GameObject>> face1, face2;
    AudioClip kapakAcmaAudio, havAudio, catRunAudio, catFlyAudio, trenStopAudio;

    void MoveTrain();

protected:
    void Start() override;

private:
    void OnBoneEnter(Collider2D& other);
};

}  // namespace game
