// The villain's hideout in one picture: five spy gadgets lie about among the clutter, each to be
// spotted and tapped.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Agent/Agent5.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

struct Hidden {
    const char* name;
    Vector2 at;
    Vector2 size;
};

// Each name serves three times: for the button's object, with "Circle" added for its ring, and in
// the solution's taps, so a renamed item must be renamed there too.
constexpr Hidden kItems[] = {
    {"Camera", {-330, 620}, {120, 90}},  {"Bug", {280, 420}, {80, 80}},      {"Key", {-80, -60}, {110, 60}},
    {"Lipstick", {380, -420}, {60, 120}}, {"Badge", {-300, -700}, {110, 110}},
};

void BuildAgent5() {
    LevelScreen s = BeginLevel("agent5_hideout");
    auto* level = s.level->AddComponent<game::Agent5>();
    Picture(s.root, "Clutter", {0, 0}, {1000, 1700}, false);
    for (const Hidden& item : kItems) {
        GameObject* go = Picture(s.root, item.name, item.at, item.size);
        // Button and ring are pushed in the same pass and so share an index, which Agent5::Found()
        // relies on to show the right ring.
        level->btns.push_back(go->AddComponent<game::ButtonExtended>());
        // At 1.6 times the item's size the ring reaches past it on all sides: the Camera's 120 x
        // 90 gives 192 x 144.
        GameObject* ring = Picture(s.root, std::string(item.name) + "Circle", item.at, item.size * 1.6f, false);
        ring->SetActive(false);
        level->circles.push_back(ring);
    }
    level->findAudio = Sound("agent5_found", 0.4f);
}

}  // namespace

void RegisterAgent5(SceneRegistry& registry) {
    registry.Register("Agent5", BuildAgent5);
    content::RegisterSolution("Agent5", "tap Camera\ntap Bug\ntap Key\ntap Lipstick\ntap Badge\n");
}

}  // namespace stories
