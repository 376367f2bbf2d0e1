/*
 * Opening the phone shows a large keypad whose buttons feed Key by their index. Key adds one
 * character to str and Check compares the whole string after every press, so a match wins at once
 * and three characters without one are thrown away with a delayed wrong mark.
 */
#include "puzzles/Level176.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level176::Start() {
    if (phone) phone->onPress.AddListener([this] {
        phone->interactable = false;
        puzzles::PlayClip(openPhoneSound);
        if (phoneBig) phoneBig->SetActive(true);
    });
    for (int i = 0; i < static_cast<int>(btns.size()); ++i)
        if (btns[i]) btns[i]->onPress.AddListener([this, i] { Key(i); });
}

void Level176::Key(int index) {
    if (!phoneButtonClickSound.empty())
        puzzles::PlayClip(phoneButtonClickSound[static_cast<std::size_t>(
            Random::Range(0, static_cast<int>(phoneButtonClickSound.size())))]);
    str += index < 10 ? std::to_string(index) : std::string(index == 10 ? "*" : "#");
    Check();
}

void Level176::Check() {
    if (std::find(correctAnswerAll.begin(), correctAnswerAll.end(), str) != correctAnswerAll.end()) {
        puzzles::PlayClip(dialSound);
        if (partySound) partySound->Stop();
        if (noiese) noiese->SetActive(false);
        if (phoneBig) phoneBig->SetActive(false);
        if (girl) girl->SetSprite(girlHappy);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
        return;
    }
    // The match is tried first, so "17" wins after two keys, while "12" waits for a third. "123"
    // is cleared here at once, and the next key begins a new number.
    if (str.size() < 3) return;
    str.clear();
    ExtensionMethods::WaitAndDo(this, 0.2f, [this] { puzzles::WrongMark(puzzles::Under(*this)); });
}

}  // namespace game
