/*
 * Wins once two conditions hold, whichever comes second. isTouching remembers whether the snake is
 * on the stone, and sarm2 being shown stands for the vine round the guard. OnEnemyEnter and
 * OnStoneExit each record their own half, then test the other before calling Freed.
 */
#include "stories/SmithJoe/SmithJoe3.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace game {

void SmithJoe3::Start() {
    enemy1->OnTriggerEnter2d.AddListener(this, &SmithJoe3::OnEnemyEnter);
    stone->OnTriggerEnter2d.AddListener(this, &SmithJoe3::OnStoneEnter);
    stone->OnTriggerExit2d.AddListener(this, &SmithJoe3::OnStoneExit);
}

void SmithJoe3::OnStoneEnter(Collider2D& other) {
    if (other.name() == "snake") isTouching = true;
}

void SmithJoe3::OnEnemyEnter(Collider2D& other) {
    if (over || other.name() != "sarm1") return;
    enemy1->gameObject()->SetActive(false);
    other.gameObject()->SetActive(false);
    level::Show(sarm2, true);
    AudioManager::PlaySnap();
    if (!isTouching) Freed();
}

void SmithJoe3::OnStoneExit(Collider2D& other) {
    if (over || other.name() != "snake") return;
    isTouching = false;
    // Started once and left running: a snake put back only mutes the loop, and one taken off again
    // waits for the next ten-second pass. isTouching is cleared first, so the opening pass hisses.
    if (!hissPlay) hissPlay = StartCoroutine(HissPlay());
    if (level::Shown(sarm2)) Freed();
}

void SmithJoe3::Freed() {
    smithjoe::Swap(face1, face2);
    Win(nullptr, 1.5f);
    over = true;
}

Routine SmithJoe3::HissPlay() {
    for (;;) {
        if (!isTouching) ExtensionMethods::Play(snakeAudio, false);
        co_await WaitForSeconds{10.0f};
    }
}

}  // namespace game
