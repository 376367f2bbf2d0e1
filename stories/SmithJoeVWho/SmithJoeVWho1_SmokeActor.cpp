/*
 * Takes the smell to Smith in two stages. Appear moves it to readyPos and enables it on arrival;
 * ObjectProcess moves it on to smellPos, then shakes it, fades it and tells Smith to be disgusted.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho1_SmokeActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho1_SmokeActor::Appear() {
    agentbubba::MoveTo(transform(), readyPos.get(), 0.7f).OnComplete([this] { smithjoevwho::SetInteractable(this, true); });
}

void SmithJoeVWho1_SmokeActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    agentbubba::MoveTo(transform(), smellPos.get(), 0.2f).OnComplete([this] {
        // Built after the move has completed, so the shake does not compete with it for the
        // position.
        smellSequence = Tweens::NewSequence();
        smellSequence.Append(smithjoevwho::Shake(transform(), 1.5f, 5.0f, 4, 90.0f));
        // Without an Image there is nothing to fade, and an equal pause keeps Disgusted at the
        // same moment.
        if (auto* picture = gameObject()->GetComponent<Image>())
            smellSequence.Append(Tweens::Fade(picture, 0.0f, 0.7f));
        else
            smellSequence.AppendInterval(0.7f);
        smellSequence.AppendCallback([this] {
            if (smithJoeVWho1_SmithActor) smithJoeVWho1_SmithActor->Disgusted();
        });
    });
}

}  // namespace game
