// The yard at night, the last run to the hole in the outer wall at the right. The group waits
// at the left of the yard; a searchlight sweeps across their way, and from the sixth second a
// guard walks the top of the wall, from where he sees the yard once past its middle. One button
// at the bottom sets the group walking or stops it; the lamps beside it are the lookout's call.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison20.h"
#include "stories/Prison/PrisonLamps.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison20() {
    LevelScreen s = BeginLevel("prison20_yard");
    auto* level = s.level->AddComponent<game::Prison20>();
    Picture(s.root, "Wall", {0, 420}, {kWidth, 260}, false);
    Picture(s.root, "WallHole", {440, -560}, {200, 260}, false);
    GameObject* guard = Picture(s.root, "WallGuard", {-600, 600}, {120, 220}, false);
    guard->transform()->SetLocalScale({-0.5f, 0.5f, 0.5f});
    GameObject* sign = Picture(guard->transform(), "GuardShouts", {0, 300}, {300, 160}, false);
    sign->transform()->SetLocalScale({0, 0, 0});
    GameObject* far = Group(s.root, "WallEnd", {0, 600}, {20, 20});

    GameObject* group = Group(s.root, "Escapees", {-450, -600}, {300, 300});
    GameObject* walking = Picture(group->transform(), "walking", {}, {160, 260}, false);
    Hitbox(walking);
    walking->SetActive(false);
    Tweens::AnchorPosY(walking->rectTransform(), 8.0f, 0.25f).SetRelative().SetLoops(-1, LoopType::Yoyo).SetId("walk");
    GameObject* standing = Picture(group->transform(), "Standing", {}, {160, 260}, false);
    GameObject* won = Group(group->transform(), "Through", {}, {300, 300});
    won->SetActive(false);
    for (int i = 0; i < 3; ++i) {
        level->moves.emplace_back(
            Picture(won->transform(), "Runner" + std::to_string(i), {-60.0f + 60.0f * i, 0}, {80, 240}, false)
                ->transform());
        level->movesTargets.emplace_back(
            Group(s.root, "Outside" + std::to_string(i), {470.0f + 40.0f * i, -560}, {20, 20})->transform());
    }

    GameObject* light = Picture(s.root, "Searchlight", {-50, -600}, {120, 360}, false);
    Tweens::AnchorPosX(light->rectTransform(), 450.0f, 2.5f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .SetId("light");
    GameObject* button = Picture(s.root, "WalkButton", {0, -860}, {220, 120});

    auto* steps = s.level->AddComponent<AudioSource>();
    steps->clip = Sound("prison20_steps", 0.8f);
    steps->loop = true;
    steps->playOnAwake = false;
    level->moveAS = steps;
    level->appearAudio = Sound("prison20_whoosh", 0.4f);
    level->light = Emitter(light);
    level->btn = button->AddComponent<game::ButtonExtended>();
    level->guys = group->rectTransform();
    level->walking = walking;
    level->stopped = standing;
    level->won = won;
    level->guard = guard->rectTransform();
    level->guardDisc = sign->rectTransform();
    level->guardTarget = far->rectTransform();
    level->guardSpeed = 3.0f;

    // Go: the light moves off ahead of the group and the guard is far from the wall's middle.
    // Stop: walking, the group is about to meet the light sweeping back.
    Ref<game::Prison20> l = level;
    Ref<RectTransform> beam = light->rectTransform();
    auto sweep = [beam, last = std::make_shared<float>(-50.0f), dir = std::make_shared<float>(1.0f)]() {
        const float x = beam->anchoredPosition().x;
        if (x != *last) *dir = x > *last ? 1.0f : -1.0f;
        *last = x;
        return *dir;
    };
    auto gap = [l, beam] { return beam->anchoredPosition().x - l->guys->anchoredPosition().x; };
    prison::Lamp(s.level, s.root, "CallGo", {-200, -860}, {60, 60}, [l, sweep, gap] {
        const float dir = sweep();
        return l && !l->over && !l->walking->activeSelf() && dir > 0.0f && gap() >= 160.0f &&
               l->guard->anchoredPosition().x < l->guardMaxX - 100.0f;
    });
    prison::Lamp(s.level, s.root, "CallStop", {200, -860}, {60, 60}, [l, sweep, gap] {
        const float dir = sweep();
        return l && !l->over && l->walking->activeSelf() && dir < 0.0f && gap() < 200.0f;
    });
}

}  // namespace

void RegisterPrison20(SceneRegistry& registry) {
    registry.Register("Prison20", BuildPrison20);
    // Walk behind the light, stand still while it sweeps back over the group, walk on behind it.
    content::RegisterSolution("Prison20",
                              "waitfor CallGo\n"
                              "tap WalkButton\n"
                              "waitfor CallStop\n"
                              "tap WalkButton\n"
                              "waitfor CallGo\n"
                              "tap WalkButton\n");
}

}  // namespace stories
