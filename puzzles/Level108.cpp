/*
 * Takes two steps in a fixed order: turning the phone flips the bottle and clears bottleUp, and a
 * shake after that sets shaked and fades the sauce in. The win follows when the fade completes, 1
 * + 2 = 3 s after the shake.
 */
#include "puzzles/Level108.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

void Level108::Start() { shake.Start(); }

void Level108::Update() {
    if (shaked) return;
    // bottleUp is not set again here, so the turn and its sound happen once and turning the phone
    // back changes nothing.
    if (puzzles::Orientation() == DeviceOrientation::PortraitUpsideDown && bottleUp) {
        if (bottle) bottle->SetLocalEulerAngles({0, 0, 180.0f});
        if (auto* source = GetComponent<AudioSource>()) source->Play();
        bottleUp = false;
    }
    // A shake before the turn returns here with shaked still false, so it can be repeated.
    if (!shake.Detect() || bottleUp) return;
    shaked = true;
    if (fx) fx->SetActive(true);
    if (!mayonezzed) return;
    Ref<Image> sauce = mayonezzed;
    Tweens::To([sauce] { return sauce ? sauce->color() : Color(1, 1, 1, 1); },
               [sauce](Color c) {
                   if (sauce) sauce->SetColor(c);
               },
               Color(1, 1, 1, 1), 2.0f)
        .SetDelay(1.0f)
        .OnComplete([this] { puzzles::WinByEffect(*this, puzzles::Under(*this)); });
}

}  // namespace game
