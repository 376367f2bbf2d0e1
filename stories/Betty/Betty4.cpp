/*
 * Runs a level in which Betty, once the wood has touched her, drifts steadily down towards a goal.
 * Start sets the sea lines, her body and the rocks in motion and hooks up her trigger. Contacts
 * then go to OnBetty, which tells by the other object's name whether to mount her, win or fail.
 * Showing betty2 there is what lets Update begin to move her.
 */
#include "stories/Betty/Betty4.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty4::Start() {
    if (betty) bettyRT = betty->gameObject()->rectTransform();
    for (const Ref<Image>& line : seaLines) {
        if (!line) continue;
        RectTransform* rt = line->gameObject()->rectTransform();
        // With seaLineDur at 1 a loop lasts 2 s: 0.5 fading in, 0.5 fading out, sinking 120
        // meanwhile, then 1 s unseen. The jump back up at the restart thus falls while the line is
        // transparent.
        Sequence wave = Tweens::NewSequence();
        wave.Append(Tweens::ColorTo(line.get(), Color(1, 1, 1, 1), seaLineDur / 2.0f).SetEase(Ease::Linear));
        wave.Append(Tweens::ColorTo(line.get(), Color(1, 1, 1, 0), seaLineDur / 2.0f).SetEase(Ease::Linear));
        wave.Insert(0.0f, Tweens::AnchorPosY(rt, -120.0f, seaLineDur).SetRelative().SetEase(Ease::Linear));
        wave.AppendInterval(seaLineDur);
        wave.SetLoops(-1, LoopType::Restart).SetDelay(Random::Range(0.0f, 1.0f));
    }
    if (bettyBody) {
        // These loops move the inner body, so they don't fight with Update, which writes the
        // position of the outer object.
        Tweens::AnchorPosY(bettyBody.get(), 30.0f, 1.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        Tweens::Rotate(bettyBody.get(), {0.0f, 0.0f, 10.0f}, 0.75f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    }
    for (const Ref<GameObject>& rock : rocks) {
        if (!rock) continue;
        Tween turn = Tweens::Rotate(rock->transform(), {0.0f, 0.0f, 5.0f}, 0.5f)
                         .SetRelative()
                         .SetEase(Ease::InOutSine)
                         .SetLoops(-1, LoopType::Yoyo);
        // A swing out and back takes 1 s, so a random start within that second puts the rocks out
        // of step.
        turn.Goto(Random::Range(0.0f, 1.0f), true);
    }
    if (betty) betty->OnTriggerEnter2d.AddListener(this, &Betty4::OnBetty);
}

void Betty4::Update() {
    if (over || !bettyRT || !level::Shown(betty2)) return;
    Vector2 at = bettyRT->anchoredPosition();
    at.y -= bettySpeed * Time::deltaTime();
    bettyRT->SetAnchoredPosition(at);
}

void Betty4::OnBetty(Collider2D& other) {
    if (over) return;
    const std::string& name = other.name();
    if (name == "wood") {
        other.gameObject()->SetActive(false);
        AudioManager::PlaySnap();
        if (betty1.size() >= 2) {
            level::Show(betty1[0], false);
            ExtensionMethods::ReplaceWith(betty1[1].get(), betty2.get());
        }
    } else if (name == "winTrig") {
        reachedGoal = true;
        level::Win(transform(), 1.5f);
    } else if (name.find("rock") != std::string::npos && !reachedGoal) {
        // Set before the restart is due, so that the drift and further contacts stop at once.
        over = true;
        Res(0.5f);
    }
}

}  // namespace game
