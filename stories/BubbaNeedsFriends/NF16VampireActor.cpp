/*
 * Plays the vampire's dodge, return and attack as tweens, while Update tests each frame whether
 * the bat body overlaps Joe. The first overlap is latched in killedTheJoe, so the death is
 * reported to bubbaActor once.
 */
#include "stories/BubbaNeedsFriends/NF16VampireActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF16BubbaActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

void NF16VampireActor::Start() { startPos = transform()->position(); }

void NF16VampireActor::Attack() {
    if (joe) Tweens::Move(transform(), joe->position(), attackDuration);
}

void NF16VampireActor::FakeTheArrow() {
    nf::Swap(vampireBody, batBody);
    agentbubba::MoveTo(transform(), fakePos.get(), 0.4f);
}

// The return takes 1.2 s: 0.8 s of waiting, then 0.4 s of movement to the position saved in Start.
// A shootFrequency below that would start the next dodge before the vampire is home.
void NF16VampireActor::GetBack() {
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.8f);
    s.AppendCallback([this] { nf::Swap(batBody, vampireBody); });
    s.Append(Tweens::Move(transform(), startPos, 0.4f));
    getBackSequence = s;
}

void NF16VampireActor::Update() {
    if (killedTheJoe || !batBody) return;
    if (!AreRectsOverlapping(joe.get(), batBody->rectTransform())) return;
    killedTheJoe = true;
    if (bubbaActor) bubbaActor->JoeDied();
}

}  // namespace game
