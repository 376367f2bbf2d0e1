// Night on the quay: a lantern at the top left throws its beam across the screen; two sailors in
// hats stand about, and the beacon's glass sits dark at the bottom right.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "stories/CaptainMary/CaptainMary12.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A beam: it runs from its left end along its own right direction; its width is its length.
GameObject* Beam(Transform* parent, const std::string& name, Vector2 at, float angle) {
    GameObject* beam = Picture(parent, name, at, {1500, 40}, false);
    beam->rectTransform()->SetPivot({0.0f, 0.5f});
    beam->rectTransform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
    return beam;
}

// A sailor whose bald head shines a beam on once his hat is off: his first child is where it
// starts, his collider waits for the hat.
GameObject* Sailor(LevelScreen& s, game::CaptainMary12* level, int index, Vector2 at) {
    const std::string n = std::to_string(index);
    GameObject* man = Picture(s.root, "Man" + n, at, {160, 260});
    Group(man->transform(), "BeamStart" + n, {0, 60}, {20, 20});
    GameObject* hat = Picture(man->transform(), "Hat" + n, {0, 110}, {130, 70});
    Picture(hat->transform(), "HatBrim" + n, {0, -25}, {160, 20});
    level->hats.push_back(Swipes(hat, 45.0f, 135.0f, 80.0f));
    level->guys.push_back(Draggable(man));
    Emitter(man);
    man->GetComponent<Collider2D>()->SetEnabled(false);
    return man;
}

void BuildCaptainMary12() {
    LevelScreen s = BeginLevel("mary12_quay");
    Picture(s.root, "Lantern", {-490, 650}, {100, 140}, false);
    GameObject* glass = Picture(s.root, "glass1", {450, -450}, {140, 300}, false);
    Emitter(glass);
    GameObject* lit = Picture(glass->transform(), "GlassLit", {0, 0}, {140, 300}, false);
    lit->SetActive(false);

    auto* level = s.level->AddComponent<game::CaptainMary12>();
    level->hatAudio = Sound("mary12_hat", 0.4f);
    level->lightAudio = Sound("mary12_light", 0.8f);
    level->refl1 = Beam(s.root, "Beam1", {-440, 650}, 0.0f)->rectTransform();
    GameObject* down = Beam(s.root, "Beam2", {0, 0}, -90.0f);
    down->SetActive(false);
    GameObject* across = Beam(s.root, "Beam3", {0, 0}, 0.0f);
    across->SetActive(false);
    level->refl2 = down->rectTransform();
    level->refl3 = across->rectTransform();
    Sailor(s, level, 1, {-250, 100});
    Sailor(s, level, 2, {250, -150});
    level->glass2 = lit;
}

}  // namespace

void RegisterCaptainMary12(SceneRegistry& registry) {
    registry.Register("CaptainMary12", BuildCaptainMary12);
    // Both hats off, the first sailor into the lantern's beam, the second under him, level with
    // the glass.
    content::RegisterSolution("CaptainMary12",
                              "swipe Hat1 up\n"
                              "swipe Hat2 up\n"
                              "drag Man1 540,1610\n"
                              "drag Man2 540,460\n");
}

}  // namespace stories
