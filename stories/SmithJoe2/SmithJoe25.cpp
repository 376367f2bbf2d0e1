/*
 * Runs a three-lane road: Update spawns walkers, moves them and the bats and decides the outcome,
 * while swipes change the car's lane and a coroutine fires an arrow down it. They share curCarPos,
 * and over, once set, stops the movement in Update, the swerving and further shots. Enough walkers
 * past the end of their lanes win; a walker striking the car or a bat reaching its row loses.
 */
#include "stories/SmithJoe2/SmithJoe25.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe25::Start() {
    arrowRT = arrow->transform()->asRect();
    arrow->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (other.name().find("bat") == std::string::npos) return;
        ExtensionMethods::Play(killAudio, false);
        other.gameObject()->SetActive(false);
    });
    for (auto& lane : humans) lane.clear();
    nextSpawnRate = Random::Range(spawnRateMin, spawnRateMax);
    Tweens::ScaleY(car.get(), 0.95f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    if (swiper->swipeOptions.size() >= 2) {
        swiper->swipeOptions[0].onSwiped.AddListener([this] { MoveCar(1); });
        swiper->swipeOptions[1].onSwiped.AddListener([this] { MoveCar(-1); });
    }
    StartCoroutine(ShootArrow());
}

void SmithJoe25::MoveCar(int step) {
    // Lanes run from 0 to 2: from lane 1 a step of 1 gives 2, and one more would give 3 and is
    // refused.
    if (over || curCarPos + step < 0 || curCarPos + step > 2) return;
    ExtensionMethods::Play(carSwipeAudio, false);
    curCarPos += step;
    car->SetAnchoredPosition(carPoses[curCarPos]->anchoredPosition());
}

Vector2 SmithJoe25::Direction(int lane, bool up) const {
    // In the scene a lane runs from y 1000 to -900, so this gives (0, -1), or (0, 1) for the bats;
    // a lane whose ends coincide gives no movement.
    Vector2 d = zombieTargetPos[lane]->anchoredPosition() - zombiePos[lane]->anchoredPosition();
    if (up) d = d * -1.0f;
    return d.magnitude() < 0.00001f ? Vector2{} : d.normalized();
}

void SmithJoe25::Update() {
    if (over) return;
    const float dt = Time::deltaTime();
    timer += dt;
    if (timer >= nextSpawnRate) {
        timer = 0.0f;
        nextSpawnRate = Random::Range(spawnRateMin, spawnRateMax);
        const int lane = Random::Range(0, 3);
        GameObject* walker = engine::Instantiate(humanPrefab, transform());
        RectTransform* rt = walker->rectTransform();
        rt->SetAnchoredPosition(zombiePos[lane]->anchoredPosition());
        humans[lane].push_back(rt);
        // Drawn over the walkers.
        car->SetAsLastSibling();
        for (const Ref<RectTransform>& bat : bats)
            if (bat) bat->SetAsLastSibling();
        arrowRT->SetAsLastSibling();
    }
    for (int lane = 0; lane < 3; ++lane) {
        auto& list = humans[lane];
        const Vector2 d = Direction(lane, false);
        // Backwards, so that erasing a walker does not shift those still to be visited.
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
            RectTransform* walker = list[i].get();
            if (!walker) continue;
            walker->SetAnchoredPosition(walker->anchoredPosition() + d * (zombieSpeed * dt));
            const float y = walker->anchoredPosition().y;
            // With carY at -170 the car is hit between -270 and -170, a band that a walker at
            // speed 250 crosses in 0.4 s. Swerving into the lane while one is inside it crashes
            // too.
            if (lane == curCarPos && y > carY - 100.0f && y < carY) {
                over = true;
                ExtensionMethods::Play(crashAudio, false);
                Res(0.0f);
                return;
            }
            if (y < zombieTargetPos[lane]->anchoredPosition().y) {
                ++count;
                list.erase(list.begin() + i);
                Object::Destroy(walker->gameObject());
                if (count >= countMax) {
                    over = true;
                    Win(nullptr, 1.5f);
                    return;
                }
            }
        }
    }
    for (int lane = 0; lane < 3 && lane < static_cast<int>(bats.size()); ++lane) {
        RectTransform* bat = bats[lane].get();
        // A bat hidden by the arrow stays in the list and is passed over here, so it can no longer
        // reach the car.
        if (!level::Shown(bats[lane])) continue;
        bat->SetAnchoredPosition(bat->anchoredPosition() + Direction(lane, true) * (batSpeed * dt));
        if (bat->anchoredPosition().y >= carY) {
            over = true;
            Tweens::AnchorPos(bat, car->anchoredPosition(), 0.5f);
            Res(1.0f);
            return;
        }
    }
}

Routine SmithJoe25::ShootArrow() {
    while (true) {
        co_await WaitForSeconds{2.0f};
        if (over) co_return;
        ExtensionMethods::Play(shootAudio, false);
        arrowRT->gameObject()->SetActive(true);
        arrowRT->SetPosition(arrowParent->position());
        // The target is taken from the car's lane at the shot, so a later swerve does not bend the
        // flight. Half a second is well inside the two-second wait, so one flight ends before the
        // next begins.
        Tweens::AnchorPos(arrowRT.get(), zombieTargetPos[curCarPos]->anchoredPosition(), 0.5f)
            .SetEase(Ease::Linear)
            .OnComplete([this] { arrowRT->gameObject()->SetActive(false); });
    }
}

}  // namespace game
