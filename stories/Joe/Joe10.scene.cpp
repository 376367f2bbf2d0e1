// A grey town square under a grey cloud, three zombies shuffling about, Joe by the fountain with
// a spray can. The spray turns the cloud pink; poked three times it rains, and the pink rain turns
// the zombies back into people.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe10.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildJoe10() {
    LevelScreen s = BeginLevel("joe10_square");
    Transform* root = s.level->transform();
    auto* level = s.level->AddComponent<game::Joe10>();
    GameObject* cloud = Picture(root, "cloud", {0, 600}, {620, 300});
    Hitbox(cloud);
    auto* cloudBtn = cloud->AddComponent<game::ButtonExtended>();
    cloudBtn->interactable = false;
    GameObject* rain = Picture(root, "Rain", {0, 80}, {640, 760}, false);
    auto* rainImage = rain->GetComponent<Image>();
    rainImage->type = ImageType::Filled;
    rainImage->fillMethod = FillMethod::Vertical;
    rainImage->fillOrigin = 1;  // from the top down
    rainImage->SetFillAmount(0.0f);
    const Vector2 spots[] = {{-320, -420}, {0, -480}, {320, -420}};
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        GameObject* zombie = Picture(root, "Zombie" + n, spots[i], {200, 320}, false);
        GameObject* human = Picture(root, "Human" + n, spots[i], {200, 320}, false);
        human->transform()->SetLocalScale(Vector3::zero());
        level->zombies.emplace_back(zombie->transform());
        level->humans.emplace_back(human->transform());
    }
    GameObject* joe = Picture(root, "Joe", {-400, -790}, {170, 280}, false);
    GameObject* face = Picture(joe->transform(), "JoeFace", {0, 90}, {110, 100}, false);
    GameObject* spray = Picture(root, "Spray", {360, -760}, {120, 240});
    GameObject* fx = Picture(spray->transform(), "SprayFX", {0, 200}, {260, 260}, false);
    fx->SetActive(false);
    level->sprey = Emitter(spray);
    Draggable(spray);
    level->sprayFX = fx->GetComponent<Image>();
    level->cloud = cloud->GetComponent<Image>();
    level->cloudBtn = cloudBtn;
    level->rain = rainImage;
    level->joeFace = face->GetComponent<Image>();
    level->joeHappy = Sprite::Named("joe10_joe_face_happy", 110, 100);
    level->sprayAudio = Sound("joe10_spray", 1.2f);
    level->bounceAudio = Sound("joe10_cloud_bounce", 0.3f);
    level->rainAudio = Sound("joe10_rain", 2.0f);
}

}  // namespace

void RegisterJoe10(SceneRegistry& registry) {
    registry.Register("Joe10", BuildJoe10);
    // The cloud takes presses once it has turned pink; the taps before that do nothing.
    content::RegisterSolution("Joe10", "drag Spray cloud\nwaitfor SprayFX\nwhile Joe10\ntap cloud\nend\n");
}

}  // namespace stories
