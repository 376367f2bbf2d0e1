/*
 * Two swipes step through the dreams and, two seconds after the second, bring the guards; Update
 * then polls the beam's angle and ends the level. Whichever picture is showing serves as the
 * state, so the order of the replacements matters.
 */
#include "stories/Eddie/Eddie20.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/SwipeableItem.h"

namespace game {

void Eddie20::Start() {
    bubble->swipeOptions[0].onSwiped.AddListener([this] { base::Forget(OnSwipe(), "Eddie20 dream"); });
}

base::Task<> Eddie20::OnSwipe() {
    // A third swipe finds dreams[2] showing and matches neither branch.
    if (level::Shown(dreams[0])) {
        ExtensionMethods::ReplaceWith(dreams[0].get(), dreams[1].get());
        ExtensionMethods::Play(kaydirma, false);
    } else if (level::Shown(dreams[1])) {
        ExtensionMethods::Play(kaydirma, false);
        ExtensionMethods::ReplaceWith(dreams[1].get(), dreams[2].get());
        ExtensionMethods::ReplaceWith(faces[0].get(), faces[1].get());
        ExtensionMethods::Play(manLaugh, kaydirma.length());
        co_await base::Delay(2000, lifeToken());
        ExtensionMethods::ReplaceWith(guards[0].get(), guards[1].get());
    }
}

void Eddie20::Update() {
    // Turning the beam early still counts: the test repeats each frame and passes once guards[1]
    // shows, by which time faces[1] is already up for the swap below.
    if (over || !level::Shown(guards[1]) || !(lightBeam->angle() < 15.0f)) return;
    over = true;
    ExtensionMethods::Play(isikYansima, false);
    ExtensionMethods::ReplaceWith(faces[1].get(), faces[2].get());
    Tweens::Scale(bubble->transform(), 0.0f, 1.0f);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        ExtensionMethods::ReplaceWith(faces[2].get(), faces[3].get());
        ExtensionMethods::Play(eddieCry, false);
        Win(transform(), 1.5f);
        level::LogEvent("c_complete_story_eddie");
    });
}

}  // namespace game
