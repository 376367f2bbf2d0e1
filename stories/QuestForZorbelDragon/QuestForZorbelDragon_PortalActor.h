#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class LevelActor;
class QuestForZorbelDragon_AryaActor;

// The portal: with both signs in it glows and lets Arya out.
class QuestForZorbelDragon_PortalActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> glowH;
    Ref<Image> glowPortal;
    float glowPortalDelay = 0.5f;
    float glowPortalDuration = 0.6f;
    Ref<QuestForZorbelDragon_AryaActor> aryaActor;
    Ref<AudioSource> hSignAudio1, hSignAudio2, appearSound;
    int positionedHCounter = 0;
    Sequence glowSequence, portalGlowSequence;

    void HPositioned();
    bool ReferencesSet() const;
};

}  // namespace game
