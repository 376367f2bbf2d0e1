// A crypt. The agent stands at the left, books lie on the floor, the vampire looms at the right.
// Laid down with his head towards the vampire, the agent kicks a book put to his head across the
// crypt into the vampire's face.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "stories/SmithJoe2/SmithJoe21.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe21() {
    LevelScreen s = BeginLevel("smithjoe21_crypt");
    Transform* root = s.level->transform();
    GameObject* dracula = Picture(root, "Dracula", {300, -150}, {220, 480}, false);
    GameObject* face1 = Picture(dracula->transform(), "DraculaFace", {0, 170}, {120, 110}, false);
    GameObject* face2 = Picture(dracula->transform(), "DraculaFaceHit", {0, 170}, {120, 110}, false);
    face2->SetActive(false);
    GameObject* target = Group(root, "BookTarget", {260, 20});

    // The body turns about its middle; a finger takes it by the shoulders. Lying, his head points
    // at the vampire.
    GameObject* body = Picture(root, "AgentBody", {-300, -200}, {180, 420});
    auto* turn = body->AddComponent<game::RotateableItem>();
    turn->Reset();
    Group(body->transform(), "AgentShoulders", {0, 180}, {40, 40});
    GameObject* head = Group(body->transform(), "AgentHead", {0, 240}, {40, 40});
    std::vector<Ref<GameObject>> sad = {Picture(body->transform(), "AgentSad", {0, 160}, {100, 90}, false)};
    GameObject* happy = Picture(body->transform(), "AgentHappy", {0, 160}, {100, 90}, false);
    happy->SetActive(false);
    // The floor where his head comes to lie: a book there is at his head once he is down.
    Zone(root, "bookTrig", {-64, -158}, {140, 120});
    // Where the shoulders come to, sixty degrees down to the right.
    Group(root, "AgentDown", {-144, -110});

    std::vector<Ref<game::DraggableItem>> books;
    const Vector2 spots[] = {{-380, -720}, {-120, -760}, {140, -720}};
    for (int i = 0; i < 3; ++i) {
        GameObject* book = Picture(root, "Book" + std::to_string(i + 1), spots[i], {130, 100});
        Emitter(book);
        books.push_back(Draggable(book));
    }

    auto* level = s.level->AddComponent<game::SmithJoe21>();
    level->agentBody = turn;
    level->books = books;
    level->head = head->transform();
    level->bookTarget = target->transform();
    level->Dracula = dracula->transform();
    level->draculaFace1 = face1;
    level->draculaFace2 = face2;
    level->agentsad = sad;
    level->agentHappy = happy;
    auto* fly = s.level->AddComponent<AudioSource>();
    fly->clip = Sound("smithjoe21_book_fly", 2.0f);
    fly->loop = true;
    level->bookFlyAudio = fly;
    level->bookHitAudio = Sound("smithjoe21_book_hit", 0.5f);
    level->fallAudio = Sound("smithjoe21_vampire_falls", 1.5f);
    level->hitFloorAudio = Sound("smithjoe21_thud", 0.8f);
    level->agentDownAudio = Sound("smithjoe21_agent_down", 0.8f);
}

}  // namespace

void RegisterSmithJoe21(SceneRegistry& registry) {
    registry.Register("SmithJoe21", BuildSmithJoe21);
    content::RegisterSolution("SmithJoe21", "drag AgentShoulders AgentDown\ndrag Book2 bookTrig\n");
}

}  // namespace stories
