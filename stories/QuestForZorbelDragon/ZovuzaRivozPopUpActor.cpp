#include "stories/QuestForZorbelDragon/ZovuzaRivozPopUpActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

void ZovuzaRivozPopUpActor::OpenTheZovuzaRivozEndPopUp(bool comesFromStoryButton) {
    if (dontDisplay) return;
    openTheStoryAfterEndPopUp = comesFromStoryButton;
    GameObject* popUp = endPopUp.get();
    if (!popUp) return;
    if (auto* image = popUp->GetComponent<engine::Image>()) image->SetEnabled(true);
    if (popUp->transform()->childCount() > 0) Tweens::Scale(popUp->transform()->GetChild(0), Vector3::one(), 0.3f);
}

}  // namespace game
