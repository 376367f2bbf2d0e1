#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {
class ButtonExtended;
class TriggerEmitter;

// A parcel at the door: sprayed clean before it is handed to the man, or a cross.
class Virus6 : public Behaviour {
public:
    AudioClip doorAudio;
    Ref<ButtonExtended> btn;
    Ref<GameObject> door, doorOpen;
    Ref<TriggerEmitter> box;
    Ref<RectTransform> spray;

protected:
    void Start() override;

private:
    void Sprayed();
    void Delivered();
    void Res();

    Vector2 sprayPos;
    bool isClean = false;
    bool resetted = false;
};

}  // namespace game
