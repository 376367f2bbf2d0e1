// A street: a coughing man walks along the pavement towards a grandmother at the far end. Above
// the pavement stands a house, its porch steps and its open door; the man can be carried in, and
// once he is shut in, the door carried off.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "stories/Virus/Virus4.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildVirus4() {
    LevelScreen s = BeginLevel("virus4_street");
    Picture(s.root, "House", {-100, 420}, {700, 800}, false);
    Zone(s.root, "Porch", {0, -60}, {1080, 140});
    Picture(s.root, "Grandma", {400, -480}, {200, 380}, false);
    GameObject* goal = Group(s.root, "SickTarget", {380, -500});
    GameObject* doorObject = Hitbox(Picture(s.root, "Door", {-100, 270}, {300, 500}));
    doorObject->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Draggable(doorObject)->SetEnabled(false);
    GameObject* sick = Picture(s.root, "Sick", {-420, -500}, {180, 360});
    Draggable(sick);
    auto* cough = sick->AddComponent<AudioSource>();
    cough->clip = Sound("virus4_cough", 1.0f);
    // He coughs when he comes back out, not at every activation.
    cough->playOnAwake = false;

    auto* level = s.level->AddComponent<game::Virus4>();
    level->doorAudio = Sound("virus4_door_opens", 0.6f);
    level->door = doorObject->GetComponent<Image>();
    level->doorOpenSprite = Sprite::Named("DoorOpen", 300, 500);
    level->doorCloseSprite = Sprite::Named("DoorClosed", 300, 500);
    level->door->SetSprite(level->doorOpenSprite);
    level->sick = Emitter(sick);
    level->sickTarget = goal->rectTransform();
}

}  // namespace

void RegisterVirus4(SceneRegistry& registry) {
    registry.Register("Virus4", BuildVirus4);
    // Over the porch and into the doorway; shut in, the door goes off the screen's top.
    content::RegisterSolution("Virus4", "drag Sick Door\ndrag Door 900,1800\n");
}

}  // namespace stories
