#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/StaticState.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class TriggerEmitter;

// The gang's colours: the hat swapped for a bandana before the boss arrives, or he sees the
// newcomer is not one of them.
class Prison2 : public LevelBase {
public:
    AudioClip laughAudio;
    AudioClip hatAudio;
    // Openings of the level in this run, reloads included: the laugh greets every third, the
    // hint shows at once from the second on.
    static inline RunStatic<int> openCount{0};
    float speed = 100.0f;
    Ref<RectTransform> badGuy1;
    Ref<RectTransform> badGuy1Target;
    Ref<RectTransform> badGuy2;
    Ref<RectTransform> badGuy2Target;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<TriggerEmitter> hat;
    Ref<Image> gangMember;
    Sprite gangMember2;
    Ref<TriggerEmitter> bandana;
    Ref<Image> hatOnHead;
    Ref<GameObject> hand1;
    Ref<GameObject> hand2;

protected:
    void Start() override;

private:
    void HatTouched(Collider2D& other);
    void BandanaTouched(Collider2D& other);
    void Arrived();
};

}  // namespace game
