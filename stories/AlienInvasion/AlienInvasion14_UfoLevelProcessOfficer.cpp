/*
 * Runs a race between the bomb's growth and Smith's bullet. Start begins the growth, and its end
 * leads to LaserShootCheck, which fires on Smith unless GotShot has set gotShot by then. Captured
 * comes later, from the end of Smith's climb, and completes the level's task.
 */
#include "stories/AlienInvasion/AlienInvasion14_UfoLevelProcessOfficer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion14_SmithActor.h"

namespace game {

using agentbubba::SetShown;

void AlienInvasion14_UfoLevelProcessOfficer::Start() { LaserBombProcess(); }

void AlienInvasion14_UfoLevelProcessOfficer::LaserBombProcess() {
    LevelActor::CheckIfSoundOnAndPlay(laserSound.get());
    SetShown(laserBomb.get(), true);
    // Without the bomb or its size reference no charge runs, so Smith is never fired on.
    if (!laserBomb || !laserBombRef) return;
    Tweens::Scale(laserBomb.get(), laserBombRef->localScale(), laserBombLifeTime).OnComplete([this] {
        LaserShootCheck();
    });
}

void AlienInvasion14_UfoLevelProcessOfficer::LaserShootCheck() {
    // GotShot leaves the growth tween running; this flag is what makes its end harmless.
    if (gotShot) return;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        SetShown(laser.get(), true);
        SetShown(laserHitSign.get(), true);
    });
    s.AppendInterval(0.4f);
    s.AppendCallback([this] {
        SetShown(laser.get(), false);
        SetShown(laserBomb.get(), false);
        SetShown(laserHitSign.get(), false);
        // Smith falls only after the beam has been seen for 0.4 s.
        if (smithActor) smithActor->Dead();
    });
    laserBombSequence = s;
}

void AlienInvasion14_UfoLevelProcessOfficer::GotShot() {
    if (laserSound) laserSound->Stop();
    LevelActor::CheckIfSoundOnAndPlay(glassBreakSound.get());
    gotShot = true;
    SetShown(laserBomb.get(), false);
    SetShown(brokenGlass.get(), true);
    ExtensionMethods::ReplaceWith(alien1.get(), alien2.get());
    if (auto* beam = laser ? laser->gameObject()->GetComponent<Image>() : nullptr) beam->SetEnabled(false);
}

void AlienInvasion14_UfoLevelProcessOfficer::Captured() {
    // alien2 is the figure GotShot put in place of alien1.
    SetShown(alien2.get(), false);
    SetShown(smithAndAlien3.get(), true);
    agentbubba::CompleteTask(levelActor.get(), "UfoIsCaptured");
}

}  // namespace game
