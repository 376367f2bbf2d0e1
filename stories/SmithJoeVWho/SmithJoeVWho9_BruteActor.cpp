#include "stories/SmithJoeVWho/SmithJoeVWho9_BruteActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_BadManActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho9_BruteActor::Start() { LevelActor::CheckIfSoundOnAndPlay(startSound.get()); }

// Each blow is a sequence of its own: a man arriving mid-blow gets his own.
void SmithJoeVWho9_BruteActor::HitThem(SmithJoeVWho9_BadManActor* badMan) {
    Ref<SmithJoeVWho9_BadManActor> man = badMan;
    hitSequence = Tweens::NewSequence();
    smithjoevwho::AppendBlow(hitSequence, arm1.get(), arm2.get(), armRef1.get(), armRef2.get());
    hitSequence.AppendCallback([this, man] {
        LevelActor::CheckIfSoundOnAndPlay(hitSound.get());
        if (man) man->Die();
    });
}

}  // namespace game
