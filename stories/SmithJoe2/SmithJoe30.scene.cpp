// A prison yard at night. Two guards walk the yard side by side, each with a torch cone ahead of
// him; the agents wait in the shadow at the bottom. The switch on the right opens the door at the
// top right; the lamp by the door shines while both guards look away from it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"
#include "stories/SmithJoe2/SmithJoe30.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe30() {
    LevelScreen s = BeginLevel("smithjoe30_prison_yard");
    Transform* root = s.level->transform();
    GameObject* door = Picture(root, "Door", {380, 700}, {220, 300}, false);
    Zone(root, "doorTrig", {380, 700}, {160, 200});
    GameObject* rock1 = Hitbox(Picture(root, "rock1", {330, 580}, {120, 90}, false));
    GameObject* rock2 = Hitbox(Picture(root, "rock2", {440, 590}, {110, 80}, false));
    GameObject* lamp = Picture(root, "AllClear", {230, 820}, {60, 60}, false);

    // A guard and, apart from him, his torch cone: the cone follows him and turns with him.
    auto guard = [&](const std::string& name, float y) {
        GameObject* body = Picture(root, name, {-250, y}, {120, 200}, false);
        Group(root, name + "Target", {150, y});
        GameObject* cone = Group(root, "radar" + name.substr(5), {-250, y});
        Hitbox(Picture(cone->transform(), "radar" + name.substr(5) + "View", {200, 0}, {300, 160}, false));
        return std::pair{body->rectTransform(), cone->transform()};
    };
    auto [guard1, radar1] = guard("Guard1", 250);
    auto [guard2, radar2] = guard("Guard2", -150);

    GameObject* handle = Target(root, "handle", {380, -600}, {80, 120});
    Group(root, "HandleDown", {380, -660});
    Group(root, "BelowDoor", {230, -420});
    auto agent = [&](const char* name, Vector2 at) {
        GameObject* body = Picture(root, name, at, {100, 180});
        body->GetComponent<Image>()->SetColor({1, 1, 1, 0.6f});
        Draggable(body);
        return Emitter(body);
    };

    auto* level = s.level->AddComponent<game::SmithJoe30>();
    level->agent = agent("Agent", {-350, -600});
    level->agent2 = agent("Agent2", {-150, -600});
    level->guard1 = guard1;
    level->guard2 = guard2;
    level->guard1Target = root->Find("Guard1Target")->asRect();
    level->guard2Target = root->Find("Guard2Target")->asRect();
    level->radar1 = radar1;
    level->radar2 = radar2;
    level->handle = handle->rectTransform();
    level->handleTarget = root->Find("HandleDown")->asRect();
    level->door = door->GetComponent<Image>();
    level->door2 = Sprite::Named("DoorOpen", 220, 300);
    level->rock1 = rock1->rectTransform();
    level->rock2 = rock2->rectTransform();
    level->salterAudio = Sound("smithjoe30_switch", 0.4f);
    level->doorAudio = Sound("smithjoe30_door", 0.8f);
    level->windowAudio = Sound("smithjoe30_through", 0.5f);
    auto* light = s.level->AddComponent<game::smithjoe::ShownWhile>();
    light->mark = lamp;
    lamp->SetActive(false);
    light->condition = [level] { return level->radar1->localScale().x < 0.0f; };
}

}  // namespace

void RegisterSmithJoe30(SceneRegistry& registry) {
    registry.Register("SmithJoe210", BuildSmithJoe30);
    // The switch along the bottom, out of sight; then up to the door, one agent at a time, each
    // as the lamp shows the guards walking away from it.
    content::RegisterSolution("SmithJoe210",
                              "drag Agent handle\ndrag Agent2 BelowDoor\nwaitfor AllClear\ndrag Agent doorTrig 0.4\n"
                              "waitfor AllClear\ndrag Agent2 doorTrig 0.4\n");
}

}  // namespace stories
