/*
 * Runs a timing shot against one target after another. Each frame Update slides the cursor, works
 * out isInRange and swaps the pictures of Joe and his arrow to match. OnShoot sets isReloading and
 * sends off one of two arrows; the end of its flight calls OnHit or OnMiss, which put the arrow
 * back and clear the flag. curStage picks the target, speed and zone width, and over stops both
 * aiming and shooting.
 */
#include "stories/Joe/Joe6.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/core/RectTransform.h"
#include "game/core/Level.h"
#include "game/core/ExtensionMethods.h"

namespace game {

void Joe6::Start() {
    // Resting places are read before the first shot, because OnHit and OnMiss send the arrows back
    // to them.
    if (arrowCorrect) arrowPos[0] = arrowCorrect->anchoredPosition();
    if (arrowWrong) arrowPos[1] = arrowWrong->anchoredPosition();
    for (auto& zombie : zombies) {
        if (!zombie) continue;
        // The random delay of up to half a second keeps the zombies from breathing in step.
        Tweens::Scale(zombie.get(), Vector3(1.0f, 0.95f, 1.0f), 1.0f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine)
            .SetDelay(engine::Random::Range(0.0f, 0.5f));
    }
    if (btn) btn->onClick.AddListener(this, &Joe6::OnShoot);
}

void Joe6::Update() {
    if (over || !cursor) return;
    // A stage without its values set in the scene leaves the cursor where it is.
    auto stage = static_cast<std::size_t>(curStage);
    if (stage >= cursorSpeed.size() || stage >= greenBarMax.size()) return;
    Vector2 p = cursor->anchoredPosition();
    // The side sets the direction instead of flipping it, so a cursor still past the end on the
    // next frame keeps heading inwards. A 0.02 s frame at speed 420 moves it 8.4, so it can
    // overshoot 277 a little.
    if (p.x > cursorMax)
        cursorDir = -1.0f;
    else if (p.x < -cursorMax)
        cursorDir = 1.0f;
    p.x += cursorDir * cursorSpeed[stage] * Time::deltaTime();
    cursor->SetAnchoredPosition(p);
    isInRange = p.x >= -greenBarMax[stage] && p.x <= greenBarMax[stage];
    if (isInRange && !level::Shown(joeCorr)) {
        level::Show(joeCorr, true);
        level::Show(joeWrong, false);
        // An arrow in flight keeps its picture when the aim changes; ShowArrowOfAim catches up
        // after it lands.
        if (!isReloading) {
            level::Show(arrowCorrect, true);
            level::Show(arrowWrong, false);
        }
    } else if (!isInRange && !level::Shown(joeWrong)) {
        level::Show(joeCorr, false);
        level::Show(joeWrong, true);
        if (!isReloading) {
            level::Show(arrowCorrect, false);
            level::Show(arrowWrong, true);
        }
    }
}

void Joe6::ShowArrowOfAim() {
    level::Show(arrowCorrect, isInRange);
    level::Show(arrowWrong, !isInRange);
}

void Joe6::OnShoot() {
    if (over || isReloading) return;
    if (btn) btn->SetInteractable(false);
    isReloading = true;
    ExtensionMethods::Play(arrowReleaseAudio, false);
    auto stage = static_cast<std::size_t>(curStage);
    if (level::Shown(joeCorr) && arrowCorrect && stage < arrowTarget.size() && arrowTarget[stage]) {
        // The last right shot stops the cursor as it leaves.
        if (curStage == kStages - 1) over = true;
        // SetSpeedBased makes arrowSpeed a speed, not a duration: 600 units at 1200 take half a
        // second.
        Tweens::AnchorPos(arrowCorrect.get(), arrowTarget[stage]->anchoredPosition(), arrowSpeed)
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .OnComplete([this] { OnHit(); });
    } else if (arrowWrong && arrowWrongTarget) {
        Tweens::AnchorPos(arrowWrong.get(), arrowWrongTarget->anchoredPosition(), arrowSpeed)
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .OnComplete([this] { OnMiss(); });
    }
}

void Joe6::OnHit() {
    auto stage = static_cast<std::size_t>(curStage);
    if (stage < zombies.size() && zombies[stage]) zombies[stage]->gameObject()->SetActive(false);
    ExtensionMethods::Play(arrowHitAudio, false);
    // stage keeps the old index: after the first hit it is 0 while curStage is 1, so bar 0 hides
    // and bar 1 shows.
    ++curStage;
    arrowCorrect->SetAnchoredPosition(arrowPos[0]);
    if (curStage == kStages) {
        over = true;
        isReloading = false;
        level::Win(transform(), 1.0f);
    } else {
        isReloading = false;
        if (btn) btn->SetInteractable(true);
        if (stage < greenBars.size()) level::Show(greenBars[stage], false);
        if (stage + 1 < greenBars.size()) level::Show(greenBars[stage + 1], true);
    }
    ShowArrowOfAim();
}

void Joe6::OnMiss() {
    if (btn) btn->SetInteractable(true);
    arrowWrong->SetAnchoredPosition(arrowPos[1]);
    isReloading = false;
    ShowArrowOfAim();
}

}  // namespace game
