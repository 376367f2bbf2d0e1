/*
 * Finds the dirt and shine pictures under each glass button, then lets one RubGesture time the
 * rubbing of all three glasses. Update steps it until over is set. Its two callbacks get a glass
 * index and either fade that glass's dirt or show its shine, and the last glass to finish wins the
 * level.
 */
#include "puzzles/Level103.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"

namespace game {

namespace {
// Gives null for an unset button or a missing child, which the callers accept, so a glass without
// these pictures can still be wired.
GameObject* Child(const Ref<ButtonExtended>& b, int i) {
    return b && b->transform()->childCount() > i ? b->transform()->GetChild(i)->gameObject() : nullptr;
}
}  // namespace

void Level103::Start() {
    glass1.button = glass1Btn;
    glass2.button = glass2Btn;
    glass3.button = glass3Btn;
    Ref<ButtonExtended>* buttons[] = {&glass1Btn, &glass2Btn, &glass3Btn};
    Ref<GameObject>* shines[] = {&glass1Shines, &glass2Shines, &glass3Shines};
    Ref<Image>* dirts[] = {&glass1Dirt, &glass2Dirt, &glass3Dirt};
    for (int i = 0; i < 3; ++i) {
        *shines[i] = Child(*buttons[i], 1);
        if (GameObject* dirt = Child(*buttons[i], 0)) *dirts[i] = dirt->GetComponent<Image>();
        if (!*buttons[i]) continue;
        (*buttons[i])->onPress.AddListener([this] {
            if (rubSound) rubSound->Play();
        });
        (*buttons[i])->onRelease.AddListener([this] {
            if (rubSound) rubSound->Stop();
        });
    }
    rub_.mousePosThreshold = mousePosThreshold;
    // The order of this list has to match the arrays in Update, which the Step callbacks index by
    // glass.
    rub_.Wire(*this, {&glass1, &glass2, &glass3});
}

void Level103::Update() {
    if (over) return;
    puzzles::Rubbed* glasses[] = {&glass1, &glass2, &glass3};
    Ref<Image>* dirts[] = {&glass1Dirt, &glass2Dirt, &glass3Dirt};
    Ref<GameObject>* shines[] = {&glass1Shines, &glass2Shines, &glass3Shines};
    rub_.Step(
        [&](int i) {
            if (auto* clean = GetComponent<AudioSource>()) clean->Play();
            if (*shines[i]) (*shines[i])->SetActive(true);
            if (glass1.done && glass2.done && glass3.done) {
                over = true;
                puzzles::WinByEffect(*this, puzzles::Under(*this));
            }
        },
        [&](int i) {
            // Dirt opacity falls in step with the rubbing: with a timerMax of 2 s, 0.5 s of
            // rubbing leaves (2 - 0.5) / 2 = 0.75.
            const float left = (puzzles::RubGesture::timerMax - glasses[i]->timer) / puzzles::RubGesture::timerMax;
            if (*dirts[i]) (*dirts[i])->SetColor(Color(1, 1, 1, left));
        });
}

}  // namespace game
