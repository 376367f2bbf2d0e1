/*
 * Counts hay until the third bundle, then shrinks the bundles away one by one and sets
 * readyToMilk, which the bucket reads to choose between milking and a kick.
 */
#include "stories/BubbaNeedsFriends/NF19CowActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

void NF19CowActor::Start() {
    if (!hays.empty() && hays.front()) hayBigSize = 1.2f * hays.front()->localScale().x;
}

void NF19CowActor::HayCollected() {
    ++collectedHayCounter;
    // Equality, not >=, keeps a fourth bundle from starting the meal again.
    if (collectedHayCounter == 3) EatHays();
}

void NF19CowActor::Kick() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { nf::Swap(cow1, cow2); });
    s.AppendInterval(0.3f);
    s.AppendCallback([this] { nf::Swap(cow2, cow1); });
}

void NF19CowActor::EatHays() {
    Sequence s = Tweens::NewSequence();
    for (const Ref<Transform>& hay : hays) {
        if (!hay) continue;
        s.Append(Tweens::Scale(hay.get(), Vector3{hayBigSize, hayBigSize, 1.0f}, 0.15f));
        s.Append(Tweens::Scale(hay.get(), Vector3::zero(), 0.15f));
    }
    // Runs after the last bundle, 0.9 s in for three, so a bucket dropped during the meal is still
    // kicked.
    s.AppendCallback([this] { RelievedCow(); });
}

void NF19CowActor::RelievedCow() {
    readyToMilk = true;
    nf::Swap(cow1, cow3);
    if (cow2) cow2->SetActive(false);
}

}  // namespace game
