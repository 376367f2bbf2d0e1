// Deep space: two small planets and the earth in a rising chain across the middle of the
// screen, asteroids circling the planets, and Betty's flying saucer adrift at the bottom left.
// A finger brings the saucer to the first planet; each planet's pull does the rest.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty20.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty20() {
    LevelScreen s = BeginLevel("betty20_space");
    auto* level = s.level->AddComponent<game::Betty20>();
    Picture(s.root, "Moon", {330, 700}, {200, 200}, false);
    const struct {
        const char* name;
        Vector2 at;
        float size;
    } bodies[] = {{"planet1", {-250, -220}, 180}, {"planet2", {60, -140}, 180}, {"earth", {280, 90}, 200}};
    for (const auto& b : bodies) {
        game::Betty20::Planet planet;
        planet.rt = Target(s.root, b.name, b.at, {b.size, b.size})->rectTransform();
        planet.radius = 200.0f;
        planet.speed = 1.6f;
        level->planets.push_back(planet);
    }
    const struct {
        int planet;
        float angle;
    } rocks[] = {{0, -0.27f}, {1, -0.27f}, {1, 2.87f}};
    for (int i = 0; i < 3; ++i) {
        game::Betty20::Asteroid rock;
        rock.planet = rocks[i].planet;
        rock.angle = rocks[i].angle;
        rock.rt = Target(s.root, "asteroid" + std::to_string(i + 1), {0, 0}, {70, 70})->rectTransform();
        level->asteroids.push_back(rock);
    }
    GameObject* exp = Picture(s.root, "Explosion", {0, 0}, {220, 220}, false);
    exp->SetActive(false);
    GameObject* saucer = Picture(s.root, "Saucer", {-420, -520}, {120, 60});
    Picture(saucer->transform(), "BettyInSaucer", {0, 30}, {50, 50}, false);
    Draggable(saucer);
    game::Betty20::Asteroid ufo;
    ufo.rt = saucer->rectTransform();
    level->asteroids.push_back(ufo);

    level->disappearAudio = Sound("betty20_disappear", 1.5f);
    level->explodeAudio = Sound("betty20_explode", 1.0f);
    level->ufoTE = Emitter(saucer);
    level->exp = exp->rectTransform();
}

}  // namespace

void RegisterBetty20(SceneRegistry& registry) {
    registry.Register("Betty20", BuildBetty20);
    content::RegisterSolution("Betty20", "drag Saucer planet1\n");
}

}  // namespace stories
