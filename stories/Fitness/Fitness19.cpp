/*
 * Two clocks run only while she is above the height limit. One restarts when she comes down and
 * decides the loss; the other keeps its sum and decides the win. Either ending stops all later
 * updates.
 */
#include "stories/Fitness/Fitness19.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/view/ViewHelpers.h"

namespace game {

void Fitness19::Update() {
    if (over) return;
    if (girl->anchoredPosition().y <= maxY) {
        if (isUp) {
            ExtensionMethods::Play(swishAudio, false);
            isUp = false;
        }
        if (face2->activeSelf()) ExtensionMethods::ReplaceWith(face2.get(), face1.get());
        // Only the stretch restarts; totalTimer stays, so three pulls of 2 s leave 6 s and the bar
        // at 0.75.
        timer = 0.0f;
        return;
    }
    if (!isUp) {
        ExtensionMethods::Play(swishAudio, false);
        isUp = true;
    }
    timer += Time::deltaTime();
    totalTimer += Time::deltaTime();
    bar->SetFillAmount(totalTimer * 0.125f);
    // Tested before the strain, so a frame that reaches both limits wins.
    if (totalTimer >= 8.0f) {
        over = true;
        for (const Ref<GameObject>& h : hands) h->SetActive(false);
        ExtensionMethods::ReplaceWith(girl1.get(), girl2.get());
        exp->SetActive(true);
        ExtensionMethods::Play(convertAudio, false);
        Win(nullptr, 3.0f);
    } else if (timer >= 3.0f) {
        // Her arms give way: she drops off the bar.
        over = true;
        for (const Ref<GameObject>& h : hands) h->SetActive(false);
        // The bar must stop following her before she falls, or it would come down with her.
        horBar->SetEnabled(false);
        girl1->GetComponent<DraggableItem>()->SetEnabled(false);
        Tweens::Rotate(girl1->transform(), {0.0f, 0.0f, -45.0f}, 1.0f);
        Tweens::AnchorPosY(girl1->rectTransform(), -200.0f, 1.0f).SetRelative().OnComplete([this] { Res(0.0f); });
    } else if (timer >= 2.0f && face1->activeSelf()) {
        ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    }
}

}  // namespace game
