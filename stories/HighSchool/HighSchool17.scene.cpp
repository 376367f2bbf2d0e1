// The school yard: Regina at the top left, Megan in the middle with her books, and Jack at the
// bottom left. Wherever Jack waves from, Regina runs straight to him.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/HighSchool/HighSchool17.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool17() {
    LevelScreen s = BeginLevel("highschool17_yard");
    auto* level = s.level->AddComponent<game::HighSchool17>();
    // Behind Megan as Regina sees her: running to Jack there, Regina runs into Megan first.
    GameObject* spot = Zone(s.root, "WaveSpot", {300, -280}, {320, 320});
    GameObject* megan = Picture(s.root, "Megan", {0, 100}, {240, 420}, false);
    GameObject* together = Picture(s.root, "ReginaAndMegan", {0, 100}, {420, 460}, false);
    together->SetActive(false);

    GameObject* regina = Hitbox(Picture(s.root, "Regina", {-330, 520}, {220, 400}, false));
    level->reginaFaces = Looks(regina->transform(), {"ReginaFace", "ReginaFaceHappy"}, {0, 130}, {150, 150});
    level->reginaHairs = Looks(regina->transform(), {"ReginaHair", "ReginaHairFlying"}, {0, 170}, {200, 160});

    GameObject* jack = Picture(s.root, "Jack", {-380, -560}, {220, 380});
    Draggable(jack);
    GameObject* waving = Picture(s.root, "JackWaving", {-380, -560}, {220, 380}, false);
    Emitter(waving);
    waving->SetActive(false);

    level->jacks = {jack, waving};
    level->col = spot->GetComponent<Collider2D>();
    level->regina = regina->transform();
    level->megan = megan->transform();
    level->reginaMegan = together;

    level->laugh = Sound("highschool17_laugh", 1.0f);
    level->jackHey = Sound("highschool17_jack_hey", 0.6f);
    level->reginaOh = Sound("highschool17_regina_oh", 0.8f);
}

}  // namespace

void RegisterHighSchool17(SceneRegistry& registry) {
    registry.Register("HighSchool17", BuildHighSchool17);
    content::RegisterSolution("HighSchool17", "drag Jack WaveSpot\n");
}

}  // namespace stories
