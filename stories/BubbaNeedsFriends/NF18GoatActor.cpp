/*
 * Charges the goat and decides what it hits. Update looks for an overlap each frame, and crashed
 * lets just the first one count, so the level is either completed through the rock or lost through
 * Bubba, not both.
 */
#include "stories/BubbaNeedsFriends/NF18GoatActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF18BubbaActor.h"

namespace game {

// InCirc starts slowly and speeds up, so the goat covers little of the way early in the charge.
void NF18GoatActor::Chase() { agentbubba::MoveTo(transform(), targetRef.get(), chaseDuration).SetEase(Ease::InCirc); }

void NF18GoatActor::Update() {
    if (crashed) return;
    // The rock first: a goat touching both hits the rock.
    if (AreRectsOverlapping(goat.get(), rock.get())) {
        crashed = true;
        CrashToRock();
    } else if (AreRectsOverlapping(goat.get(), bubba.get())) {
        crashed = true;
        if (bubbaActor) bubbaActor->GetHitByTheGoat();
    }
}

void NF18GoatActor::CrashToRock() {
    if (bubbaActor && bubbaActor->relatedInteractableActor) bubbaActor->relatedInteractableActor->TaskIsCompleted();
    agentbubba::SetShown(crashedGoat.get(), true);
    gameObject()->SetActive(false);
}

}  // namespace game
