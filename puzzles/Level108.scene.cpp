// A dry sandwich under a nearly empty mayonnaise bottle standing on its cap.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level108.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel108() {
    LevelScreen s = BeginLevel("level108_kitchen");
    GameObject* bottle = Picture(s.root, "Bottle", {0, 350}, {260, 600}, false);
    Picture(s.root, "Sandwich", {0, -500}, {600, 300}, false);
    // Shares the position and size of the plain sandwich, so raising its opacity makes the sauce
    // appear in place.
    GameObject* sauce = Picture(s.root, "SandwichWithSauce", {0, -500}, {600, 300}, false);
    // Transparent but active; Level108 fades the colour up to full opacity.
    sauce->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    GameObject* fx = Picture(s.root, "SauceSplash", {0, -300}, {300, 300}, false);
    // Hidden until a shake counts, which is why the solution can wait for it by name.
    fx->SetActive(false);
    // Placed on the level object because Level108 finds the turning sound with its own
    // GetComponent.
    s.level->AddComponent<AudioSource>()->clip = Sound("level108_turn", 0.5f);
    auto* level = s.level->AddComponent<game::Level108>();
    level->bottle = bottle->transform();
    level->mayonezzed = sauce->GetComponent<Image>();
    level->fx = fx;
}

}  // namespace

void RegisterLevel108(SceneRegistry& registry) {
    registry.Register("Level108", BuildLevel108);
    // The turn has to come before the shake, since the level ignores shakes while the bottle is
    // upright.
    content::RegisterSolution("Level108", "orientation PortraitUpsideDown\nshake\nwaitfor SauceSplash\n");
}

}  // namespace stories
