// A face without an ear, a nose and an eye; the three lie below it, to be put in place.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level8.h"
#include "puzzles/Level8_Burun.h"
#include "puzzles/Level8_Goz.h"
#include "puzzles/Level8_Kulak.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// An organ: a dragged frame (a clear hit area) whose picture, its first child, snaps into the
// slot it is over.
template <class Organ>
game::DraggableItem* Organ8(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject* organ = Picture(parent, name, at, size);
    organ->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    Picture(organ->transform(), name + "Picture", {0, 0}, size, false);
    auto* drag = Draggable(organ);
    Emitter(organ);
    organ->AddComponent<Organ>();
    return drag;
}

void BuildLevel8() {
    LevelScreen s = BeginLevel("level8_face");
    auto* level = s.level->AddComponent<game::Level8>();
    Picture(s.root, "Face", {0, 350}, {700, 900}, false);
    Zone(s.root, "EarSlot", {-370, 380}, {90, 160})->SetTag("Level8_KulakPos");
    Zone(s.root, "NoseSlot", {0, 330}, {110, 150})->SetTag("Level8_BurunPos");
    Zone(s.root, "EyeSlot", {150, 520}, {120, 80})->SetTag("Level8_GozPos");
    level->kulak = Organ8<game::Level8_Kulak>(s.root, "Ear", {-330, -550}, {90, 160});
    level->burun = Organ8<game::Level8_Burun>(s.root, "Nose", {0, -550}, {110, 150});
    level->goz = Organ8<game::Level8_Goz>(s.root, "Eye", {330, -550}, {120, 80});
    level->snapSound = Sound("level8_snap", 0.3f);
    level->correctPrefab = puzzles::scene::EffectPrefab("FaceDone", 2.0f);
}

}  // namespace

void RegisterLevel8(SceneRegistry& registry) {
    registry.Register("Level8", BuildLevel8);
    content::RegisterSolution("Level8", "drag Ear EarSlot\ndrag Nose NoseSlot\ndrag Eye EyeSlot\n");
}

}  // namespace stories
