/*
 * A press launches the single arrow and locks the button until it is home. The flight ends on an
 * arm or at the far right, and both ways lead through Back, which allows the next shot. The fifth
 * hit wins.
 */
#include "stories/SmithJoe/SmithJoe14.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe14::Start() {
    arrowRT = arrow->transform()->asRect();
    arrowPos = arrowRT->anchoredPosition();
    arrow->OnTriggerEnter2d.AddListener(this, &SmithJoe14::OnArrowEnter);
    joe->onPress.AddListener(this, &SmithJoe14::OnShoot);
}

void SmithJoe14::Back() {
    arrowRT->SetAnchoredPosition(arrowPos);
    joe->interactable = true;
}

void SmithJoe14::OnShoot() {
    joe->interactable = false;
    ExtensionMethods::Play(arrowAudio, false);
    // Speed-based, so arrowSpeed is units per second: from x -300 at the default 200, a miss takes
    // 1919 / 200, about 9.6 s.
    Tweens::AnchorPosX(arrowRT.get(), 1619.0f, arrowSpeed).SetSpeedBased().SetEase(Ease::Linear).OnComplete([this] { Back(); });
}

void SmithJoe14::OnArrowEnter(Collider2D& other) {
    if (over || other.name().find("arm") == std::string::npos) return;
    ExtensionMethods::Play(hitAudio, false);
    // The flight must stop before the reset, or the tween would carry the arrow off again.
    Tweens::Kill(arrowRT);
    Back();
    ++count;
    // A spent arm stops triggering, so the next arrow reaches the one behind.
    other.SetEnabled(false);
    if (GameObject* piece = level::ChildObject(other.transform()->asRect(), 0))
        if (auto* image = piece->GetComponent<Image>()) Tweens::ColorTo(image, Color(1, 1, 1, 0), 0.5f);
    if (count < 5) return;
    ExtensionMethods::Play(dieAudio, false);
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    over = true;
    Win(nullptr, 1.5f);
}

}  // namespace game
