// Two rocks in a bay, Joe on the left one and Smith on the right, their hands held out over the
// water; a shark swims between them and Eddie rows away laughing. A fish floats by. The shark goes
// for whoever holds the fish, for Smith while nobody does; passed from hand to hand five times,
// Joe first, the fish it never catches leaves it numb.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe13.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A hero on his rock, his hand held out towards the middle; his face before and after.
GameObject* Hero(Transform* root, const char* name, float x, const char* hand, float handX,
                 GameObject** face, GameObject** happy) {
    Picture(root, (std::string(name) + "Rock").c_str(), {x, -330}, {300, 200}, false);
    GameObject* hero = Picture(root, name, {x, -130}, {170, 320}, false);
    *face = Picture(hero->transform(), (std::string(name) + "Face").c_str(), {0, 110}, {100, 90}, false);
    *happy = Picture(hero->transform(), (std::string(name) + "FaceHappy").c_str(), {0, 110}, {100, 90}, false);
    (*happy)->SetActive(false);
    Zone(hero->transform(), hand, {handX, 20}, {90, 90});
    return hero;
}

void BuildSmithJoe13() {
    LevelScreen s = BeginLevel("smithjoe13_bay");
    Transform* root = s.level->transform();
    GameObject* eddie = Picture(root, "EddieBoat", {-200, 650}, {260, 160}, false);
    GameObject *joeFace, *joeHappy, *smithFace, *smithHappy;
    GameObject* joe = Hero(root, "Joe", -340, "joeTrig", 110, &joeFace, &joeHappy);
    GameObject* smith = Hero(root, "Smith", 340, "smithTrig", -110, &smithFace, &smithHappy);
    GameObject* shark = Picture(root, "Shark", {0, -620}, {280, 130}, false);
    GameObject* numb = Picture(shark->transform(), "SharkNumb", {}, {280, 130}, false);
    numb->SetActive(false);
    GameObject* fish = Picture(root, "Fish", {0, 250}, {110, 60});
    Draggable(fish);

    auto* level = s.level->AddComponent<game::SmithJoe13>();
    level->fish = Emitter(fish);
    level->joe = joe->rectTransform();
    level->smith = smith->rectTransform();
    level->shark = shark->rectTransform();
    level->shark2 = numb;
    level->eddie = eddie->rectTransform();
    level->face1 = {joeFace, smithFace};
    level->face2 = {joeHappy, smithHappy};
    level->manLaughAudio = Sound("smithjoe13_laugh", 2.0f);
    level->numbAudio = Sound("smithjoe13_numb", 1.0f);
}

}  // namespace

void RegisterSmithJoe13(SceneRegistry& registry) {
    registry.Register("SmithJoe13", BuildSmithJoe13);
    content::RegisterSolution("SmithJoe13",
                              "drag Fish joeTrig\ndrag Fish smithTrig\ndrag Fish joeTrig\n"
                              "drag Fish smithTrig\ndrag Fish joeTrig\n");
}

}  // namespace stories
