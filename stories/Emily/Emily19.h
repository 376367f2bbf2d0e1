/*
 * Holds the winter yard's scene references and tuning values, along with the progress flags that
 * the trigger and button handlers share with Update.
 */
#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/tween/KeyframeCurve.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class EmilyImage;
class TriggerEmitter;

// The winter yard: the snow shovelled away, the stone moved off its place, the tree shaken three
// times.
class Emily19 : public Behaviour {
public:
    AudioClip emilyAudio;
    AudioClip chickenAudio;
    // Easing of one shake; it has to end at 0, or each relative rotation would leave the tree
    // turned.
    KeyframeCurve testCurve;
    Ref<Transform> tree;
    Ref<Image> treeFront;
    Ref<RectTransform> canvas;
    Ref<EmilyImage> emily;
    Ref<ButtonExtended> treeButton;
    Ref<TriggerEmitter> stone;
    Ref<DraggableItem> shovel;
    Ref<GameObject> snow;
    Ref<AudioSource> AS;
    float mousePosChangeAmount = 0.2f;
    float mousePosThreshold = 3.0f;
    float timerMax = 2.0f;

    float buttonTimer = 0.0f;
    float mousePosChange = 0.0f;
    Vector2 lastMousePos;
    // True once the snow is gone, not while it lies there.
    bool isSnow = false;
    bool isStone = false;
    bool isTree = false;
    // Starts true because the scene places the shovel already inside the drift.
    bool isShovelTouching = true;
    int treeTouchCount = 0;
    bool over = false;

protected:
    void Start() override;
    void Update() override;

private:
    void OnTree();
};

}  // namespace game
