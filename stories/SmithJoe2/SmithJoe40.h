#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// The shooter, the bulbs and the portal: the shooter fires at Smith and Joe in turn; standing
// behind the bulbs they let his bullets switch the bulbs into the pattern that closes the portal.
class SmithJoe40 : public LevelBase {
public:
    Ref<Transform> eddie;
    Prefab bulletPrefab;
    Ref<RectTransform> bulletPos;
    float shootRate = 2.0f;
    float bulletSpeed = 100.0f;
    bool isSmithTargeted = true;
    Ref<RectTransform> smith, joe;
    std::vector<Ref<Image>> bulbs;
    std::vector<Sprite> bulbSprites;
    std::vector<Ref<GameObject>> stuffToDisable;
    std::vector<Ref<GameObject>> exps;
    Ref<RectTransform> portal;
    AudioClip electricAudio, bulletAudio, dieAudio, disappearAudio;

    Routine Shoot();
    void ChangeSprite(Image* bulb);
    bool IsWin() const;

protected:
    void Start() override;
    void Update() override;

private:
    void OnHeroEnter(RectTransform* hero, Collider2D& other);
    void OnBulbEnter(Image* bulb, Collider2D& other);
    void Closing();
    static bool IsBullet(const Collider2D& other);
    static void DestroyBullet(Collider2D& bullet);
};

}  // namespace game
