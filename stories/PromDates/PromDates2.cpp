/*
 * Runs the level as a chain in which each step starts the next. The swipe heard in Start leads to
 * OpenWindow and FlyIn; when the flight ends, the teacher begins to listen for the newspaper;
 * OnTeacher then walks her over, and Swat plays the ending and calls Win. Two states guard the
 * chain: glassClosed's enabled flag admits one opening, and over, set in Swat, turns away later
 * triggers.
 */
#include "stories/PromDates/PromDates2.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"

namespace game {

void PromDates2::Start() {
    promdates::DragSounds(draggables, pickUp, kayma);
    if (swippableWindow) swippableWindow->onSwiped.AddListener([this] { OpenWindow(); });
    // A loop count of -1 repeats without end, so this swing and the head's run until Swat kills
    // them.
    if (principleHand)
        Tweens::LocalRotate(principleHand.get(), {0.0f, 0.0f, -35.0f}, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    if (jackHead)
        Tweens::LocalRotate(jackHead.get(), {0.0f, 0.0f, -8.0f}, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    ExtensionMethods::Play(principal, false);
}

void PromDates2::OpenWindow() {
    // The pane opens once: a closed pane is the only state that takes the swipe.
    if (!glassClosed || !glassClosed->enabled()) return;
    ExtensionMethods::Play(pencere_kapama, false);
    ExtensionMethods::Play(ari_ucma, pencere_kapama.length());
    promdates::Switch(glassClosed, false);
    promdates::Switch(glassOpened, true);
    promdates::Switch(fly, true);
    FlyIn();
    promdates::Switch(teacherFaceIdle, false);
    promdates::Switch(teacherFaceFly, true);
}

void PromDates2::FlyIn() {
    // The fly is required to finish the level: without it the teacher's listener is never added
    // and Swat is out of reach.
    if (!fly) return;
    Transform* t = fly->transform();
    Tweens::LocalPath(t, flyTargets, 1.5f, PathType::CatmullRom, 10).SetEase(Ease::Linear).OnComplete([this] {
        // Only a hovering fly can be swatted.
        if (teacher) teacher->OnTriggerEnter2d.AddListener(this, &PromDates2::OnTeacher);
        // The position is read on arrival, so the hover swings around the end of the path. The
        // periods differ, 1.0 s for a full swing in x and 0.4 s in y, which makes the fly wander
        // over a 2 s pattern.
        Transform* f = fly->transform();
        const Vector3 p = f->position();
        Tweens::MoveX(f, p.x + 30.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
        Tweens::MoveY(f, p.y + 10.0f, 0.2f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    });
}

void PromDates2::OnTeacher(Collider2D& other) {
    if (over || !promdates::Named(other, "newspaper")) return;
    // The dragged paper goes before the arm holding it appears, so two newspapers are not seen at
    // once.
    other.gameObject()->SetActive(false);
    level::Show(idleArm, false);
    level::Show(armWithPaper, true);
    promdates::MoveTo(teacher->transform(), teacherTargetPosition.get(), 1.0f).SetEase(Ease::Linear).OnComplete([this] {
        if (!upperArm) return Swat();
        Tweens::Rotate(upperArm.get(), {0.0f, 190.0f, 55.0f}, 0.2f).OnComplete([this] { Swat(); });
    });
}

void PromDates2::Swat() {
    ExtensionMethods::Play(birlesme, false);
    ExtensionMethods::Play(principal_shout, birlesme.length());
    if (fly) {
        Transform* f = fly->transform();
        // The hover tweens have no end and write the same position, so they must die before the
        // fall to flyTarget begins.
        Tweens::Kill(f);
        promdates::MoveTo(f, flyTarget.get(), 0.5f);
        Tweens::Rotate(f, {0.0f, 0.0f, -136.0f}, 0.5f);
    }
    if (principleHead) principleHead->SetLocalEulerAngles({0.0f, 0.0f, 15.0f});
    if (principleHand) Tweens::Kill(principleHand.get());
    // Kill comes before the angle is set; a swing still running would overwrite the upright pose.
    if (jackHead) {
        Tweens::Kill(jackHead.get());
        jackHead->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    promdates::Switch(teacherFaceFly, false);
    promdates::Switch(teacherFaceEnd, true);
    promdates::Switch(principleAngryTeeth, true);
    promdates::Switch(jackFaceSad, false);
    promdates::Switch(jackFaceHappy, true);
    promdates::Switch(doorClosed, false);
    promdates::Switch(doorOpen, true);
    if (jack) {
        jack->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        promdates::MoveTo(jack.get(), jackTarget.get(), 1.0f).OnComplete([this] { jack->gameObject()->SetActive(false); });
    }
    over = true;
    Win(nullptr, 1.5f);
}

}  // namespace game
