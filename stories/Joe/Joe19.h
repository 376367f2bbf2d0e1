#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

// Tilting the phone to drive: turned to landscape right, the car drives off through the
// skeletons that walk towards Joe.
class Joe19 : public Behaviour {
public:
    Ref<RectTransform> car;  // carries a TriggerEmitter and a collider that is off until it drives
    float carSpeed = 400.0f;
    bool carMoved = false;
    std::vector<Ref<RectTransform>> skeletons;
    float skelSpeed = 100.0f;
    Sprite skelDead;
    float skelThrowDist = 200.0f;
    Ref<RectTransform> joe;
    AudioClip skeletonAudio;
    bool audioPlayed = false;
    bool over = false;
    bool resetted = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Drive();
    void OnCarHit(Collider2D& other);
};

}  // namespace game
