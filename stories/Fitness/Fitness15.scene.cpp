// Her phone, filling the screen: the home screen with four app icons and the photo app's icon,
// the home button under the glass. In the photo app a plus button posts her workout photo, and
// under the photo sit the like button and its counter.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Fitness/Fitness15.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

game::ButtonExtended* Fitness15Button(Transform* parent, const std::string& name, Vector2 at, Vector2 size,
                                      bool shown) {
    GameObject* go = Picture(parent, name, at, size);
    go->SetActive(shown);
    return go->AddComponent<game::ButtonExtended>();
}

void BuildFitness15() {
    LevelScreen s = BeginLevel("fitness15_phone");
    GameObject* glass = Picture(s.root, "PhoneScreen", {0, 80}, {900, 1560}, false);
    auto* level = s.level->AddComponent<game::Fitness15>();
    level->screen = glass->GetComponent<Image>();
    level->black = Sprite::Named("fitness15_black", 900, 1560);
    level->home = Sprite::Named("fitness15_home", 900, 1560);
    level->insta1 = Sprite::Named("fitness15_photo_app", 900, 1560);
    level->insta2 = Sprite::Named("fitness15_posted", 900, 1560);
    level->screen->SetSprite(level->home);

    Transform* t = glass->transform();
    const char* apps[] = {"MailApp", "MapsApp", "MusicApp", "WeatherApp"};
    for (int i = 0; i < 4; ++i)
        level->uselessBtn.emplace_back(Fitness15Button(t, apps[i], {-270.0f + 180.0f * i, 560}, {150, 150}, true));
    level->instaBtn = Fitness15Button(t, "PhotoApp", {-270, 360}, {150, 150}, true);
    level->plusButton = Fitness15Button(t, "PlusButton", {0, -600}, {160, 160}, false);
    level->likeButton = Fitness15Button(t, "LikeButton", {-300, -420}, {140, 140}, false);
    level->homeBtn = Fitness15Button(s.root, "HomeButton", {0, -790}, {140, 140}, true);
    GameObject* counter = Label(t, "LikeCount", {-120, -420}, {240, 100}, "0");
    counter->SetActive(false);
    GameObject* hearts = Group(t, "Hearts", {0, 0}, {600, 600});

    level->tapAudio = Sound("fitness15_tap", 0.1f);
    level->allButtons = {level->homeBtn, level->instaBtn, level->plusButton, level->likeButton};
    for (const auto& b : level->uselessBtn) level->allButtons.push_back(b);
    level->counter = counter->GetComponent<Text>();
    level->heart = PicturePrefab("Heart", {120, 110});
    level->heartPos = hearts->transform();
}

}  // namespace

void RegisterFitness15(SceneRegistry& registry) {
    registry.Register("Fitness15", BuildFitness15);
    // Eleven likes of her own photo start the rush.
    std::string solution = "tap PhotoApp\ntap PlusButton\n";
    for (int i = 0; i < 11; ++i) solution += "tap LikeButton\n";
    content::RegisterSolution("Fitness15", solution);
}

}  // namespace stories
