#pragma once
// Small components that keep a layout right or remove an object from an animation event.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace game {

// Keeps `target` at the distance from `followTarget` it had when this was enabled.
class FollowRectTransform : public Behaviour {
public:
    Ref<RectTransform> target, followTarget;
    Vector2 offset;

protected:
    void OnEnable() override;
    void LateUpdate() override;
};

// Moves its own canvas element down 50 units on very tall screens (width / height below 0.5).
class NotchTopScript : public Behaviour {
protected:
    void Start() override;
};

// No behaviour (kept for the scenes that carry it).
class SetExactSize : public Behaviour {};
class CrossPromoBannerScript : public Behaviour {};

// Sorts elements by anchored y, highest first (lowest first with reverse), and gives each the
// sibling index of its place in the list where it differs: lower elements draw in front. Heights
// closer than 0.01 count as equal and keep their order. Missing elements are dropped.
void DepthSort(std::vector<Ref<RectTransform>>& items, bool reverse = false);

// Draw order by height: lower items draw over higher ones (reverse: the other way).
class CanvasDepthSorter : public Behaviour {
public:
    std::vector<Ref<RectTransform>> items;
    bool reverse = false;

    // Fills `items` with the children's canvas elements in child order (the editor's reset).
    void Reset();

protected:
    void Update() override;
};

// World z follows world y + offset; once only for objects marked static.
class Depth : public Behaviour {
public:
    float offset = 0.0f;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Apply();
};

// Scrolls a raw image's texture rectangle at `speed` per second.
class RawImageAnimator : public Behaviour {
public:
    Vector2 speed;
    Ref<engine::RawImage> im;

protected:
    void Update() override;
};

// Keeps its rectangle at the pixel size of its image's sprite.
class SetExactSizeForBuild : public Behaviour {
protected:
    void Update() override;
};

// An endless position shake of its own rectangle; killing the tweens of `id` stops it.
class DoTweenRandomShake : public Behaviour {
public:
    float duration = 1.0f;
    Ease ease = Ease::OutQuad;  // kept for the scenes; the shake does not use it
    std::string id;
    float strength = 5.0f;
    int vibrato = 1;
    float randomness = 90.0f;
    Ref<RectTransform> rt;

    void Shake();

protected:
    void Start() override;
};

// A level's name and scene (editor data no code reads).
struct LevelData {
    std::string codeName;
    std::string scene;
};

class InstagramButtonTest : public Behaviour {
public:
    std::string stickerUrl = "https://images.example.com/sticker.png";
    Ref<engine::Text> infoTextField;

private:
    std::string imagePath() const;
    std::string stickerPath() const;
};

// Removes its object; animation events call Destroy.
class DestroySelf : public Behaviour {
public:
    void Destroy();
};

}  // namespace game
