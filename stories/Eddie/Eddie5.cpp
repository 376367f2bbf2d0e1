/*
 * Runs a three-lane chase from a per-frame loop and swipe callbacks. Update spawns people, moves
 * them along their lanes and decides the outcome by comparing their y with two thresholds. Swipe
 * moves the car at once and starts a delayed task that sends the police car after it. The flags
 * over and win, set in Update, block further swipes and cancel police moves still waiting.
 */
#include "stories/Eddie/Eddie5.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/SwipeableItem.h"

namespace game {

void Eddie5::Start() {
    for (auto& lane : humans) lane.clear();
    nextSpawnRate = Random::Range(spawnRateMin, spawnRateMax);
    for (RectTransform* rt : {car.get(), police.get()})
        Tweens::ScaleY(rt, 0.95f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    swiper->swipeOptions[0].onSwiped.AddListener([this] { Swipe(1); });
    swiper->swipeOptions[1].onSwiped.AddListener([this] { Swipe(-1); });
    ExtensionMethods::WaitAndDo(this, 2.0f, [this] {
        if (sirenAS) sirenAS->Stop();
    });
}

void Eddie5::Swipe(int step) {
    const int lane = curCarPos + step;
    // From lane 2 a step of 1 gives 3 and is dropped here, so neither the sound nor a police move
    // follows.
    if (over || win || lane < 0 || lane > 2) return;
    ExtensionMethods::Play(carSwipeAudio, false);
    curCarPos = lane;
    car->SetAnchoredPosition(carPoses[lane]->anchoredPosition());
    base::Forget(ChangePolicePos(lane), "Eddie5 police");
}

base::Task<> Eddie5::ChangePolicePos(int lane) {
    co_await base::Delay(1500, lifeToken());
    // The run may have ended during the 1.5 s, and the police car must then keep its lane.
    if (over || win) co_return;
    curPolicePos = lane;
    police->SetAnchoredPosition(policePoses[lane]->anchoredPosition());
}

void Eddie5::Spawn() {
    timer = 0.0f;
    nextSpawnRate = Random::Range(spawnRateMin, spawnRateMax);
    const int lane = Random::Range(0, 3);
    GameObject* human = Instantiate(humanPrefab, transform());
    // Both cars go last among the siblings again, so that a new person is drawn beneath them.
    car->SetAsLastSibling();
    police->SetAsLastSibling();
    human->rectTransform()->SetAnchoredPosition(zombiePos[lane]->anchoredPosition());
    humans[lane].push_back(human->rectTransform());
}

void Eddie5::Update() {
    if (over) return;
    const float dt = Time::deltaTime();
    timer += dt;
    if (!win && timer >= nextSpawnRate) Spawn();
    Vector2 step;
    for (int lane = 0; lane < 3; ++lane) {
        const Vector2 from = zombiePos[lane]->anchoredPosition();
        const Vector2 to = zombieTargetPos[lane]->anchoredPosition();
        const Vector2 d = to - from;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        const Vector2 dir = length > 0.00001f ? Vector2{d.x / length, d.y / length} : Vector2{};
        step = dir * (zombieSpeed * dt);
        auto& list = humans[lane];
        // Runs backwards so that erasing entry i leaves the indices still to visit unchanged.
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
            RectTransform* h = list[i].get();
            h->SetAnchoredPosition(h->anchoredPosition() + step);
            const float y = h->anchoredPosition().y;
            // The car is tested first: with both cars in one lane and equal thresholds, a person
            // crossing the line is a fail, not a win.
            if (!win && lane == curCarPos && y < carY) {
                over = true;
                Res();
            } else if (!win && !over && lane == curPolicePos && y < policeY) {
                // A fail earlier in this pass holds: the rest of the frame cannot also win.
                win = true;
                if (sirenAS) sirenAS->Stop();
                ExtensionMethods::Play(dogFight, false);
                level::Win(transform(), 1.0f);
            } else if (y < to.y) {
                list.erase(list.begin() + i);
                Destroy(h->gameObject());
            }
        }
    }
    // After the loop step holds lane 2's value. It fits the police car in whichever lane because
    // the scene's lanes all run straight down: at 250 units a second, a 0.02 s frame moves it 5
    // units.
    if (win) police->SetAnchoredPosition(police->anchoredPosition() + step);
}

void Eddie5::Res() {
    // The level's own fail, once; a skip in progress keeps the level from reloading.
    level::Restart(*this, resetted);
}

}  // namespace game
