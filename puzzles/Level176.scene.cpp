// A girl who cannot sleep for the party next door; her phone lies on the bedside table.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level176.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using puzzles::scene::PressButton;

void BuildLevel176() {
    LevelScreen s = BeginLevel("level176_bedroom");
    auto* level = s.level->AddComponent<game::Level176>();
    // The police numbers the player may know, in any language.
    level->correctAnswerAll = {"911", "112", "155", "110", "100", "999", "17"};
    level->noiese = Picture(s.root, "Noise", {0, 650}, {900, 400}, false);
    level->girl = Picture(s.root, "Girl", {-150, 0}, {600, 700}, false)->GetComponent<Image>();
    level->girl->SetSprite(Sprite::Named("GirlAwake", 600, 700));
    level->girlHappy = Sprite::Named("GirlAsleep", 600, 700);
    level->phone = PressButton(s.root, "Phone", {330, -450}, {180, 300});
    GameObject* big = Picture(s.root, "PhoneBig", {0, -150}, {800, 1300});
    Picture(big->transform(), "Screen", {0, 420}, {640, 280}, false);
    const char* labels[12] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Star", "Hash"};
    // The index i is what Level176 gets as the key: 0 to 9 are digits, 10 is the star and 11 the
    // hash, so the buttons must be pushed in this order whatever their place on screen.
    for (int i = 0; i < 12; ++i) {
        // The usual phone layout: 1 2 3 / 4 5 6 / 7 8 9 / * 0 #.
        const int cell = i == 0 ? 10 : i == 10 ? 9 : i == 11 ? 11 : i - 1;
        // For 0 the cell is 10, column 1 and row 3, which gives x 0 and y 120 - 570 = -450; 5 has
        // cell 4 and lands at 0, -70.
        const Vector2 at{-220.0f + 220.0f * (cell % 3), 120.0f - 190.0f * (cell / 3)};
        level->btns.push_back(PressButton(big->transform(), std::string("PhoneKey") + labels[i], at, {190, 160}));
    }
    // The keys are its children, so they stay hidden with it until the phone is pressed.
    big->SetActive(false);
    level->phoneBig = big;
    level->openPhoneSound = Sound("level176_phone_open", 0.5f);
    for (int i = 1; i <= 3; ++i) level->phoneButtonClickSound.push_back(Sound("level176_beep" + std::to_string(i), 0.15f));
    level->dialSound = Sound("level176_dial", 1.5f);
    auto* party = Group(s.root, "Party")->AddComponent<AudioSource>();
    party->clip = Sound("level176_party", 8.0f);
    party->loop = true;
    level->partySound = party;
}

}  // namespace

void RegisterLevel176(SceneRegistry& registry) {
    registry.Register("Level176", BuildLevel176);
    // The keys are on screen only once the phone is open, hence the wait before the first digit.
    content::RegisterSolution("Level176", "tap Phone\nwaitfor PhoneKey9\ntap PhoneKey9\ntap PhoneKey1\ntap PhoneKey1\n");
}

}  // namespace stories
