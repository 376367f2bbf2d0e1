/*
 * Throws Arya through six points in one sequence and then replaces the flying figure with the
 * standing one. Each flight hangs her under the next point and brings her local place and turn to
 * zero. The portal starts it, after making this actor's object active.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon_AryaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon_AryaActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, arya, aryaRef1, aryaRef2, aryaRef3, aryaRef4, aryaRef5, aryaRef6, legL,
                              legLRef, legR, legRRef, head, headRef, backHair, backHairRef, aryaStand);
}

void QuestForZorbelDragon_AryaActor::ThrowArya() {
    if (!arya) return;
    Sequence s = Tweens::NewSequence();
    Ref<Transform>* points[] = {&aryaRef1, &aryaRef2, &aryaRef3, &aryaRef4, &aryaRef5, &aryaRef6};
    for (int i = 0; i < 6; ++i) {
        Ref<Transform> point = *points[i];
        // The change of parent must wait for its own flight: done while building, it would leave
        // her under the last point before the first flight began. Keeping her world placement
        // makes the move to local zero start from where she is.
        s.AppendCallback([this, point] {
            if (arya && point) arya->SetParent(point.get(), true);
        });
        s.Append(Tweens::LocalMove(arya.get(), Vector3::zero(), 0.15f).SetEase(Ease::Linear));
        s.Join(Tweens::LocalRotate(arya.get(), Vector3::zero(), 0.15f).SetEase(Ease::Linear));
        if (i != 5) continue;
        // The body parts take their landing pose as the last flight begins.
        std::pair<Ref<Transform>, Ref<Transform>> parts[] = {{head, headRef}, {backHair, backHairRef}, {legL, legLRef}, {legR, legRRef}};
        for (auto& [part, ref] : parts) {
            // A part lacking either end is left as it is, and the others still turn.
            if (!part || !ref) continue;
            part->SetParent(ref.get(), true);
            s.Join(Tweens::LocalRotate(part.get(), Vector3::zero(), 0.15f));
        }
    }
    // Six flights of 0.15 s take 0.9 s, so the switch comes at 1.2 s.
    s.AppendInterval(0.3f).AppendCallback([this] { SwitchArya(); });
    aryaThrowSequence = s;
}

void QuestForZorbelDragon_AryaActor::SwitchArya() {
    agentbubba::CompleteTask(levelActor.get(), "aryaArrived");
    agentbubba::SetShown(aryaStand.get(), true);
    agentbubba::SetShown(arya.get(), false);
}

}  // namespace game
