// The school corridor after the bell: Megan at the top left, Regina at the bottom right, and
// the principal in the middle, coming after whichever of them is nearer.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/HighSchool/HighSchool19.h"
#include "stories/HighSchool/HighSchoolStage.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool19() {
    LevelScreen s = BeginLevel("highschool19_corridor");
    auto* level = s.level->AddComponent<game::HighSchool19>();
    // Places to run to: the far corners and the top of the corridor.
    Group(s.root, "CornerBottomLeft", {-400, -700});
    Group(s.root, "CorridorTop", {0, 700});

    GameObject* principal = Picture(s.root, "Principal", {0, 0}, {160, 240}, false);
    GameObject* tired = Picture(s.root, "PrincipalTired", {0, 0}, {200, 240}, false);
    tired->SetActive(false);
    struct Girl {
        const char* name;
        Vector2 at;
        Ref<Transform>* field;
    };
    const Girl girls[] = {{"Megan", {-400, 700}, &level->megan}, {"Regina", {400, -700}, &level->regina}};
    for (const Girl& g : girls) {
        GameObject* girl = Hitbox(Picture(s.root, g.name, g.at, {140, 220}));
        Draggable(girl);
        *g.field = girl->transform();
        // She looks scared once he comes near.
        auto* scared = s.level->AddComponent<game::highschool::NearCue>();
        scared->a = girl->transform();
        scared->b = principal->transform();
        scared->radius = 400.0f;
        scared->cue = Picture(girl->transform(), std::string(g.name) + "Scared", {0, 150}, {90, 90}, false);
        scared->cue->SetActive(false);
    }
    level->principal = Emitter(principal);
    level->principalTired = tired;
    level->principalSound = Sound("highschool19_principal", 1.0f);
    level->cough = Sound("highschool19_cough", 1.0f);
}

}  // namespace

void RegisterHighSchool19(SceneRegistry& registry) {
    registry.Register("HighSchool19", BuildHighSchool19);
    // He goes for Regina first (a tie goes to her); each time he comes near she runs on.
    content::RegisterSolution("HighSchool19",
                              "waitfor ReginaScared\n"
                              "drag Regina CornerBottomLeft\n"
                              "waitfor ReginaScared\n"
                              "drag Regina CorridorTop\n"
                              "waitfor PrincipalTired\n");
}

}  // namespace stories
