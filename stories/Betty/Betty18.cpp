#include "stories/Betty/Betty18.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty18::Start() {
    for (const Ref<RectTransform>& item : animItems) {
        if (!item) continue;
        // Tagged with the item's object, so that a melt can stop the bobbing of its ice.
        Tween bob = Tweens::AnchorPosY(item.get(), -20.0f, Random::Range(1.0f, 1.5f))
                        .SetRelative()
                        .SetEase(Ease::InOutSine)
                        .SetLoops(-1, LoopType::Yoyo)
                        .SetId(item->gameObject());
        bob.Goto(Random::Range(0.0f, 1.0f), true);
    }
    if (sun) sun->OnTriggerEnter2d.AddListener(this, &Betty18::OnSun);
}

void Betty18::OnSun(Collider2D& other) {
    if (other.name().find("ice") == std::string::npos) return;
    other.SetEnabled(false);
    ExtensionMethods::Play(meltAudio, false);
    GameObject* ice = other.gameObject();
    Tweens::Kill(ice);
    if (RectTransform* rt = ice->rectTransform())
        Tweens::AnchorPosY(rt, -rt->rect().height, 2.5f).SetRelative();
    // A scene with fewer levels than melts keeps the water where it is rather than read past the list.
    if (water && count < static_cast<int>(waterLevels.size())) {
        GameObject* waterObject = water->gameObject();
        Tweens::Kill(waterObject);
        Tweens::AnchorPosY(water.get(), static_cast<float>(waterLevels[count]), 2.5f)
            .SetEase(Ease::OutBack)
            .SetId(waterObject)
            .OnComplete([this] { OnRiseEnded(); });
    }
    ++count;
}

// Two melts are enough: a third one that cut the second rise short still brings the saucer at
// the end of its own rise.
void Betty18::OnRiseEnded() {
    if (!over && count >= 2) UfoComes();
}

void Betty18::UfoComes() {
    over = true;
    ExtensionMethods::Play(ufoComeAudio, false);
    if (!ufo || !ufoTarget) return;
    Tweens::AnchorPos(ufo.get(), ufoTarget->anchoredPosition(), 1.0f)
        .SetEase(Ease::OutBack, 1.4f)
        .OnComplete([this] { OnUfoArrived(); });
}

void Betty18::OnUfoArrived() {
    if (light) Tweens::ColorTo(light.get(), Color(1, 1, 1, 1), 0.75f).SetLoops(2, LoopType::Yoyo);
    ExtensionMethods::Play(bettyTeleportAudio, false);
    level::Win(transform(), 2.5f);
    if (!betty || !light) return;
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        if (!betty || !light) return;
        Tweens::Scale(betty.get(), 0.0f, 1.5f);
        Tweens::Rotate(betty.get(), {0.0f, 0.0f, -360.0f}, 0.75f, RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart);
        Tweens::Move(betty.get(), light->transform()->position(), 1.5f).OnComplete([this] {
            if (!ufo || !ufoTarget2) return;
            Tweens::AnchorPos(ufo.get(), ufoTarget2->anchoredPosition(), 1.0f).SetEase(Ease::InBack, 1.2f);
            ExtensionMethods::Play(ufoLeaveAudio, false);
        });
    });
}

}  // namespace game
