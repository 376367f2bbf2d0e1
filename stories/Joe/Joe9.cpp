/*
 * Update drives the level: it spawns a walker at random intervals, moves the walkers of each lane
 * towards the lane's end, and tests them against the car's hit line. Swipe listeners change
 * curCarPos, and Update judges hits by that lane index, not by the car's drawn position. Once over
 * is true, spawning, walking and swiping all stop.
 */
#include "stories/Joe/Joe9.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/core/RectTransform.h"
#include "game/core/Level.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/SwipeableItem.h"

namespace game {

void Joe9::Start() {
    for (auto& lane : zombies) lane.clear();
    for (auto& lane : humans) lane.clear();
    nextSpawnRate = Random::Range(spawnRateMin, spawnRateMax);
    Tweens::ScaleY(car.get(), 0.95f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    if (swiper->swipeOptions.size() >= 2) {
        swiper->swipeOptions[0].onSwiped.AddListener(this, &Joe9::OnSwipeUp);
        swiper->swipeOptions[1].onSwiped.AddListener(this, &Joe9::OnSwipeDown);
    }
}

void Joe9::OnSwipeUp() {
    // Lane indexes run from 0 to 2; stopping at the edge keeps curCarPos valid for carPoses, and
    // no swerve sound plays.
    if (over || curCarPos == 2) return;
    MoveCar(1);
}

void Joe9::OnSwipeDown() {
    if (over || curCarPos == 0) return;
    MoveCar(-1);
}

void Joe9::MoveCar(int step) {
    ExtensionMethods::Play(carSwipeAudio, false);
    curCarPos += step;
    car->SetAnchoredPosition(carPoses[curCarPos]->anchoredPosition());
}

void Joe9::Spawn() {
    int lane = Random::Range(0, 3);
    bool zombie = Random::value() >= 0.5f;
    GameObject* walker = Instantiate(zombie ? zombiePrefab : humanPrefab, transform());
    // The new walker joins the same parent as a later sibling, so the car is moved to the end
    // again to be drawn on top.
    car->SetAsLastSibling();
    RectTransform* rt = walker->rectTransform();
    rt->SetAnchoredPosition(zombiePos[lane]->anchoredPosition());
    (zombie ? zombies : humans)[lane].emplace_back(rt);
}

void Joe9::Update() {
    if (over) return;
    timer += Time::deltaTime();
    if (timer >= nextSpawnRate) {
        timer = 0.0f;
        nextSpawnRate = Random::Range(spawnRateMin, spawnRateMax);
        Spawn();
    }
    for (int i = 0; i < 3; ++i) {
        Vector2 from = zombiePos[i]->anchoredPosition(), to = zombieTargetPos[i]->anchoredPosition();
        // Distance for this frame, independent of the lane's length: at speed 250 and a 0.02 s
        // frame it is 5 units.
        Vector2 step = (to - from).normalized() * (zombieSpeed * Time::deltaTime());
        float endY = to.y;
        // Once the outcome is decided in this frame, the walkers after it neither win nor lose.
        auto& lanesZombies = zombies[i];
        // Going from the back lets an entry be erased without skipping the next one.
        for (int k = static_cast<int>(lanesZombies.size()) - 1; k >= 0 && !over; --k) {
            Ref<RectTransform> z = lanesZombies[k];
            if (!z) {
                lanesZombies.erase(lanesZombies.begin() + k);
                continue;
            }
            z->SetAnchoredPosition(z->anchoredPosition() + step);
            float y = z->anchoredPosition().y;
            // Hits are tested before the lane's end, so on the car's lane a walker past both lines
            // counts as hit.
            if (i == curCarPos && y < carY) {
                ExtensionMethods::Play(zombieHitAudio, false);
                ++count;
                lanesZombies.erase(lanesZombies.begin() + k);
                Object::Destroy(z->gameObject());
                if (count == 10) {
                    over = true;
                    level::Win(transform(), 1.0f);
                }
            } else if (y < endY) {
                lanesZombies.erase(lanesZombies.begin() + k);
                Object::Destroy(z->gameObject());
            }
        }
        auto& lanesHumans = humans[i];
        // Zombies of a lane go first: if the tenth hit falls in the same frame as a human's in
        // this lane, the win stands and this loop is skipped.
        for (int k = static_cast<int>(lanesHumans.size()) - 1; k >= 0 && !over; --k) {
            Ref<RectTransform> h = lanesHumans[k];
            if (!h) {
                lanesHumans.erase(lanesHumans.begin() + k);
                continue;
            }
            h->SetAnchoredPosition(h->anchoredPosition() + step);
            float y = h->anchoredPosition().y;
            if (i == curCarPos && y < carY) {
                over = true;
                level::Restart(*this, resetted);
            } else if (y < endY) {
                lanesHumans.erase(lanesHumans.begin() + k);
                Object::Destroy(h->gameObject());
            }
        }
    }
}

}  // namespace game
