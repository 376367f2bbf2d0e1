// Timmy waits at the table for his soup, which is still steaming hot; a fan whirs in the
// corner and a salt shaker stands by.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "puzzles/Level52_soup.h"
#include "puzzles/Level52_tuz.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel52_soup() {
    LevelScreen s = BeginLevel("level52_kitchen");
    GameObject* timmy = Target(s.root, "Timmy", {0, 500}, {420, 520});
    timmy->SetTag("Enemy");
    Target(s.root, "Fan", {-330, -650}, {260, 300});
    GameObject* salt = Picture(s.root, "PouringSalt", {0, -200}, {120, 160}, false);
    salt->SetActive(false);
    GameObject* shaker = Picture(s.root, "SaltShaker", {350, -650}, {110, 200});
    Picture(shaker->transform(), "ShakerShadow", {0, -110}, {130, 40}, false);
    Draggable(shaker);
    Emitter(shaker);
    auto* tuz = shaker->AddComponent<game::Level52_tuz>();
    tuz->tuzAkan = salt;
    tuz->shadow = shaker->transform()->GetChild(0)->gameObject();

    GameObject* bowl = Hitbox(Picture(s.root, "Bowl", {0, -300}, {300, 180}));
    bowl->SetTag("Player");
    bowl->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Draggable(bowl);
    puzzles::scene::QuietSource(bowl, "level52_voice", 1.0f);
    auto* soup = bowl->AddComponent<game::Level52_soup>();
    soup->heat = Picture(bowl->transform(), "Steam", {0, 150}, {200, 160}, false);
    soup->timmy = timmy->GetComponent<Image>();
    soup->angry = Sprite::Named("TimmyAngry", 420, 520);
    soup->smiling = Sprite::Named("TimmySmiling", 420, 520);
    soup->angryAudio = Sound("level52_angry", 1.0f);
    soup->smilingAudio = Sound("level52_yummy", 1.0f);
}

}  // namespace

void RegisterLevel52_soup(SceneRegistry& registry) {
    registry.Register("Level52_soup", BuildLevel52_soup);
    // Cooled in front of the fan twice, then served once the steam is gone.
    content::RegisterSolution("Level52_soup",
                              "drag Bowl Fan\nwait 0.7\ndrag Bowl Fan\nwait 1.2\ndrag Bowl Timmy\n");
}

}  // namespace stories
