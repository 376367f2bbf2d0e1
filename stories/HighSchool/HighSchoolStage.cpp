/*
 * Shows and hides a level's pictures, singly, in lists or by a condition tested again each frame,
 * and stops the tweens that run under the level's root.
 */
#include "stories/HighSchool/HighSchoolStage.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Level.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game::highschool {

void ShowAll(const std::vector<Ref<GameObject>>& list, bool on) {
    for (const Ref<GameObject>& go : list) level::Show(go, on);
}

void Swap(const Ref<GameObject>& hide, const Ref<GameObject>& show) {
    level::Show(hide, false);
    level::Show(show, true);
}

bool ShownAt(const std::vector<Ref<GameObject>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) && level::Shown(list[static_cast<size_t>(index)]);
}

void KillLevelTweens(Behaviour& level) {
    Transform* stage = level.transform()->root();
    TweenSystem::Current().ForEachActive([stage](engine::detail::TweenCore& t) {
        // A tween's target may be a component or a whole object, so both are tried. A null target
        // passes both casts as null and leaves the tween alone, as does a target under another
        // root.
        Object* target = engine::detail::LookUp(t.target);
        Transform* on = nullptr;
        if (auto* component = dynamic_cast<Component*>(target)) on = component->transform();
        else if (auto* go = dynamic_cast<GameObject*>(target)) on = go->transform();
        if (on && on->root() == stage) t.Kill(false);
    });
}

// An unset watched counts as gone, so the cue then shows.
void GoneCue::LateUpdate() {
    if (cue) cue->SetActive(!watched || !watched->activeSelf());
}

// The comparison is strict, so the default radius of 0 keeps the cue hidden, as does an unset end.
void NearCue::LateUpdate() {
    if (cue) cue->SetActive(a && b && Distance(a.get(), b.get()) < radius);
}

}  // namespace game::highschool
