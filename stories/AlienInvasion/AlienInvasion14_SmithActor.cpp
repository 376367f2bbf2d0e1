/*
 * Plays Smith's three scenes as tween sequences whose last callbacks pass control on. A touch runs
 * Shoot, which reports the hit to the UFO's officer and then hands input to the tree. The tree
 * calls Run when it is tall enough, and Run ends by reporting the capture. The officer calls Dead
 * instead if its bomb charges first.
 */
#include "stories/AlienInvasion/AlienInvasion14_SmithActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion14_TreeActor.h"
#include "stories/AlienInvasion/AlienInvasion14_UfoLevelProcessOfficer.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

void AlienInvasion14_SmithActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Shoot();
}

void AlienInvasion14_SmithActor::Shoot() {
    LevelActor::CheckIfSoundOnAndPlay(gunShotSound.get());
    // Switched off before the tweens start, so that one touch gives one shot.
    alien::SetInteractable(this, false);
    agentbubba::SetShown(bullet.get(), true);
    Sequence s = Tweens::NewSequence();
    if (auto* flash = hitSign ? hitSign->gameObject()->GetComponent<Image>() : nullptr) {
        Ref<Image> f = flash;
        s.Append(Tweens::Fade(flash, 1.0f, 0.15f).OnComplete([f] {
            // The fade-out runs outside the sequence, so the bullet doesn't wait for it.
            if (f) Tweens::Fade(f.get(), 0.0f, 0.15f);
        }));
    }
    // Reparenting must come before the move: local zero is then the target's own position.
    s.AppendCallback([this] {
        if (bullet && bulletTarget) bullet->SetParent(bulletTarget.get());
    });
    if (bullet) s.Append(Tweens::LocalMove(bullet.get(), Vector3::zero(), 0.4f));
    // The shot counts only on arrival, 0.15 + 0.4 = 0.55 s after the touch when there is a flash.
    s.AppendCallback([this] {
        if (ufoActorLevelProcess) ufoActorLevelProcess->GotShot();
        agentbubba::TakeInput(treeActor.get());
    });
    shootSequence = s;
}

void AlienInvasion14_SmithActor::Dead() {
    ExtensionMethods::ReplaceWith(smith1.get(), smithDead.get());
    if (relatedInteractableActor && relatedInteractableActor->relatedLevelTaskOfficer)
        relatedInteractableActor->relatedLevelTaskOfficer->TaskFailed(0.5f);
}

void AlienInvasion14_SmithActor::Run() {
    ExtensionMethods::ReplaceWith(smith1.get(), smithRun.get());
    // Gives null past the end of the list, so a short list skips the jump below.
    auto ref = [this](size_t i) { return i < smithRefList.size() ? smithRefList[i].get() : nullptr; };
    Transform* t = transform();
    Sequence s = Tweens::NewSequence();
    for (size_t i = 0; i <= 4; ++i) {
        if (i == 1) s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(climbSound.get()); });
        s.Append(agentbubba::MoveTo(t, ref(i), 0.3f));
        // Takes on the mark's x scale at the start of the step, so a mark can also turn him round.
        if (ref(i)) s.Join(Tweens::ScaleX(t, ref(i)->localScale().x, 0.0f));
    }
    if (ref(5) && ref(6)) {
        s.Append(Tweens::MoveY(t, ref(5)->position().y, 0.25f).SetEase(Ease::OutCirc));
        // The sideways move outlasts the rise, 0.4 s against 0.25 s, and the drop follows it.
        s.Join(Tweens::MoveX(t, ref(6)->position().x, 0.4f).SetEase(Ease::Linear));
        s.Append(Tweens::MoveY(t, ref(6)->position().y, 0.15f).SetEase(Ease::InCirc));
    }
    s.AppendCallback([this] {
        if (ufoActorLevelProcess) ufoActorLevelProcess->Captured();
        agentbubba::SetShown(smithRun.get(), false);
    });
    runSequence = s;
}

}  // namespace game
