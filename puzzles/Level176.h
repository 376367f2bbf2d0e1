#pragma once
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;

// A party too loud for the neighbour: open the phone and call the police.
class Level176 : public Behaviour {
public:
    std::vector<std::string> correctAnswerAll;  // only entries of one to three keys can be dialled
    AudioClip openPhoneSound;
    std::vector<AudioClip> phoneButtonClickSound;
    Ref<AudioSource> partySound;
    AudioClip dialSound;
    Ref<GameObject> noiese;
    Ref<Image> girl;
    Sprite girlHappy;
    Ref<ButtonExtended> phone;
    Ref<GameObject> phoneBig;
    std::vector<Ref<ButtonExtended>> btns;  // 0 to 9, then "*" and "#"
    std::string str;

protected:
    void Start() override;

private:
    void Key(int index);
    void Check();
};

}  // namespace game
