/*
 * Works out from two stored keys whether the egg shows on the story card, and hands the card's
 * taps to it while it does. The keys are read at start and again when the end pop-up closes, and a
 * tap on the egg reopens that pop-up.
 */
#include "stories/QuestForZorbelDragon/ZovuzaRivozEggIconActor.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/kit/ButtonExtended.h"
#include "stories/QuestForZorbelDragon/ZovuzaRivozPopUpActor.h"

namespace game {

void ZovuzaRivozEggIconActor::Start() {
    if (eggFeatureIsEnabled) ShouldBeDisplayed();
}

void ZovuzaRivozEggIconActor::OnDestroy() {
    if (rotateSequence) rotateSequence.Kill();
}

void ZovuzaRivozEggIconActor::ShouldBeDisplayed() {
    const bool shown = PlayerPrefs::HasKey(ZovuzaRivozPopUpActor::kEndKey) &&
                       !PlayerPrefs::HasKey(ZovuzaRivozPopUpActor::kClaimedKey);
    if (visualObject) visualObject->SetActive(shown);
    if (eggButton) eggButton->SetActive(shown);
    if (shown) Shake();
    else if (rotateSequence) rotateSequence.Kill();
    // The card takes its own taps again once the egg no longer does.
    if (storyButton) storyButton->interactable = !shown;
}

void ZovuzaRivozEggIconActor::Shake() {
    // A second start would leave the first endless sequence turning the egg too.
    if (rotateSequence) rotateSequence.Kill();
    Sequence s = Tweens::NewSequence();
    // Ends on ref1, which the scene leaves untilted, so the egg rests upright. A missing ref still
    // takes its 0.15 s, so a round stays 6 x 0.15 + 3 = 3.9 s.
    for (const Ref<Transform>* to : {&ref2, &ref3, &ref2, &ref3, &ref2, &ref1}) {
        if (*to) s.Append(Tweens::Rotate(transform(), (*to)->eulerAngles(), 0.15f, RotateMode::Fast));
        else s.AppendInterval(0.15f);
    }
    s.AppendInterval(3.0f).SetLoops(-1);
    rotateSequence = s;
}

void ZovuzaRivozEggIconActor::DisplayTheEndPop(int goLevelScene) {
    // Only 1 makes closing the pop-up go on to the story.
    if (auto* popUp = engine::FindObjectOfType<ZovuzaRivozPopUpActor>()) popUp->OpenTheZovuzaRivozEndPopUp(goLevelScene == 1);
}

}  // namespace game
