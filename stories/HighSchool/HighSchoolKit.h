#pragma once
// What the levels of the story HighSchool share (the plain packs' story events are in
// stories/Fitness/FitnessKit.h, what every level shares in game/core/Level.h).
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {
class AutoDestroySelf;
}  // namespace game

namespace game::highschool {

// The wrong answer of a level that starts over in the same scene: the cross under the level's
// own object, then the level's reset once the cross has gone. No level-failed event, no skip
// check, as often as the player fails. While the cross shows the level takes no input: its
// canvas passes no taps, its handlers ask Showing() first, and a second wrong answer in that
// time shows no second cross (so one reset follows one cross).
class InPlaceReset {
public:
    // Shows the cross unless one shows already or the attempt is decided; `reset` runs when it
    // has gone. True when this call showed it.
    bool Fail(Behaviour& level, std::function<void()> reset);
    bool Showing() const;

private:
    void Block(Behaviour& level, bool on);

    Ref<AutoDestroySelf> cross_;
    Ref<CanvasGroup> group_;
};

// The one running routine of a level's repeated sequence: starting the next stops the one it
// replaces, so a reset never leaves an old run going beside the new one.
class RoutineSlot {
public:
    void Start(Behaviour& owner, Routine routine);
    void Stop();
    bool Running() const;

private:
    Ref<Behaviour> owner_;
    Coroutine handle_;
};

// Hides looks[from] and shows looks[to] (a face changes); nothing for a missing entry.
void Swap(const std::vector<Ref<GameObject>>& looks, size_t from, size_t to);

// Distances of the story are measured in x and y only.
float Distance(const Transform* a, const Transform* b);
// Puts `t` at `p` with z 0 (restored start positions).
void PutAt(Transform* t, Vector2 p);
// The world position of `t` in x and y.
Vector2 Where(const Transform* t);

}  // namespace game::highschool
