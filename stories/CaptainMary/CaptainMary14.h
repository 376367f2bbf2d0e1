#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// The treasure lock: the missing piece into its hole, then the three rings turned until their
// marks line up; held in line for a second, the lock opens.
class CaptainMary14 : public LevelBase {
public:
    AudioClip openAudio;
    AudioClip rotateAudio;
    Ref<TriggerEmitter> hole;
    Ref<GameObject> t2;
    Ref<Transform> ring1, ring2, ring3;
    float threshold = 10.0f;
    std::vector<Ref<GameObject>> face1, face2;
    float timer = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void OnHole(Collider2D& other);
    void SetRingsTurnable(bool on);
};

}  // namespace game
