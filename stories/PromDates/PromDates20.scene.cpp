// The photo corner of the prom: the six friends in a row in front of the backdrop, the camera
// on its tripod at the bottom; the photo it takes comes up over the scene.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "stories/PromDates/PromDates20.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::promdates;

void BuildPromDates20() {
    LevelScreen s = BeginLevel("promdates20_photo_corner");
    auto* level = s.level->AddComponent<game::PromDates20>();
    Picture(s.root, "Backdrop", {0, 250}, {1000, 900}, false);
    // 1 Jack, 2 Lee, 3 Derek, 4 Tiffany, 5 Megan, 6 Regina.
    const char* names[] = {"Jack", "Lee", "Derek", "Tiffany", "Megan", "Regina"};
    GameObject* photo = Hidden(Picture(s.root, "Photo", {0, 300}, {1000, 700}, false));
    for (int i = 0; i < 6; ++i) {
        const float x = -450.0f + 180.0f * static_cast<float>(i);
        GameObject* c = Picture(s.root, names[i], {x, 100}, {160, 560});
        level->characters.emplace_back(Swipes(c, -181.0f, 181.0f, 100.0f));
        auto faces = Looks(c->transform(), {std::string(names[i]) + "Sad", std::string(names[i]) + "Happy"}, {0, 200}, {120, 120});
        level->sadFaces.push_back(faces[0]);
        level->happyFaces.push_back(faces[1]);
        level->photoCharacters.emplace_back(
            Picture(photo->transform(), std::string("Photo") + names[i], {x * 0.9f, -20}, {140, 480}, false)->transform());
    }
    GameObject* camera = Picture(s.root, "Camera", {0, -700}, {260, 220});
    level->cam = camera->AddComponent<game::ButtonExtended>();
    Image* flash = ImageOf(Picture(s.root, "Flash", {}, {kWidth, kHeight}, false));
    flash->SetColor({1, 1, 1, 0});
    level->flash = flash;
    GameObject* dark = Picture(s.root, "Darkness", {}, {kWidth, kHeight}, false);
    ImageOf(dark)->SetColor({0, 0, 0, 0.6f});
    level->darkness = ImageOf(Hidden(dark));
    // The photo over the darkness.
    photo->transform()->SetAsLastSibling();
    level->photo = photo;
}

}  // namespace

void RegisterPromDates20(SceneRegistry& registry) {
    registry.Register("PromDates20", BuildPromDates20);
    // From 1 2 3 4 5 6 to 4 1 3 6 2 5: Tiffany to the front, Lee one on, Regina two back. A swap
    // takes half a second and the next swipe waits for it.
    content::RegisterSolution("PromDates20",
                              "swipe Tiffany left 200\nwait 0.6\n"
                              "swipe Tiffany left 200\nwait 0.6\n"
                              "swipe Tiffany left 200\nwait 0.6\n"
                              "swipe Lee right 200\nwait 0.6\n"
                              "swipe Regina left 200\nwait 0.6\n"
                              "swipe Regina left 200\n"
                              "waitfor JackHappy\n"
                              "tap Camera\n");
}

}  // namespace stories
