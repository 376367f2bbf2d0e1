/*
 * Each frame this tests Smith's rectangle against the detector's and, on the first overlap while
 * the board is not in place, plays one sequence that ends in a failed task.
 */
#include "stories/AlienInvasion/AlienInvasion18_AlienActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion18_BoardActor.h"
#include "stories/AlienInvasion/AlienInvasion18_SmithActor.h"

namespace game {

using agentbubba::SetShown;

void AlienInvasion18_AlienActor::Update() {
    // An overlap can last many frames, so caughtSmith is what keeps a second sequence from
    // starting on the next one.
    if (caughtSmith || (boardActor && boardActor->boardIsReady)) return;
    if (AreRectsOverlapping(detector.get(), smith.get())) ShootSmith();
}

void AlienInvasion18_AlienActor::ShootSmith() {
    caughtSmith = true;
    Transform* sign = hitSign ? hitSign->transform() : nullptr;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(laserSound.get());
        SetShown(laser.get(), true);
    });
    if (sign && hitSignRef) s.Append(Tweens::Scale(sign, hitSignRef->transform()->localScale(), 0.2f));
    // With the sign and its reference bound, Die runs at 0.2 s, the laser goes out at 0.4 s and
    // FailTask is called at 0.6 s; without the sign each step comes earlier.
    s.AppendCallback([this] {
        if (smithActor) smithActor->Die();
    });
    s.AppendInterval(0.2f);
    s.AppendCallback([this] { SetShown(laser.get(), false); });
    if (sign) s.Append(Tweens::Scale(sign, 0.0f, 0.2f));
    s.AppendCallback([this] { agentbubba::FailTask(levelActor.get(), 0.5f); });
    shootSequence = s;
}

}  // namespace game
