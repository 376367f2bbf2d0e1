#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The noses: each back on a face, then all of them held pressed at once.
class Family18 : public Behaviour {
public:
    AudioClip happyAudio;
    AudioClip burunAudio;
    std::vector<Ref<GameObject>> sad;
    std::vector<Ref<GameObject>> happy;
    std::vector<Ref<TriggerEmitter>> noses;
    std::vector<Ref<ButtonExtended>> nosesPlaced;
    std::vector<bool> pressing;

protected:
    void Start() override;

private:
    void OnNose(TriggerEmitter& nose, Collider2D& other);
    void OnPressed(int index);
};

}  // namespace game
