/*
 * Sends the humans along a straight path of two points and counts them in at its end; the third
 * arrival wins. Each walk is a tween on the human's own RectTransform, so the trigger handlers can
 * pause and resume one walker by that pointer. Meanwhile Update measures the gaps between shown
 * humans, restarts the level when two come too close, and otherwise keeps the pictures sorted by
 * height.
 */
#include "stories/Virus/Virus8.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"
#include "game/view/ViewHelpers.h"

namespace game {

void Virus8::Start() {
    for (const auto& human : humans) {
        if (!human) continue;
        RectTransform* walker = human.get();
        if (auto* emitter = walker->gameObject()->GetComponent<TriggerEmitter>()) {
            emitter->OnTriggerEnter2d.AddListener([walker](Collider2D& other) {
                const std::string& name = other.name();
                // Both tests are needed: "item1" holds him, "item_human4" does not.
                if (name.find("item") != std::string::npos && name.find("human") == std::string::npos)
                    Tweens::Pause(walker);
            });
            emitter->OnTriggerExit2d.AddListener([walker](Collider2D& other) {
                if (other.name().find("item") != std::string::npos) Tweens::Play(walker);
            });
        }
        Walk(walker);
    }
}

void Virus8::Walk(RectTransform* human) {
    // Without both waypoints nobody walks. Their positions are read once, here, so moving a target
    // later does not bend the path.
    if (targets.size() < 2 || !targets[0] || !targets[1]) return;
    Tweens::Path(human, {targets[0]->position(), targets[1]->position()}, speed, PathType::Linear, 10)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([this, human] {
            ExtensionMethods::Play(enterAudio, false);
            ++coun;
            // Hiding him takes him out of the distance check; otherwise the next one to reach the
            // door would come too close to him.
            human->gameObject()->SetActive(false);
            if (coun == 3) level::Win(transform(), 1.0f);
        });
}

void Virus8::Update() {
    if (over) return;
    for (size_t i = 0; i < humans.size(); ++i) {
        // Starting at i + 1 compares each pair once: for three humans 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < humans.size(); ++j) {
            if (!level::Shown(humans[i]) || !level::Shown(humans[j])) continue;
            // Strictly less, so with minDist 100 a gap of exactly 100 passes.
            if (Vector2::Distance(humans[i]->anchoredPosition(), humans[j]->anchoredPosition()) < minDist) {
                // Ends both the checks and the depth sorting from the next frame on.
                over = true;
                Res();
                return;
            }
        }
    }
    // A stable sort on a quantised height: comparing truncated differences is no ordering.
    DepthSort(items);
}

void Virus8::Res() {
    if (resetted) return;
    // The walks belong to the humans, not to this object, so each has to be killed by its own
    // pointer.
    for (const auto& human : humans)
        if (human) Tweens::Kill(human.get());
    Tweens::Kill(this);
    level::Restart(*this, resetted);
}

}  // namespace game
