// The laundry corridor seen from above: Andy digs at the left wall, the tunnel opening to his
// right towards the yard; one guard patrols the corridor above him, the other the one below.
// Two laundry boxes stand at the right: put in a guard's way, a box holds him up.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison8.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A guard and what he sees: the area ahead of him, which turns round with him.
GameObject* Prison8Guard(Transform* parent, const char* name, Vector2 at, float lookAhead) {
    GameObject* cop = Picture(parent, name, at, {160, 300}, false);
    Emitter(cop);
    auto* view = cop->GetComponent<BoxCollider2D>();
    view->SetSizeToRect(false);
    view->SetSize({160, 160});
    view->SetOffset({0, lookAhead});
    return cop;
}

void BuildPrison8() {
    LevelScreen s = BeginLevel("prison8_corridor");
    Picture(s.root, "Wall", {330, -150}, {120, 600}, false);
    GameObject* tunnel = Picture(s.root, "Tunnel", {-200, -150}, {0, 120}, false);
    tunnel->rectTransform()->SetPivot({0.0f, 0.5f});
    Picture(s.root, "Digger", {-300, -150}, {200, 300}, false);
    Zone(s.root, "andy", {-300, -150}, {200, 300});
    GameObject* cop1 = Prison8Guard(s.root, "Cop1", {-300, 200}, 180.0f);
    GameObject* cop1End = Group(s.root, "Cop1Target", {-300, 800});
    GameObject* cop2 = Prison8Guard(s.root, "Cop2", {-300, -520}, -180.0f);
    GameObject* cop2End = Group(s.root, "Cop2Target", {-300, -900});
    for (Vector2 at : {Vector2{250, 450}, Vector2{250, -450}}) Draggable(Hitbox(Picture(s.root, "box", at, {150, 150})));
    GameObject* dig = Picture(s.root, "DigButton", {200, -780}, {280, 200});

    auto* sound = s.level->AddComponent<AudioSource>();
    sound->clip = Sound("prison8_dig", 1.0f);
    sound->loop = true;
    sound->playOnAwake = false;
    auto* level = s.level->AddComponent<game::Prison8>();
    level->AS = sound;
    level->btn = dig->AddComponent<game::ButtonExtended>();
    level->tunnel = tunnel->rectTransform();
    level->cop1 = cop1->rectTransform();
    level->cop2 = cop2->rectTransform();
    level->cop1Target = cop1End->rectTransform();
    level->cop2Target = cop2End->rectTransform();
}

}  // namespace

void RegisterPrison8(SceneRegistry& registry) {
    registry.Register("Prison8", BuildPrison8);
    // A box into each corridor between its guard and Andy (the upper guard comes back after
    // 2 s, the lower one after 4 s), then the button held until the tunnel is through.
    content::RegisterSolution("Prison8",
                              "drag 790,1410 240,1090\n"
                              "drag 790,510 240,540\n"
                              "hold DigButton 10.5\n");
}

}  // namespace stories
