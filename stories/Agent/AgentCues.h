#pragma once
// Scene dressing of the later Agent levels: small signs that show the player (and the shipped
// walkthrough) the moment to act. They only look at the level; they decide nothing.
#include <string>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {
class TriggerEmitter;
}  // namespace game

namespace game::agent {

// The flash at a gun's muzzle: shown while its shot is on its way and still within `reach` of the
// muzzle, so a shot that has just been fired can be seen (and dodged).
class MuzzleFlash : public Behaviour {
public:
    Ref<RectTransform> shot;
    Ref<RectTransform> muzzle;
    Ref<GameObject> flash;
    float reach = 150.0f;

    // Puts a flash on `level`'s object watching that shot; the flash starts hidden.
    static MuzzleFlash* Watch(GameObject* level, RectTransform* shot, RectTransform* muzzle, GameObject* flash,
                              float reach);

protected:
    void LateUpdate() override;
};

// Shown while the emitter touches a collider of that name (the winch line of the helicopter
// hanging at the tank).
class ContactCue : public Behaviour {
public:
    Ref<TriggerEmitter> emitter;
    std::string other;
    Ref<GameObject> cue;

protected:
    void LateUpdate() override;
};

}  // namespace game::agent
