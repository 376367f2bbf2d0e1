#pragma once
// Scene dressing of the later Agent levels: small signs that show the player (and the shipped
// walkthrough) the moment to act. They only look at the level; they decide nothing.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
class Rigidbody2D;
}  // namespace engine

namespace game {
class DraggableItem;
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

// The lamp of a crate pile: lit once no crate has been held or moving for `settle` seconds.
class PileLamp : public Behaviour {
public:
    std::vector<Ref<Rigidbody2D>> bodies;
    Ref<GameObject> lamp;
    float settle = 0.3f;

    bool Moving() const;

protected:
    void LateUpdate() override;

private:
    float stillFor_ = 0.0f;
};

}  // namespace game::agent
