// Two wagons of a goods train, coupled by a screw. Smith's agent and Joe stand on the back wagon;
// the front one is the safe one. The crowbar loosens the screw and the back wagon rolls away.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe2/SmithJoe28.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe28() {
    LevelScreen s = BeginLevel("smithjoe28_wagons");
    Transform* root = s.level->transform();
    GameObject* back = Picture(root, "BackWagon", {-230, -150}, {560, 300}, false);
    Picture(root, "FrontWagon", {430, -150}, {420, 300}, false);
    Target(root, "vida", {90, -200}, {50, 50});
    // Standing room on the front wagon, right of its front edge.
    Group(root, "FrontSpot1", {350, 150});
    Group(root, "FrontSpot2", {470, 150});

    std::vector<Ref<GameObject>> worried, glad;
    auto hero = [&](const char* name, Vector2 at) {
        GameObject* body = Picture(root, name, at, {130, 300});
        Draggable(body);
        worried.push_back(Picture(body->transform(), std::string(name) + "Worried", {0, 100}, {90, 80}, false));
        glad.push_back(Picture(body->transform(), std::string(name) + "Glad", {0, 100}, {90, 80}, false));
        glad.back()->SetActive(false);
        return body->rectTransform();
    };
    RectTransform* agent = hero("Agent", {-330, 150});
    RectTransform* joe = hero("Joe", {-150, 150});
    GameObject* crowbar = Picture(root, "Crowbar", {-250, -720}, {300, 50});
    Emitter(crowbar);
    Draggable(crowbar);

    auto* level = s.level->AddComponent<game::SmithJoe28>();
    level->crow = crowbar->GetComponent<game::TriggerEmitter>();
    level->agent = agent;
    level->joe = joe;
    level->vagon2 = back->rectTransform();
    level->face1 = worried;
    level->face2 = glad;
    level->sopaSokAudio = Sound("smithjoe28_crowbar", 0.5f);
    level->gevsetmeAudio = Sound("smithjoe28_screw", 0.8f);
    level->kilitOpenAudio = Sound("smithjoe28_uncouple", 0.8f);
}

}  // namespace

void RegisterSmithJoe28(SceneRegistry& registry) {
    registry.Register("SmithJoe28", BuildSmithJoe28);
    content::RegisterSolution("SmithJoe28", "drag Agent FrontSpot1\ndrag Joe FrontSpot2\ndrag Crowbar vida\n");
}

}  // namespace stories
