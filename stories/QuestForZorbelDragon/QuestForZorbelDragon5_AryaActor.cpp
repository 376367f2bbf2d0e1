/*
 * Plays the cheer: after a pause of one second arya1 is hidden, arya2 is shown in its place, and
 * arya2 starts to tiptoe between the two jump points.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_AryaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon5_AryaActor::ReferencesSet() const { return agentbubba::AllSet(arya1, arya2, jumpRef1, jumpRef2); }

void QuestForZorbelDragon5_AryaActor::HappyArya() {
    happySequence = Tweens::NewSequence();
    happySequence.AppendInterval(1.0f);
    happySequence.AppendCallback([this] { agentbubba::SetShown(arya1.get(), false); });
    happySequence.AppendCallback([this] { agentbubba::SetShown(arya2.get(), true); });
    happySequence.AppendCallback([this] {
        if (!arya2) return;
        // The loop is kept only if one was made; otherwise jumpSequence stays as it was.
        if (auto loop = agentbubba::TiptoeLoop(arya2->transform(), jumpRef2.get(), jumpRef1.get(), 0.2f)) jumpSequence = *loop;
    });
}

}  // namespace game
