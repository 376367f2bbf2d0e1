// A room in the castle. A gunman at the bottom left shoots at the agent every three seconds;
// vampires creep towards him. A bullet drawn through the window breaks it, and the agent escapes
// through the hole.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe2/SmithJoe23.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe23() {
    LevelScreen s = BeginLevel("smithjoe23_castle_room");
    Transform* root = s.level->transform();
    Picture(root, "Gunman", {-400, -660}, {200, 300}, false);
    GameObject* muzzle = Group(root, "Muzzle", {-300, -560}, {20, 20});
    Target(root, "window", {250, 520}, {170, 250});
    GameObject* crack = Picture(root, "Crack", {250, 520}, {170, 250}, false);
    Emitter(crack);
    crack->SetActive(false);
    // Just outside the window, seen from the gun: a bullet at him there goes through the glass.
    Group(root, "BehindWindow", {386, 787});

    std::vector<Ref<RectTransform>> vamps = {Target(root, "vamp1", {-400, 700}, {150, 260})->rectTransform(),
                                             Target(root, "vamp2", {-420, -150}, {150, 260})->rectTransform()};

    GameObject* agent = Picture(root, "Agent", {0, -150}, {160, 280});
    Draggable(agent);
    Hitbox(Group(agent->transform(), "agentHitbox", {0, 0}, {80, 160}));
    GameObject* face = Picture(agent->transform(), "AgentFace", {0, 90}, {90, 80}, false);

    GameObject* bullet = Picture(root, "Bullet", {-300, -560}, {50, 20}, false);
    Emitter(bullet);
    bullet->SetActive(false);

    auto* level = s.level->AddComponent<game::SmithJoe23>();
    level->agent = agent->rectTransform();
    level->agentFace = face->GetComponent<Image>();
    level->agentHappy = Sprite::Named("AgentFaceHappy", 90, 80);
    level->bullet1 = bullet->GetComponent<game::TriggerEmitter>();
    level->bullet1Pos = muzzle->rectTransform();
    level->bulletSpeed = 700.0f;
    level->crack = crack->GetComponent<game::TriggerEmitter>();
    level->vamps = vamps;
    level->disappearAudio = Sound("smithjoe23_gone", 1.0f);
    level->breakAudio = Sound("smithjoe23_glass", 0.8f);
    level->bulletAudio = Sound("smithjoe23_shot", 0.4f);
    level->dieAudio = Sound("smithjoe23_die", 0.8f);
}

}  // namespace

void RegisterSmithJoe23(SceneRegistry& registry) {
    registry.Register("SmithJoe23", BuildSmithJoe23);
    content::RegisterSolution("SmithJoe23", "drag Agent BehindWindow\nwaitfor Crack\ndrag Agent Crack\n");
}

}  // namespace stories
