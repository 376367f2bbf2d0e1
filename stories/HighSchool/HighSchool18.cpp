/*
 * Runs endless idle tweens on the sign and cloud until the alarm is pressed, then silences the
 * talk, rings the bell and moves the principal to targetPos, winning when he arrives.
 */
#include "stories/HighSchool/HighSchool18.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "stories/HighSchool/HighSchoolKit.h"
#include "stories/HighSchool/HighSchoolStage.h"

namespace game {

void HighSchool18::Start() {
    if (sign) Tweens::Scale(sign.get(), {1.1f, 1.1f, 1.0f}, 1.5f).SetLoops(-1, LoopType::Yoyo);
    if (cloud) {
        Tweens::Scale(cloud.get(), {1.05f, 1.05f, 1.0f}, 1.5f).SetLoops(-1, LoopType::Yoyo);
        Tweens::ShakePosition(cloud.get(), 1.5f, 10.0f, 5, 90.0f, false, true).SetLoops(-1, LoopType::Yoyo);
    }
}

void HighSchool18::AlarmPressed() {
    // He is on his way out from the first ring.
    if (over || !principal || !targetPos) return;
    // Set at the press, not on arrival, so another press during the one-second walk starts no
    // second tween or bell.
    over = true;
    Tweens::Move(principal.get(), targetPos->position(), 1.0f).OnComplete([this] {
        // The loops from Start have a count of -1 and would not end by themselves.
        highschool::KillLevelTweens(*this);
        Win(nullptr, 1.5f);
    });
    if (cloud)
        if (auto* talk = cloud->gameObject()->GetComponent<AudioSource>()) talk->Stop();
    if (auto* bell = gameObject()->GetComponent<AudioSource>()) bell->Play();
    ExtensionMethods::Play(prin, false);
}

}  // namespace game
