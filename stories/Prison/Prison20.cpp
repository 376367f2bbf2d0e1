/*
 * Moves a group across the yard while its walking picture is active, and ends the level on the
 * first win or loss. Toggle swaps the walking and stopped pictures, and the active state of
 * walking is what Update reads to move the group and to judge the guard. The searchlight's trigger
 * and the guard's position both lead to Lose, while reaching winX leads to Escaped. Both set over,
 * which shuts out later taps, touches and frames.
 */
#include "stories/Prison/Prison20.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/FitnessKit.h"

namespace game {

void Prison20::Start() {
    guardPos = guard->anchoredPosition();
    light->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (other.name() == "walking") Lose();
    });
    btn->onPress.AddListener(this, &Prison20::Toggle);
    RectTransform* g = guard.get();
    // Without SetSpeedBased guardSpeed is a duration: the scene's 3.0 means 3 s each way. From x
    // -600 to 0 the guard passes guardMaxX, -237, about 1.8 s after setting out and again at about
    // 4.2 s. The id lets Lose stop the whole patrol.
    Tweens::NewSequence()
        .Append(Tweens::AnchorPos(g, guardTarget->anchoredPosition(), guardSpeed).SetEase(Ease::Linear))
        .AppendCallback([g] { g->SetLocalScale({0.5f, 0.5f, 0.5f}); })
        .Append(Tweens::AnchorPos(g, guardPos, guardSpeed).SetEase(Ease::Linear))
        .AppendCallback([g] { g->SetLocalScale({-0.5f, 0.5f, 0.5f}); })
        .AppendInterval(6.0f)
        .SetDelay(6.0f)
        .SetLoops(-1, LoopType::Restart)
        .SetId(g);
}

void Prison20::Toggle() {
    if (over) return;
    if (walking->activeSelf()) {
        moveAS->Stop();
        ExtensionMethods::ReplaceWith(walking.get(), stopped.get());
    } else {
        moveAS->Play();
        ExtensionMethods::ReplaceWith(stopped.get(), walking.get());
    }
}

void Prison20::Lose() {
    if (over) return;
    over = true;
    light->SetEnabled(false);
    Tweens::Kill("light");
    Tweens::Kill("walk");
    Tweens::Kill(guard.get());
    Res(1.5f);
    moveAS->Stop();
}

void Prison20::Update() {
    if (over) return;
    if (walking->activeSelf()) {
        Vector2 at = guys->anchoredPosition();
        at.x += Time::deltaTime() * speed;
        guys->SetAnchoredPosition(at);
        if (at.x >= winX) Escaped();
    }
    if (guard->anchoredPosition().x >= guardMaxX && walking->activeSelf()) {
        Lose();
        // The hop has to follow Lose, which kills the patrol; otherwise two tweens would write the
        // guard's position.
        Tweens::AnchorPosY(guard.get(), 50.0f, 0.5f).SetRelative().SetLoops(2, LoopType::Yoyo);
        Tweens::Scale(guardDisc.get(), 1.0f, 0.75f);
    }
}

void Prison20::Escaped() {
    over = true;
    ExtensionMethods::ReplaceWith(walking.get(), won.get());
    moveAS->Stop();
    // The shorter list sets the count. The figures move off together, but their turns and sounds
    // start 0, 0.2 and 0.4 s in for three of them.
    for (size_t i = 0; i < moves.size() && i < movesTargets.size(); ++i) {
        Transform* figure = moves[i].get();
        Tweens::Move(figure, movesTargets[i]->position(), 1.0f);
        const AudioClip clip = appearAudio;
        Tweens::Scale(figure, Vector3(-1.0f, 1.0f, 1.0f), 1.0f)
            .SetDelay(static_cast<float>(i) * 0.2f)
            .OnStart([clip] { ExtensionMethods::Play(clip, false); })
            .OnComplete([figure] { figure->SetLocalScale({1.0f, 1.0f, 1.0f}); });
    }
    Win(nullptr, 3.0f);
    pack::StoryCompleted(Story::Prison);
}

}  // namespace game
