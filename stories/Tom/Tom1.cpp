/*
 * Turns rubbing into a win. Press and release tell whether the finger is down, and Update adds up
 * the time of those frames in which the pointer moved far enough. That sum takes the cat from
 * stage 0 through 1 to 2, where the level is won; letting go earlier resets both sum and picture.
 * Once `over` is set, the handlers and Update return at once.
 */
#include "stories/Tom/Tom1.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void Tom1::Start() {
    if (button) {
        button->onPress.AddListener(this, &Tom1::OnPress);
        button->onRelease.AddListener(this, &Tom1::OnRelease);
    }
    // Every start of the story's first level, replays included.
    level::LogEvent("c_start_story_tom");
}

void Tom1::OnPress() {
    if (over) return;
    buttonPressing = true;
    if (auto* purr = GetComponent<AudioSource>()) purr->Play();
}

void Tom1::OnRelease() {
    if (over) return;
    buttonPressing = false;
    buttonStage = 0;
    buttonTimer = 0.0f;
    if (image && !catStages.empty()) image->SetSprite(catStages[0]);
    StopPurr();
}

void Tom1::StopPurr() {
    if (auto* purr = GetComponent<AudioSource>()) purr->Stop();
}

void Tom1::Update() {
    if (over) return;
    Vector3 p = Input::mousePosition();
    Vector2 mouse(p.x, p.y);
    if (buttonPressing && Vector2::Distance(mouse, lastMousePos) > mousePosThreshold) {
        buttonTimer += Time::deltaTime();
        // With `timerMax` at 2, stage 1 comes when the sum passes 1 s and stage 2 when it passes 2
        // s. Stage 2 requires stage 1, so even one very long frame can't skip the smile.
        if (buttonStage == 1 && buttonTimer > timerMax) {
            buttonStage = 2;
            if (image && catStages.size() > 2) image->SetSprite(catStages[2]);
            over = true;
            StopPurr();
            if (AudioManager* audio = AudioManager::instance()) audio->Play(laughSound, false);
            level::Win(transform(), 1.0f);
        } else if (buttonStage == 0 && buttonTimer > timerMax / 2.0f) {
            buttonStage = 1;
            if (image && catStages.size() > 1) image->SetSprite(catStages[1]);
        }
    }
    // Kept up to date without a press too, so the first pressed frame measures only that frame's
    // movement.
    lastMousePos = mouse;
}

}  // namespace game
