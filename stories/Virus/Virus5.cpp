/*
 * Feeds the antidote on numbered viruses in ascending order. The trigger listener turns a
 * collider's name into a number and Touched picks the path: Swallow records the virus and grows
 * the antidote, while Swallowed shrinks the antidote away, shows the cross and has Res restore the
 * start in place. count and dead describe the same progress and have to change together.
 */
#include "stories/Virus/Virus5.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Tom/TomKit.h"

namespace game {

namespace {
// The antidote's scale and growth time after swallowing virus k (1 to 4).
struct Growth {
    float scale;
    float seconds;
};
// Indexed by k - 1. Its length, that of dead and the range of VirusNumber all have to agree.
constexpr Growth kGrowth[4] = {{0.7f, 0.7f}, {1.0f, 1.0f}, {1.3f, 1.0f}, {1.6f, 1.0f}};

// The k of a collider named "virus<k>", k from 1 to 4; 0 for any other.
int VirusNumber(const std::string& name) {
    for (int k = 1; k <= 4; ++k)
        if (name == "virus" + std::to_string(k)) return k;
    return 0;
}

DraggableItem* DragOf(const Ref<TriggerEmitter>& antidote) {
    return antidote ? antidote->gameObject()->GetComponent<DraggableItem>() : nullptr;
}
}  // namespace

void Virus5::Start() {
    if (!antidote) return;
    antidotePos = antidote->gameObject()->rectTransform()->anchoredPosition();
    for (const Ref<RectTransform>& m : microbes) {
        if (!m) continue;
        // Bobs up 25 and back without end; the random delay keeps the viruses out of step. Res
        // leaves these tweens alone and resets only the scales.
        Tweens::AnchorPosY(m.get(), 25.0f, 1.0f)
            .SetRelative()
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutQuad)
            .SetId(m.get())
            .SetDelay(Random::Range(0.0f, 1.0f));
    }
    antidote->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        // Zero means the collider is no virus, and the contact is ignored.
        if (int k = VirusNumber(other.gameObject()->name())) Touched(k);
    });
}

void Virus5::Touched(int k) {
    // A swallowed virus is only scaled to nothing, so a later contact with it has to be ignored
    // here.
    if (dead[k - 1]) return;
    // With count at 1, virus 2 is swallowed (1 == 2 - 1), but virus 3 swallows the antidote (1 !=
    // 3 - 1).
    if (k == 1 || count == k - 1) Swallow(k);
    else Swallowed(k);
}

void Virus5::Swallow(int k) {
    count = k;
    dead[k - 1] = true;
    if (k - 1 < static_cast<int>(microbes.size()) && microbes[k - 1])
        Tweens::Scale(microbes[k - 1].get(), 0.0f, 0.5f).SetEase(Ease::InBack);
    const Growth g = kGrowth[k - 1];
    Tween grow = Tweens::Scale(antidote->transform(), g.scale, g.seconds).SetEase(Ease::OutBack);
    ExtensionMethods::Play(eatAudio, false);
    // Hung on the end of the growth, so the win waits until the antidote has reached full size.
    if (k == 4) grow.OnComplete([this] { level::Win(transform(), 1.0f); });
}

void Virus5::Swallowed(int k) {
    if (auto* drag = DragOf(antidote)) drag->Disable();
    if (k - 1 < static_cast<int>(microbes.size()) && microbes[k - 1])
        Tweens::Move(antidote->transform(), microbes[k - 1]->position(), 1.0f);
    Tweens::Scale(antidote->transform(), 0.0f, 1.0f).OnComplete([this] {
        tom::CrossInPlace(*this, [this] { Res(); });
    });
}

void Virus5::Res() {
    if (!antidote) return;
    // The same scale as the scene builder gives the antidote; change both together.
    antidote->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
    if (auto* drag = DragOf(antidote)) drag->Enable();
    antidote->gameObject()->rectTransform()->SetAnchoredPosition(antidotePos);
    dead.fill(false);
    for (const Ref<RectTransform>& m : microbes)
        if (m) m->SetLocalScale({1.0f, 1.0f, 1.0f});
    count = 0;
}

}  // namespace game
