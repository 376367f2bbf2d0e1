/*
 * Brings three UFOs in through one tween sequence and completes the task at its end. Start records
 * where the first two wait, and CallTheUfosToRepair needs those places because the UFOs behind
 * move up into them. Each of the three steps lasts 1 s, so the task completes after about 3 s.
 */
#include "stories/AlienInvasion/AlienInvasion17_SpaceShipActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void AlienInvasion17_SpaceShipActor::Start() {
    if (ufoList.size() > 1 && ufoList[0] && ufoList[1]) {
        ufo1Pos = ufoList[0]->position();
        ufo2Pos = ufoList[1]->position();
    }
    LevelActor::CheckIfSoundOnAndPlay(warSound.get());
}

void AlienInvasion17_SpaceShipActor::CallTheUfosToRepair() {
    if (ufoList.size() < 3 || !ufoList[0] || !ufoList[1] || !ufoList[2]) return;
    Transform* u0 = ufoList[0].get();
    Transform* u1 = ufoList[1].get();
    Transform* u2 = ufoList[2].get();
    auto enter = [this](Transform* u) {
        // The callback runs after this method has returned, so it holds a Ref of its own and tests
        // it again.
        Ref<Transform> t = u;
        return [this, t] {
            if (t && enterance) t->SetParent(enterance.get());
        };
    };
    auto queue = [this] { LevelActor::CheckIfSoundOnAndPlay(queSound.get()); };
    Sequence s = Tweens::NewSequence();
    s.AppendCallback(enter(u0));
    s.AppendCallback(queue);
    s.Append(agentbubba::MoveTo(u0, ufoRepairRef.get(), 1.0f));
    // While the first goes in, the second takes the first place and the third the second; in the
    // next step the third moves up once more.
    s.Join(Tweens::Move(u1, ufo1Pos, 1.0f));
    s.Join(Tweens::Move(u2, ufo2Pos, 1.0f));
    s.AppendCallback(enter(u1));
    s.AppendCallback(queue);
    s.Append(agentbubba::MoveTo(u1, ufoRepairRef.get(), 1.0f));
    s.Join(Tweens::Move(u2, ufo1Pos, 1.0f));
    s.AppendCallback(enter(u2));
    s.Append(agentbubba::MoveTo(u2, ufoRepairRef.get(), 1.0f));
    s.AppendCallback([this] { agentbubba::CompleteTask(levelActor.get(), "infiltrated"); });
    repairCallSequence = s;
}

}  // namespace game
