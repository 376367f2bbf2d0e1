#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine

namespace game {

class LevelActor;
class SmithJoeVWho5_CirclePathActor;
class SmithJoeVWho5_JoeActor;
class SmithJoeVWho5_SmithActor;

// A gate of the pen: once blown open, Joe passing through it ends the level, out to freedom or,
// through an electrified one, electrocuted with Smith.
class SmithJoeVWho5_GateActor : public Behaviour {
public:
    Ref<RectTransform> gateRect;
    Ref<SmithJoeVWho5_SmithActor> smithActor;
    Ref<SmithJoeVWho5_JoeActor> joeActor;
    Ref<SmithJoeVWho5_CirclePathActor> circlePathActor;
    bool electrified = false;
    Ref<GameObject> electric;
    Ref<Transform> joeOutRef;
    Ref<Transform> smithOutRef;
    float goOutDuration = 2.0f;
    Ref<AudioSource> electricSound;
    Ref<AudioSource> tipToeWalkSound;
    Ref<LevelActor> levelActor;
    float checkFrequency = 0.1f;
    bool gateOpen = false;
    Ref<RectTransform> joeRect;
    float nextCheck = 0.0f;
    Sequence electricSequence;
    bool gameFinished = false;

    void Start() override;
    void Update() override;
    void GetBroken();
    static bool AreRectsOverlapping(const RectTransform* rect1, const RectTransform* rect2);
    // The point on the way from B towards A at distance x from B (never past A).
    static Vector3 FindPointAtXDistance(Vector3 a, Vector3 b, float x);

private:
    void JoePassed();
};

}  // namespace game
