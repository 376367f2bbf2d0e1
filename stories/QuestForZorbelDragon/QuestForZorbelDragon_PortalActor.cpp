/*
 * Counts the signs put in place and opens the portal on the second. Two sequences then run side by
 * side: an endless pulse on the H, and a single flash of the portal that ends by releasing Arya.
 * The counter is what keeps this from starting twice.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon_PortalActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon_AryaActor.h"

namespace game {

bool QuestForZorbelDragon_PortalActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, glowH, glowPortal, aryaActor, hSignAudio1, hSignAudio2, appearSound);
}

void QuestForZorbelDragon_PortalActor::HPositioned() {
    // The old value is compared: the first sign sees 0 and only plays its sound, the second sees 1
    // and goes on, and a later call would see 2 and only play the sound.
    if (positionedHCounter++ != 1) {
        LevelActor::CheckIfSoundOnAndPlay(hSignAudio1.get());
        return;
    }
    glowSequence = Tweens::NewSequence();
    if (Image* glow = glowH ? glowH->gameObject()->GetComponent<Image>() : nullptr)
        glowSequence.Append(Tweens::Fade(glow, 1.0f, 0.5f)).Append(Tweens::Fade(glow, 0.0f, 0.5f));
    glowSequence.SetLoops(-1);

    portalGlowSequence = Tweens::NewSequence();
    portalGlowSequence.AppendInterval(glowPortalDelay);
    portalGlowSequence.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(appearSound.get()); });
    // Without the image an equal wait takes the fade's place, so Arya still comes at 0.5 + 0.1 +
    // 0.6 + 0.1 = 1.3 s with the default times.
    if (glowPortal) portalGlowSequence.Append(Tweens::Fade(glowPortal.get(), 1.0f, 0.1f));
    else portalGlowSequence.AppendInterval(0.1f);
    portalGlowSequence.AppendInterval(glowPortalDuration);
    if (glowPortal) portalGlowSequence.Append(Tweens::Fade(glowPortal.get(), 0.0f, 0.1f));
    else portalGlowSequence.AppendInterval(0.1f);
    // Her object is made active before the throw is started on it.
    portalGlowSequence.AppendCallback([this] {
        if (aryaActor) aryaActor->gameObject()->SetActive(true);
    });
    portalGlowSequence.AppendCallback([this] {
        if (aryaActor) aryaActor->ThrowArya();
    });
    LevelActor::CheckIfSoundOnAndPlay(hSignAudio2.get());
}

}  // namespace game
