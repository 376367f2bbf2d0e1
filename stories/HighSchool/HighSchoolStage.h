#pragma once
// The level's stage in the story HighSchool: showing and hiding its pictures, stopping its
// motions, and the scene dressing that lets a player read a level's state at a glance.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game::highschool {

// Shows or hides every picture of the list.
void ShowAll(const std::vector<Ref<GameObject>>& list, bool on);
// Hides `hide` and shows `show`.
void Swap(const Ref<GameObject>& hide, const Ref<GameObject>& show);
// list[index] is there and shown.
bool ShownAt(const std::vector<Ref<GameObject>>& list, int index);

// Stops every motion of the level's scene where it stands (its tweens, not completed); the
// menus over the level, which animate on their own, go on.
void KillLevelTweens(Behaviour& level);

// Scene dressing: shows `cue` while `watched` is hidden (the way is free once he has gone).
class GoneCue : public Behaviour {
public:
    Ref<GameObject> watched;
    Ref<GameObject> cue;

protected:
    void LateUpdate() override;
};

// Scene dressing: shows `cue` while `a` and `b` are closer than `radius` in x and y (a girl
// scared by the principal coming near).
class NearCue : public Behaviour {
public:
    Ref<Transform> a, b;
    float radius = 0.0f;
    Ref<GameObject> cue;

protected:
    void LateUpdate() override;
};

}  // namespace game::highschool
