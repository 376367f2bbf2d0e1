#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The sliding door: its button opens it for a moment only. Put the strong man in the doorway
// while it stands open and the closing door stops on him.
class Prison18 : public LevelBase {
public:
    AudioClip moveAudio;
    AudioClip btn2Audio;
    AudioClip btn1Audio;
    AudioClip doorCloseAudio;
    AudioClip doorOpenAudio;
    Ref<ButtonExtended> btn1;
    Ref<ButtonExtended> btn2;
    Ref<RectTransform> door;
    Ref<RectTransform> doorTarget;
    Ref<RectTransform> doorTarget2;
    Ref<TriggerEmitter> muscle;
    std::vector<Ref<GameObject>> muslce2;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    std::vector<Ref<RectTransform>> guys;
    std::vector<Ref<RectTransform>> guysTargets;
    bool isDoorOpen = false;

protected:
    void Start() override;

private:
    void Uncover();
    void OpenDoor();
    void CloseDoor();
    void OnMuscle(Collider2D& other);
    void WalkOut();

    Vector2 doorPos;
};

}  // namespace game
