#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class TriggerEmitter;

// Drag the guy past the zombies to the door; they close in on him while he moves.
class Level86 : public Behaviour {
public:
    float zombieSpeed = 200.0f;  // the share of the distance closed per second
    Ref<TriggerEmitter> guy;     // beside his draggable item
    std::vector<Ref<Transform>> zombies;
    std::vector<Vector3> zombieStartPoses;
    Vector3 guyStartPos;
    bool dragging = false;
    Ref<AudioSource> _as;

    // One frame's step of a pursuer: never past its target, however long the frame.
    static Vector3 Pursue(Vector3 zombie, Vector3 target, float speed, float dt);

protected:
    void Start() override;
    void Update() override;

private:
    void Touched(Collider2D& other);
};

}  // namespace game
