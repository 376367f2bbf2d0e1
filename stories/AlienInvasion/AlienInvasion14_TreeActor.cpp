/*
 * Turns slides into tree height and, near full height, hands over to Smith, whose shot gave the
 * tree its input.
 */
#include "stories/AlienInvasion/AlienInvasion14_TreeActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AlienInvasion/AlienInvasion14_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

void AlienInvasion14_TreeActor::SlideProcess(Vector2 slideVector) {
    InteractableObjectsActorAbstract::SlideProcess(slideVector);
    StretchTheTree(slideVector.y);
}

// A negative slideY lengthens the tree: at height 900 with the default coefficient, -60 gives 960,
// which is over 0.95 * 1000 = 950 and calls Smith.
void AlienInvasion14_TreeActor::StretchTheTree(float slideY) {
    RectTransform* rect = tree ? tree->gameObject()->rectTransform() : nullptr;
    if (!rect) return;
    // Slides come in repeatedly; a sound still playing is not started again.
    if (treeStretchSound && !treeStretchSound->isPlaying()) LevelActor::CheckIfSoundOnAndPlay(treeStretchSound.get());
    // The shortest the tree ever is.
    newScale = Mathf::Clamp(rect->rect().height - stretchCoefficent * slideY, 508.0f, targetScale);
    if (newScale > 0.95f * targetScale) CallTheSmith();
    Tweens::SizeDeltaY(rect, newScale, 0.0f);
}

void AlienInvasion14_TreeActor::CallTheSmith() {
    // Input ends first, so that further slides don't start a second climb.
    alien::SetInteractable(this, false);
    if (smithActor) smithActor->Run();
}

}  // namespace game
