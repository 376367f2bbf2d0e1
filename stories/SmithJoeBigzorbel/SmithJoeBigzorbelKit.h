#pragma once
// What several levels of the story SmithJoeBigzorbel share (what every level shares is in
// game/core/Level.h).
#include <functional>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {
class LevelBase;
}

namespace game::bigzorbel {

// The lab where Bigzorbel lets a creature out: Joe and Smith slide in, he pulls the lever, the
// tube bursts and the creature comes out, and he steps aside.
struct LabBreak {
    Ref<GameObject> joe, joePos, smith, smithPos;
    AudioClip slideIn;
    Ref<GameObject> handle, bigzorbelArm;
    Ref<engine::AudioSource> lab;  // the lab's hum, stopped by the burst (none: silent)
    Ref<GameObject> tube, tubeBroken;
    AudioClip burst;
    Ref<GameObject> creature;
    const AudioClip* creatureSound = nullptr;  // played as it comes out (none: silent)
    Ref<GameObject> bigzorbel;
};

// The lab of a level whose fields carry the lab's names (joePos, smithPos, isimlerKayma, handle,
// bigzorbelArm, lab, tube, tubeBroken, labExplode, bigzorbel).
template <class Level>
LabBreak LabOf(const Level& l, Ref<GameObject> joe, Ref<GameObject> smith, Ref<GameObject> creature,
               const AudioClip* creatureSound = nullptr) {
    return {.joe = joe,
            .joePos = l.joePos,
            .smith = smith,
            .smithPos = l.smithPos,
            .slideIn = l.isimlerKayma,
            .handle = l.handle,
            .bigzorbelArm = l.bigzorbelArm,
            .lab = l.lab,
            .tube = l.tube,
            .tubeBroken = l.tubeBroken,
            .burst = l.labExplode,
            .creature = creature,
            .creatureSound = creatureSound,
            .bigzorbel = l.bigzorbel};
}

// Plays the lab's break-out over 3.7 s of the level's real time; `then` runs as Bigzorbel steps
// aside. Ends unresumed when the level goes meanwhile.
base::Task<> BreakTheLab(LevelBase& level, LabBreak lab, std::function<void()> then = {});

}  // namespace game::bigzorbel
