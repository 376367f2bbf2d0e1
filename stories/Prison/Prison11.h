#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// The hungry cellmate: feed him the meat off the bone, pry the screw loose with the bare bone,
// then work the screw into its slot.
class Prison11 : public LevelBase {
public:
    AudioClip eatAudio;
    AudioClip hitAudio;
    bool eaten = false;
    Ref<TriggerEmitter> bone;
    Ref<RectTransform> meat;
    Ref<GameObject> guyFace1;
    Ref<GameObject> guyFace2;
    Ref<TriggerEmitter> screw;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<GameObject> screwSnapped;
    Ref<GameObject> fingers;
    Ref<GameObject> boneSnapped;

    // Bound to the lever's animation: every second call knocks.
    void PlayHit();

protected:
    void Start() override;

private:
    void OnBone(Collider2D& other);
    void OnScrew(Collider2D& other);

    int i = 0;
};

}  // namespace game
