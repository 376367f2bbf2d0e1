/*
 * Turns button presses into a three-stage code. Each press moves one picture on, then Check
 * compares all four with the picture the current level asks for. A wrong press costs no progress,
 * because level only rises. The code indexes three sprites and two colors, so the scene must fill
 * both lists before the first press.
 */
#include "stories/Eddie/Eddie19.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void Eddie19::Start() {
    // Each listener keeps its own picture pointer, so one handler serves all four buttons.
    for (Image* picture : {bl.get(), br.get(), tr.get(), tl.get()})
        picture->gameObject()->GetComponent<ButtonExtended>()->onPress.AddListener(
            [this, picture] { ButtonPressed(picture); });
    ExtensionMethods::Play(elektrik, false);
}

void Eddie19::ButtonPressed(Image* picture) {
    ExtensionMethods::Play(pushButton, false);
    const Sprite shown = picture->sprite();
    // The first sprite is the default for the last one, which wraps round, and for a picture
    // outside the list, such as the scene's blank button.
    Sprite next = sprites[0];
    if (shown == sprites[0]) next = sprites[1];
    else if (shown == sprites[1]) next = sprites[2];
    picture->SetSprite(next);
    Check();
}

bool Eddie19::AllShow(const Sprite& sprite) const {
    for (const Ref<Image>& picture : {bl, br, tr, tl})
        if (!(picture->sprite() == sprite)) return false;
    return true;
}

// The else-if chain lets one press finish at most one stage. From all on sprites[0], each button
// needs one more press to reach sprites[1].
void Eddie19::Check() {
    if (level == 0 && AllShow(sprites[0])) {
        level = 1;
        ball->SetColor(colors[0]);
        ExtensionMethods::Play(yesileDonme, false);
    } else if (level == 1 && AllShow(sprites[1])) {
        level = 2;
        ball->SetColor(colors[1]);
        ExtensionMethods::Play(yesileDonme, false);
    } else if (level == 2 && AllShow(sprites[2])) {
        // The monster goes back once: the panel takes no more presses.
        for (const Ref<Image>& picture : {bl, br, tr, tl})
            picture->gameObject()->GetComponent<ButtonExtended>()->interactable = false;
        ball->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
        ExtensionMethods::Play(yesileDonme, false);
        Tweens::Scale(monster.get(), 1.2f, 1.0f);
        Tweens::MoveY(monster.get(), -100.0f, 1.0f).SetRelative();
        portalMonster->SetActive(false);
        ExtensionMethods::Play(monsterNo, yesileDonme.length());
        Win(transform(), 1.5f);
    }
}

}  // namespace game
