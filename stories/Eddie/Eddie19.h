#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Color.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}

namespace game {

// Four buttons, each cycling through three pictures: all four on the first, then all on the
// second, then all on the third send the monster back into its portal.
class Eddie19 : public LevelBase {
public:
    AudioClip elektrik;
    AudioClip pushButton;
    AudioClip yesileDonme;
    AudioClip monsterNo;
    Ref<Image> bl;
    Ref<Image> br;
    Ref<Image> tr;
    Ref<Image> tl;
    std::vector<Sprite> sprites;
    Ref<Image> ball;
    std::vector<Color> colors;
    Ref<Transform> monster;
    Ref<GameObject> portalMonster;

    int level = 0;  // codes entered so far

protected:
    void Start() override;

private:
    void ButtonPressed(Image* picture);
    void Check();
    bool AllShow(const Sprite& sprite) const;
};

}  // namespace game
