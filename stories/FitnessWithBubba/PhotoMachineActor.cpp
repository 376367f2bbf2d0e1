/*
 * Runs the photo as a chain in which each step starts the next from its completion: flash up,
 * flash down, print, then hand the photo over. The report is made at the start of the chain, so
 * the task may move on while the photo is still coming out. The machine travels back to its
 * starting place during the print.
 */
#include "stories/FitnessWithBubba/PhotoMachineActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "game/core/GameManager.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void PhotoMachineActor::Start() {
    // Read before the machine is carried anywhere, as this is where it returns.
    photoMachineBeginningPos = transform()->position();
    if (auto* object = GetComponent<InteractibleObjectActor>())
        object->interactibleProcess.AddListener([this](LevelTaskOfficer* o) { PhotoMachineProcess(o); },
                                                {.owner = lifeToken()});
    // Every start of this scene is a start of the story, a restart too.
    GameManager::LogFirebaseEvent("c_start_story_fitnesswithbubba");
}

void PhotoMachineActor::PhotoMachineProcess(LevelTaskOfficer* officer) {
    LevelActor::CheckIfSoundOnAndPlay(audioSource.get());
    // Kept for ChangeTheParent, which runs after the tweens and needs the officer's container.
    relatedLevelTaskOfficer = officer;
    Report(GetComponent<InteractibleObjectActor>());
    // With no image to fade, the print starts at once instead of waiting for a flash that never
    // completes.
    if (!flashImage) {
        PrinterOutputProcess();
        return;
    }
    // With the default fade, printing starts 0.1 + 0.5 = 0.6 s after the call.
    Tweens::Fade(flashImage.get(), 1.0f, 0.1f).OnComplete([this] {
        Tweens::Fade(flashImage.get(), 0.0f, fadeDuration).OnComplete([this] { PrinterOutputProcess(); });
    });
}

void PhotoMachineActor::PrinterOutputProcess() {
    LevelActor::CheckIfSoundOnAndPlay(printerAudio.get());
    if (printerOutput) {
        if (RectTransform* rect = printerOutput->rectTransform())
            Tweens::AnchorPosY(rect, 40.0f, printerOutputDuration).OnComplete([this] { ChangeTheParent(); });
        Tweens::Scale(printerOutput->transform(), Vector3::one(), printerOutputDuration);
    }
    // Starts together with the print and by default takes 0.5 s against its 0.6 s, so the machine
    // is home just before the photo is handed over.
    Tweens::Move(transform(), photoMachineBeginningPos, photoMachineGetBackDuration);
}

void PhotoMachineActor::ChangeTheParent() {
    if (!printerOutput) return;
    if (relatedLevelTaskOfficer && relatedLevelTaskOfficer->levelObjectsContainer)
        printerOutput->transform()->SetParent(relatedLevelTaskOfficer->levelObjectsContainer.get());
    // Touchable only once the print has ended and any change of parent is done, so the photo
    // cannot be taken halfway out.
    SetTouchable(printerOutput->GetComponent<InteractibleObjectActor>(), true);
}

}  // namespace game::fitnesswithbubba
