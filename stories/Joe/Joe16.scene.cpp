// The cabbage patch: aliens and cats take turns peeking out of their holes. Whack every alien,
// and break open the crate where one more hides; never a cat.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/kit/ButtonTrigger.h"
#include "stories/Joe/Joe16.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildJoe16() {
    LevelScreen s = BeginLevel("joe16_cabbage_patch");
    // Colliders are hit through the main camera, so the canvas sits in its view, in the plane
    // z = 0.
    auto* canvas = s.canvas->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(GameObject::Find("Main Camera")->GetComponent<Camera>());
    canvas->SetPlaneDistance(10.0f);

    auto* level = s.level->AddComponent<game::Joe16>();
    struct Hole {
        const char* name;
        Vector2 at;
        bool alien;
    };
    // A ducked figure is all behind its mound, which takes the taps aimed at it; only a figure
    // that has popped up can be hit.
    const Hole holes[] = {{"Alien1", {-300, 250}, true}, {"Cat1", {0, 250}, false}, {"Alien2", {300, 250}, true},
                          {"Cat2", {-300, -250}, false}, {"Alien3", {0, -250}, true}, {"Cat3", {300, -250}, false}};
    for (const Hole& h : holes) {
        game::ButtonTrigger* who = Whackable(s.root, h.name, h.at, h.alien ? Vector2(160, 200) : Vector2(160, 160));
        (h.alien ? level->aliens : level->cats).push_back(who);
        Hitbox(Picture(s.root, std::string(h.name) + "Rim", h.at, {250, 230}, false));
    }
    level->alien2 = Whackable(s.root, "BoxAlien", {0, -650}, {160, 200});
    level->box = Whackable(s.root, "Box", {0, -650}, {260, 260});
    level->weapon = Picture(s.root, "Hammer", {0, 760}, {200, 200}, false)->transform();
    level->alienHitSound = Sound("joe16_alien_bonk", 0.4f);
    level->boxBounceAudio = Sound("joe16_box_bounce", 0.3f);
    level->boxHitAudio = Sound("joe16_box_break", 0.6f);
}

}  // namespace

void RegisterJoe16(SceneRegistry& registry) {
    registry.Register("Joe16", BuildJoe16);
    // Whack at every alien until it is caught up; the crate gives way under the taps on the
    // alien behind it.
    content::RegisterSolution("Joe16", "while Joe16\ntap Alien1\ntap Alien2\ntap Alien3\ntap BoxAlien\nend\n");
}

}  // namespace stories
