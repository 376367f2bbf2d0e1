/*
 * Start runs an idle loop that both public methods kill before their own animation. GetTheFireBack
 * is a walk out and back that shows the lighter midway and makes its holder interactable at the
 * end, so burning can begin only after the return. GetBurned hides the zombie and shows the bones
 * while the flames are at their largest.
 */
#include "stories/BubbaNeedsFriends/NF6ZombieActor.h"

#include "base/LifeToken.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"

namespace game {

void NF6ZombieActor::Start() { zombieHappySequence = nf::FaceAboutLoop(transform()); }

void NF6ZombieActor::GetTheFireBack() {
    // The idle loop works on the same transform and would disturb the facing set below.
    zombieHappySequence.Kill();
    // The walk is the zombie's own: the bucket that asks for it is gone before it ends.
    base::OwnerScope mine(&lifeToken());
    Sequence walk = Tweens::NewSequence();
    // A negative x scale mirrors the figure, and zero duration makes it turn at once.
    walk.Append(Tweens::ScaleX(transform(), -1.2f, 0.0f));
    walk.AppendCallback([this] { agentbubba::SetShown(warningSign.get(), true); });
    walk.Append(agentbubba::MoveTo(transform(), zombieRef1.get(), 1.0f));
    walk.Append(Tweens::ScaleX(transform(), 1.2f, 0.0f));
    // Joined to an instant flip, the move starts with it. The whole walk takes 1 + 2 + 1 + 2 = 6
    // s.
    walk.Join(agentbubba::MoveTo(transform(), zombieRef2.get(), 2.0f));
    walk.AppendCallback([this] { agentbubba::SetShown(warningSign.get(), false); });
    walk.AppendInterval(1.0f);
    walk.AppendCallback([this] { agentbubba::SetShown(lighter.get(), true); });
    walk.Append(Tweens::ScaleX(transform(), -1.2f, 0.0f));
    walk.Append(agentbubba::MoveTo(transform(), zombieRef1.get(), 2.0f));
    walk.AppendCallback([this] {
        // The interactable component is on the lighter's parent, not on the lighter itself.
        Transform* holder = lighter ? lighter->transform()->parent() : nullptr;
        if (holder) nf::SetInteractable(holder->gameObject()->GetComponent<InteractibleObjectActor>(), true);
    });
}

void NF6ZombieActor::GetBurned() {
    zombieHappySequence.Kill();
    Sequence burn = Tweens::NewSequence();
    if (getBurnedFire) burn.Append(Tweens::Scale(getBurnedFire.get(), Vector3{1.3f, 1.3f, 1}, 0.2f));
    burn.AppendInterval(0.8f);
    // Comes 1 s in with flames present: 0.2 s of growth plus the 0.8 s wait.
    burn.AppendCallback([this] {
        agentbubba::SetShown(zombie1.get(), false);
        agentbubba::SetShown(zombie2.get(), false);
        agentbubba::SetShown(bones.get(), true);
    });
    if (getBurnedFire) burn.Append(Tweens::Scale(getBurnedFire.get(), Vector3{0, 0, 1}, 0.2f));
}

}  // namespace game
