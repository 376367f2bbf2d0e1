/*
 * Pressing play starts the dance and two clocks: a 5 second walk for Derek and Regina, and a last
 * check at 8 seconds. The handlers record who is still standing in flags, and a win needs both
 * Regina and Megan to stand. The banana ends the level at once, while a skirt left long is only
 * judged by the last check. Whichever verdict comes first sets the shared over flag, which makes
 * the last check do nothing.
 */
#include "stories/PromDates/PromDates18.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"
#include "stories/PromDates/PromDatesMoves.h"

namespace game {

void PromDates18::Start() {
    if (playButton) playButton->onPress.AddListener(this, &PromDates18::OnPlayPressed);
    if (reginaFoot) reginaFoot->OnTriggerEnter2d.AddListener(this, &PromDates18::OnItemAddedBanana);
    if (meganSkirt) meganSkirt->onSwiped.AddListener(this, &PromDates18::OnMeganSkirtSwiped);
}

void PromDates18::Sway(GameObject* couple, float angle, float seconds) {
    if (!couple) return;
    Ref<Transform> t = couple->transform();
    // The endless swing starts from the tilted pose, so it covers both sides: an angle of -4
    // swings between -4 and 4. Looping from the upright pose would lean to one side only.
    Tweens::Rotate(t.get(), {0.0f, 0.0f, angle}, seconds).OnComplete([t, angle, seconds] {
        if (t) Tweens::Rotate(t.get(), {0.0f, 0.0f, -angle}, seconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    });
}

void PromDates18::OnPlayPressed() {
    if (playButton) ExtensionMethods::ReplaceWith(playButton->gameObject(), activeScreen.get());
    if (notesCanvasGroup) Tweens::Fade(notesCanvasGroup.get(), 1.0f, 1.0f);
    // Random durations let the notes drift out of step with each other.
    for (auto& n : notes)
        if (n)
            Tweens::Scale(n.get(), n->localScale() + Vector3{0.1f, 0.1f, 0.1f}, Random::Range(1.0f, 1.2f))
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Yoyo);
    Sway(derekAndRegina.get(), -4.0f, 1.0f);
    if (derekAndRegina && derekAndReginaTarget)
        promdates::WalkTo(derekAndRegina->transform(), derekAndReginaTarget->transform(), 5.0f).OnComplete([this] { EndOfWalk(); });
    Sway(jackAndTiffany.get(), 3.0f, 0.8f);
    Sway(meganAndLee.get(), 5.0f, 1.1f);
    ExtensionMethods::WaitAndDo(this, 8.0f, [this] { LateCheck(); });
}

void PromDates18::EndOfWalk() {
    if (reginaFoot) reginaFoot->SetEnabled(false);
    // A fall recorded earlier keeps this flag false, so CheckWin cannot declare a win after it.
    if (!reginaFell) reginaStands = true;
    CheckWin();
}

void PromDates18::CheckWin() {
    if (!reginaStands || !meganStands) return;
    over = true;
    Win(nullptr, 1.5f);
}

void PromDates18::LateCheck() {
    if (over) return;
    if (meganStands) {
        // Covers a skirt shortened after the walk, since the swipe handler does not call CheckWin:
        // a swipe at second 6 wins here at second 8.
        if (reginaStands) {
            over = true;
            Win(nullptr, 1.5f);
        }
        return;
    }
    if (meganAndLee) promdates::Stop(meganAndLee->transform());
    ExtensionMethods::ReplaceWith(megan.get(), meganDown.get());
    ExtensionMethods::ReplaceWith(leeHappyFace.get(), leeSadFace.get());
    over = true;
    Res(2.0f);
}

void PromDates18::OnMeganSkirtSwiped() {
    if (!meganSkirt) return;
    meganSkirt->SetEnabled(false);
    Ref<RectTransform> skirt = meganSkirt->gameObject()->rectTransform();
    if (skirt)
        Tweens::Number(skirt->sizeDelta().y, 160.0f, 1.0f, [skirt](float y) {
            if (skirt) skirt->SetSizeDelta({skirt->sizeDelta().x, y});
        });
    // Set at once, without waiting for the 1 second shortening, so a swipe just before the last
    // check still counts.
    meganStands = true;
}

void PromDates18::OnItemAddedBanana(Collider2D& other) {
    if (over || !promdates::Named(other, "DraggableBanana")) return;
    reginaFell = true;
    if (derekAndRegina) promdates::Stop(derekAndRegina->transform());
    ExtensionMethods::ReplaceWith(regina.get(), reginaDown.get());
    ExtensionMethods::ReplaceWith(derekHappyFace.get(), derekSadFace.get());
    over = true;
    Res(2.0f);
}

}  // namespace game
