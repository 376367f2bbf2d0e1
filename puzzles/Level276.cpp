/*
 * Runs a walk as one tween sequence and breaks it off when the platform is at the wrong height at
 * a gap. Start hooks the gaps and calls Walk; Fall stops the walk, drops the kid and after a pause
 * calls Walk again, until a walk completes and wins. The kid's collider doubles as the flag for
 * walking: Walk enables it and Fall disables it.
 */
#include "puzzles/Level276.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level276::Start() {
    for (int g = 0; g < static_cast<int>(triggers.size()) && g < 2; ++g) {
        if (!triggers[g]) continue;
        TriggerEmitter* gap = triggers[g].get();
        // Listening to stay rather than enter means that moving the platform while the kid is
        // still over the gap also drops him.
        gap->OnTriggerStay2d.AddListener([this, g, gap](Collider2D&) {
            if (!red2) return;
            const float y = red2->anchoredPosition().y;
            // With the default limits, gap 0 lets him pass at y 60 and drops him at 59; gap 1 lets
            // him pass at 5 and drops him at 6.
            if (g == 0 ? y < platformPosMax : y > platformPosMin) Fall(*gap);
        });
    }
    Walk();
}

void Level276::Walk() {
    if (!kid || kidPoses.size() < 4) return;
    if (auto* body = kid->GetComponent<Collider2D>()) body->SetEnabled(true);
    // A fall may still be running here: it heads for -5000 at 400 units a second, far longer than
    // the 1.5 seconds before the next walk.
    Tweens::Kill("kid");
    Transform* t = kid->transform();
    t->SetPosition(kidPoses[0]->position());
    // A positive x scale also undoes a flip left over from a walk that was cut short.
    t->SetLocalScale({1.5f, 1.5f, 0.0f});
    t->SetAsLastSibling();
    if (auto* source = GetComponent<AudioSource>()) source->Play();
    // Legs two and three each flip him, so x scale goes 1.5, -1.5, 1.5 as he walks out, back and
    // out again.
    auto flip = [t] {
        const Vector3 s = t->localScale();
        t->SetLocalScale({-s.x, s.y, s.z});
    };
    Sequence walk = Tweens::NewSequence();
    walk.Append(Tweens::Move(t, kidPoses[1]->position(), 1.0f).SetEase(Ease::Linear).SetId("kid"));
    walk.Append(Tweens::Move(t, kidPoses[2]->position(), 1.0f).SetEase(Ease::Linear).SetId("kid").OnStart(flip));
    walk.Append(Tweens::Move(t, kidPoses[3]->position(), 1.0f).SetEase(Ease::Linear).SetId("kid").OnStart(flip));
    walk.SetId("kid").OnComplete([this] {
        if (auto* source = GetComponent<AudioSource>()) source->Stop();
        puzzles::WinByEffect(*this, puzzles::Under(*this));
    });
}

void Level276::Fall(TriggerEmitter& gap) {
    auto* body = kid ? kid->GetComponent<Collider2D>() : nullptr;
    // The stay event can repeat while he overlaps the gap; the disabled collider makes later calls
    // return here.
    if (!body || !body->enabled()) return;
    body->SetEnabled(false);
    Tweens::Kill("kid");
    // Taking the gap's place among the siblings draws him behind whatever comes after it; Walk
    // brings him to the front again.
    kid->transform()->SetSiblingIndex(gap.transform()->GetSiblingIndex());
    if (auto* rt = kid->rectTransform())
        Tweens::AnchorPosY(rt, -5000.0f, 400.0f).SetSpeedBased().SetEase(Ease::Linear).SetId("kid");
    if (auto* source = GetComponent<AudioSource>()) source->Stop();
    puzzles::PlayClip(fallSound);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        puzzles::WrongMark(puzzles::Under(*this));
        ExtensionMethods::WaitAndDo(this, 0.5f, [this] { Walk(); });
    });
}

// Copied after the frame's Update calls. The planks have different parents, so equal anchored
// positions put each at the same height within its own gap.
void Level276::LateUpdate() {
    if (red1 && red2) red1->SetAnchoredPosition(red2->anchoredPosition());
}

}  // namespace game
