#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonExtended;

// Her workout photo: open the photo app on her phone, post it and like it until it has more than
// ten likes; then the likes pour in.
class Fitness15 : public LevelBase {
public:
    AudioClip tapAudio;
    std::vector<Ref<ButtonExtended>> allButtons;
    Ref<ButtonExtended> homeBtn;
    std::vector<Ref<ButtonExtended>> uselessBtn;
    Ref<ButtonExtended> instaBtn;
    Ref<ButtonExtended> plusButton;
    Ref<ButtonExtended> likeButton;
    Ref<Image> screen;
    Sprite black;
    Sprite home;
    Sprite insta1;
    Sprite insta2;
    int count = 0;
    Ref<Text> counter;
    Prefab heart;
    Ref<Transform> heartPos;

protected:
    void Start() override;

private:
    void OnHome();
    void OnUseless();
    void OnInsta();
    void OnPlus();
    void OnLike();
    void AddHeart();
    void ShowHomeIcons(bool on);

    std::vector<Ref<GameObject>> inst;
};

}  // namespace game
