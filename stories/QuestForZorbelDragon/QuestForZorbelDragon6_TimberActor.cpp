/*
 * Runs the log's fall as a timed sequence: it shakes, scares both guards, drops to timberRef1 and
 * then travels to timberRef2 while circle spins. The guards are just frightened here; knocking
 * them away is left to their Die, which this class does not call.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_TimberActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_VikingActor.h"

namespace game {

bool QuestForZorbelDragon6_TimberActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, vikingActor1, vikingActor2, timberRef1, timberRef2, circle, fallRoll);
}

void QuestForZorbelDragon6_TimberActor::TimberGO() {
    Transform* t = transform();
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::ShakePosition(t, 0.3f, 1.0f, 15, 20.0f, false, false));
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(fallRoll.get()); });
    s.AppendCallback([this] {
        if (vikingActor1) vikingActor1->GetScared();
        if (vikingActor2) vikingActor2->GetScared();
    });
    s.AppendCallback([this] {
        if (timberRef1) transform()->SetParent(timberRef1.get(), true);
    });
    // The target positions are read now, while the sequence is built, so moving a reference later
    // does not change the path.
    if (timberRef1) {
        s.Append(Tweens::MoveY(t, timberRef1->position().y, 0.6f).SetEase(Ease::OutBounce));
        s.Join(Tweens::MoveX(t, timberRef1->position().x, 0.6f).SetEase(Ease::Linear));
    } else {
        // Keeps the timing without timberRef1: the spin still starts at 0.3 + 0.6 = 0.9 s.
        s.AppendInterval(0.6f);
    }
    s.AppendCallback([this] {
        if (!circle) return;
        circleSequence = Tweens::NewSequence();
        circleSequence.Append(
            Tweens::Rotate(circle.get(), {0, 0, -360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear));
        // -1 loops without end, so the spin has its own sequence and goes on after the 2 s roll.
        circleSequence.SetLoops(-1);
    });
    if (timberRef2) s.Append(Tweens::Move(t, timberRef2->position(), 2.0f).SetEase(Ease::Linear));
    timberGoSequence = s;
}

}  // namespace game
