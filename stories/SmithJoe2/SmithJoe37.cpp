/*
 * Runs a five-second countdown while a bomb moves round three places, 0, 1 and 2, and settles the
 * level by where it is at the end. ThrowBomb starts a jump and Landed records the arrival; they
 * share bombPos, which is -1 while the bomb is in the air. Button and timers both go through
 * ThrowBomb, whose checks stop a second throw in mid-flight.
 */
#include "stories/SmithJoe2/SmithJoe37.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void SmithJoe37::Start() {
    // Forced, because the bomb starts at place 0, where the button's unforced throw is refused.
    ThrowBomb(true);
    bombButton->onPress.AddListener([this] { ThrowBomb(false); });
    for (int i = 1; i <= 4; ++i)
        ExtensionMethods::WaitAndDo(this, static_cast<float>(i), [this, i] {
            bombText->SetText(std::to_string(5 - i));
            ExtensionMethods::Play(tickAudio, false);
        });
    ExtensionMethods::WaitAndDo(this, 5.0f, [this] { Explode(); });
}

void SmithJoe37::ShowFaces(bool atEnemy) {
    for (const Ref<GameObject>& face : face1) face->SetActive(atEnemy);
    for (const Ref<GameObject>& face : face2) face->SetActive(!atEnemy);
}

void SmithJoe37::ThrowBomb(bool force) {
    if (over || bombPos == -1) return;
    if (!force && bombPos == 0) return;
    // Must be worked out before bombPos becomes -1, which would make the target 0 each time; from
    // place 2 it gives (2 + 1) % 3 = 0.
    nextTarget = (bombPos + 1) % 3;
    bombPos = -1;
    ExtensionMethods::Play(bombJumpAudio, false);
    ShowFaces(false);
    Tweens::AnchorJump(bomb.get(), bombPoses[nextTarget]->anchoredPosition(), 300.0f, 1, bombJumpSpeed)
        .OnComplete([this] { Landed(); });
}

void SmithJoe37::Landed() {
    AudioManager::PlaySnap();
    bombPos = nextTarget;
    ShowFaces(bombPos == 0);
    if (bombPos == 0)
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
            if (!over) ThrowBomb(true);
        });
}

void SmithJoe37::Explode() {
    over = true;
    ExtensionMethods::Play(expAudio, false);
    bomb->gameObject()->SetActive(false);
    exp->SetAnchoredPosition(bomb->anchoredPosition());
    exp->gameObject()->SetActive(true);
    // A bomb still in the air has bombPos -1, so it loses just as one lying with a hero does.
    if (bombPos != 0) {
        Res(0.0f);
        return;
    }
    ExtensionMethods::Play(dieAudio, 0.3f);
    Tweens::AnchorPos(man.get(), manTarget->anchoredPosition(), 1.0f).SetEase(Ease::Linear);
    Tweens::Rotate(man.get(), {0.0f, 0.0f, 360.0f}, 1.0f, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
    Win(nullptr, 1.5f);
}

}  // namespace game
