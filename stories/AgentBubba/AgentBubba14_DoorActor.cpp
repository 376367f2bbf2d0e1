/*
 * Checks each tapped hinge against the next entry of correctOrder, with touchCounter as the only
 * progress kept. A hinge calls HingeTouches; a match flashes the lock and moves on, the last match
 * leads to Open and the "DoorOpened" task, and a mismatch leads to Explosion and a failed task.
 * Both endings disable the hinges before their tweens start.
 */
#include "stories/AgentBubba/AgentBubba14_DoorActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba14_HingeActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba14_DoorActor::ReferencesSet() const {
    return agentbubba::AllSet(leftDoor, rightDoor, leftDoorOpenRef, rightDoorOpenRef, explosion, explosionRef,
                              hingeContainer, doorVisual, doorExploded, lockTopImage, lockBottomImage, levelActor,
                              explosionSound, hingeTouchSound, openSound) &&
           !correctOrder.empty() && hingeContainer->childCount() > 0;
}

void AgentBubba14_DoorActor::Start() {
    // A door without a secret order could never open: refuse it rather than read past the list.
    if (correctOrder.empty()) {
        Debug::LogError(gameObject()->name() + ": the hinge order is empty; the hinges stay locked.");
        DisableHinges();
    }
}

void AgentBubba14_DoorActor::DisableHinges() {
    if (!hingeContainer) return;
    for (Transform* child : hingeContainer->children())
        if (auto* hinge = child->GetComponent<AgentBubba14_HingeActor>()) hinge->GameEndDisable();
}

void AgentBubba14_DoorActor::HingeTouches(int hingeIndex) {
    LevelActor::CheckIfSoundOnAndPlay(hingeTouchSound.get());
    // Covers a finished order and also an empty one, where 0 >= 0 returns before the list is
    // indexed.
    if (touchCounter >= static_cast<int>(correctOrder.size())) return;
    // With the order 1, 3, 0, 2 the first tap must be hinge 1; if hinge 0 comes next, it is
    // compared with 3 and the door blows up.
    if (hingeIndex != correctOrder[static_cast<size_t>(touchCounter)]) {
        Explosion();
        return;
    }
    CorrectAnswerEffect();
    ++touchCounter;
    if (touchCounter != static_cast<int>(correctOrder.size())) return;
    // The lock is open: no hinge takes another tap while the door slides.
    DisableHinges();
    if (lockTopImage) Tweens::Fade(lockTopImage.get(), 1.0f, 0.1f);
    if (lockBottomImage) Tweens::Fade(lockBottomImage.get(), 1.0f, 0.1f);
    Open();
}

void AgentBubba14_DoorActor::CorrectAnswerEffect() {
    if (Image* top = lockTopImage.get()) {
        Ref<Image> ref = top;
        // The near-instant fade to 1 is the flash; its completion starts the slower fade out.
        Tweens::Fade(top, 1.0f, 0.0001f).OnComplete([ref] {
            if (ref) Tweens::Fade(ref.get(), 0.0f, 0.3f);
        });
    }
    if (Image* bottom = lockBottomImage.get()) {
        Ref<Image> ref = bottom;
        Tweens::Fade(bottom, 1.0f, 0.0001f).OnComplete([ref] {
            if (ref) Tweens::Fade(ref.get(), 0.0f, 0.5f);
        });
    }
}

void AgentBubba14_DoorActor::Open() {
    LevelActor::CheckIfSoundOnAndPlay(openSound.get());
    agentbubba::MoveTo(leftDoor.get(), leftDoorOpenRef.get(), 0.4f);
    // Both halves slide for 0.4 s, so the completion of the right one stands for the whole door.
    agentbubba::MoveTo(rightDoor.get(), rightDoorOpenRef.get(), 0.4f).OnComplete([this] {
        agentbubba::CompleteTask(levelActor.get(), "DoorOpened");
    });
}

void AgentBubba14_DoorActor::Explosion() {
    LevelActor::CheckIfSoundOnAndPlay(explosionSound.get());
    DisableHinges();
    if (!explosion || !explosionRef) return;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(explosion.get(), explosionRef->localScale(), 0.15f));
    // The blast is at full size at 0.15 s, which is when the door is swapped; it holds until 0.3 s
    // and is gone at 0.45 s, and then the level fails.
    s.AppendCallback([this] { ExtensionMethods::ReplaceWith(doorVisual.get(), doorExploded.get()); });
    s.AppendInterval(0.15f);
    s.Append(Tweens::Scale(explosion.get(), 0.0f, 0.15f));
    s.AppendCallback([this] { agentbubba::FailTask(levelActor.get(), 0.1f); });
}

}  // namespace game
