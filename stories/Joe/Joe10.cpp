/*
 * Plays a level in three stages, each opening the next. Spray that touches the cloud turns it pink
 * and only then makes it a button, the third press brings rain, and the full rain shrinks the
 * zombies while their humans grow. The last human to reach full size wins the level.
 */
#include "stories/Joe/Joe10.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Joe10::Start() {
    sprey->OnTriggerEnter2d.AddListener(this, &Joe10::OnSprayTouched);
    cloudBtn->onPress.AddListener(this, &Joe10::OnCloudPressed);
}

void Joe10::OnSprayTouched(Collider2D& other) {
    if (other.name() != "cloud") return;
    sprey->SetEnabled(false);
    ExtensionMethods::Play(sprayAudio, false);
    if (auto* drag = sprey->GetComponent<DraggableItem>()) drag->Disable();
    sprayFX->gameObject()->SetActive(true);
    Transform* fx = sprayFX->transform();
    fx->SetLocalScale(Vector3::zero());
    Tweens::Scale(fx, 1.0f, 0.5f);
    Ref<Transform> spray = sprey->transform();
    // Holds a Ref and tests it, since the spray may be gone 1.5 s later.
    Tweens::ColorTo(sprayFX.get(), Color(1.0f, 1.0f, 1.0f, 0.0f), 1.5f).OnComplete([spray] {
        if (spray) Tweens::Scale(spray.get(), 0.0f, 0.75f);
    });
    Tweens::ColorTo(cloud.get(), cloudPink, 1.5f).OnComplete([this] { cloudBtn->interactable = true; });
}

void Joe10::OnCloudPressed() {
    // Ends a bounce still under way at its resting scale. Otherwise a press at scale 1.1 would
    // take 1.1 as its start and return there.
    Tweens::Complete(cloud.get());
    Tweens::Complete(cloud->transform());
    ExtensionMethods::Play(bounceAudio, false);
    Tweens::Scale(cloud->transform(), 1.15f, 0.25f).SetLoops(2, LoopType::Yoyo);
    // Presses one and two only bounce.
    if (++pressCount != 3) return;
    cloudBtn->interactable = false;
    ExtensionMethods::Play(rainAudio, false);
    rain->SetFillAmount(0.0f);
    Tweens::FillAmount(rain.get(), 1.0f, 1.0f).OnComplete([this] { TurnZombies(); });
}

void Joe10::TurnZombies() {
    // Pairs only as far as both lists go; with none left to turn, the rain alone wins.
    size_t pairs = std::min(zombies.size(), humans.size());
    // Shared by the callbacks, which run after this method has returned. Random delays leave the
    // finishing order open, so a countdown finds the last pair.
    auto left = std::make_shared<size_t>(pairs);
    auto done = [this] {
        level::Win(transform(), 1.0f);
        if (joeFace) joeFace->SetSprite(joeHappy);
    };
    if (pairs == 0) return done();
    for (size_t i = 0; i < pairs; ++i) {
        Ref<Transform> human = humans[i];
        Tweens::Scale(zombies[i].get(), 0.0f, 0.5f)
            .SetDelay(Random::Range(0.0f, 1.0f))
            .OnComplete([this, human, left, done] {
                if (!human) return;
                Tweens::Scale(human.get(), 1.0f, 0.5f).OnComplete([left, done] {
                    if (--*left == 0) done();
                });
            });
    }
}

}  // namespace game
