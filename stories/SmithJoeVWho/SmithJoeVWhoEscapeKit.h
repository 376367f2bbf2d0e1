#pragma once
// What the escape levels of the story SmithJoeVWho (from level 11 on) add to the story's kit:
// targets told apart by name, lists checked whole, angles, and a walk's wobble.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class LevelActor;
}  // namespace game

namespace game::vwho {

// The object is there and its name holds the word (targets are told apart by their names).
bool NameHas(const GameObject* go, const char* word);

// Every entry of the list is there (and there is one at least).
template <class T>
bool AllThere(const std::vector<T>& list) {
    if (list.empty()) return false;
    for (const T& e : list)
        if (!e) return false;
    return true;
}

// An angle in degrees taken into [0, 360).
float Angle360(float degrees);

// A walk's wobble, without end: a turn to the start angle plus `degrees`, then to the start angle
// minus `degrees`, `halfSwing` seconds each.
Sequence Wobble(Transform* t, float degrees, float halfSwing);

// Eddie Baddie coming through a door: he steps to appearRef in 0.4 s, then shoots his victims in
// turn, one bullet each from where it first stood to their points in bulletTargets, 0.5 s apart.
class DoorShooter : public Behaviour {
public:
    Ref<Transform> appearRef;
    Ref<GameObject> bullet;
    std::vector<Ref<Transform>> bulletTargets;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> shootSound;
    Vector3 bulletStartPos;
    Sequence shootSequence;

    void Appear();

protected:
    void Start() override;
    // Its references are set, with points for `victims` victims.
    bool ShooterSet(std::size_t victims) const;
    // A shot per hit, in order; `then` after the last.
    void ShootInTurn(const std::vector<std::function<void()>>& hits, std::function<void()> then);

private:
    virtual void ShootThem() = 0;
};

}  // namespace game::vwho
