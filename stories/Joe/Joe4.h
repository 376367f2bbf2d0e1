#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// Sits on the word the player drags: the word in the sign's blank sends the crowd away.
class Joe4 : public Behaviour {
public:
    Ref<TriggerEmitter> freeText;
    Ref<Transform> peopleBack, peopleFront;
    Ref<Transform> peopleBackTargetPos, peopleFrontTargetPos;
    AudioClip swipeAudio;

protected:
    void Start() override;

private:
    void OnWord(Collider2D& other);
    void CrowdLeaves();
};

}  // namespace game
