/*
 * Judges a throw by what is visible in the scene: windowOpen and fanWind serve as the state, with
 * no separate flags. The window swipe and FanPressed show those objects in either order, and
 * Thrown reads both to choose the fall or the flight. A fall leads through reset_.Fail to Res,
 * which moves the plane alone, so earlier preparation carries over to the next throw.
 */
#include "stories/HighSchool/HighSchool8.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/SwipeableItem.h"

namespace game {

void HighSchool8::Start() {
    planeSp = highschool::Where(plane ? plane->transform() : nullptr);
    // Index 3 is the upward swipe because the scene adds it fourth; reordering the Swipes calls
    // there would bind another direction.
    if (window && window->swipeOptions.size() > 3)
        window->swipeOptions[3].onSwiped.AddListener([this] {
            if (reset_.Showing()) return;
            level::Show(windowOpen, true);
            ExtensionMethods::Play(pencere, false);
        });
    if (plane && !plane->swipeOptions.empty()) plane->swipeOptions[0].onSwiped.AddListener([this] { Thrown(); });
}

void HighSchool8::Update() {
    // A turn a rendered frame, as the fan was drawn to spin.
    if (fan && level::Shown(fanWind)) fan->Rotate({0.0f, 0.0f, 45.0f});
}

void HighSchool8::FanPressed() {
    if (reset_.Showing()) return;
    level::Show(fanWind, true);
    ExtensionMethods::Play(pushButton, false);
}

void HighSchool8::Thrown() {
    if (reset_.Showing() || !plane || planeTargets.size() < 3) return;
    Transform* p = plane->transform();
    // One missing condition is enough to fail: with the window open and the fan off, the plane
    // drops to target 0, and the cross comes after the 1 s fall.
    if (!level::Shown(windowOpen) || !level::Shown(fanWind)) {
        if (planeTargets[0]) Tweens::Move(p, planeTargets[0]->position(), 1.0f);
        ExtensionMethods::Play(kayma, false);
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] { reset_.Fail(*this, [this] { Res(); }); });
        return;
    }
    if (planeTargets[1] && planeTargets[2])
        Tweens::Path(p, {planeTargets[1]->position(), planeTargets[2]->position()}, 1.0f, PathType::CatmullRom, 10);
    ExtensionMethods::Play(appear, false);
    // Waits as long as the path tween lasts, so the faces change when the plane arrives.
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        highschool::Swap(jackFaces, 0, 1);
        highschool::Swap(reginaFaces, 0, 1);
        Win(nullptr, 1.5f);
        ExtensionMethods::Play(sasirma, false);
        ExtensionMethods::WaitAndDo(this, 0.3f, [this] { ExtensionMethods::Play(laugh, false); });
    });
}

void HighSchool8::Res() {
    if (plane) highschool::PutAt(plane->transform(), planeSp);
}

}  // namespace game
