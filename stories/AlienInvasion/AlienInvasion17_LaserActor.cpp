/*
 * Cycles a charge and a shot, and brings Smith's UFO down on the first contact with the live beam.
 * The looping sequence sets laserON and Update acts on an overlap only then; damageDone lets a
 * single contact through, though the beam goes on cycling.
 */
#include "stories/AlienInvasion/AlienInvasion17_LaserActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion17_SmithsUfoActor.h"

namespace game {

using agentbubba::SetShown;

void AlienInvasion17_LaserActor::Start() {
    InteractableObjectsActorAbstract::Start();
    LaserLoop();
    StartCoroutine(laserSoundLoopStart());
}

void AlienInvasion17_LaserActor::LaserLoop() {
    if (!laserBall) return;
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(startDelay);
    // Without a reference the growth is left out and the beam fires right after the delay.
    if (laserBallRef) s.Append(Tweens::Scale(laserBall.get(), laserBallRef->localScale(), laserRiseDuration));
    s.AppendCallback([this] {
        SetShown(laser.get(), true);
        laserON = true;
    });
    s.AppendInterval(laserFrequency);
    s.AppendCallback([this] {
        SetShown(laser.get(), false);
        laserON = false;
    });
    // Shrinks the ball at once, so that the next charge grows from nothing.
    s.Append(Tweens::Scale(laserBall.get(), 0.0f, 0.0f));
    s.SetLoops(-1);
    laserLoopSequence = s;
}

Routine AlienInvasion17_LaserActor::laserSoundLoopStart() {
    // Runs once, outside the loop, timed to the start of the first charge.
    co_await WaitForSeconds{startDelay};
    LevelActor::CheckIfSoundOnAndPlay(laserSound.get());
}

void AlienInvasion17_LaserActor::Update() {
    if (damageDone || !laserON || !AreRectsOverlapping(laserRect.get(), ufoRect.get())) return;
    damageDone = true;
    if (smithsUfoActor) smithsUfoActor->Fall();
}

}  // namespace game
