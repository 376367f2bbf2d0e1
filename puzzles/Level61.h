/*
 * Declares the component that holds the cookie's parts and the state of one two-finger attempt,
 * shared by its press, release and trigger handlers.
 */
#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// A cookie for two children: held with two fingers, each half slides to its child.
class Level61 : public Behaviour {
public:
    Ref<TriggerEmitter> left, right;
    // Enabled as a pair by Press once both halves are held, and disabled as a pair by Release.
    Ref<DraggableItem> leftDr, rightDr;
    Ref<ButtonExtended> leftBtn, rightBtn;
    Ref<Animator> cookie;
    Ref<Image> kids;
    Sprite kidsHappy;
    Ref<GameObject> angerFX;
    AudioClip cocuklaraGitmeSound;

    // Stays set after the win, while Release clears the slid flags.
    bool over = false;

protected:
    void Start() override;

private:
    void Press(bool isLeft, PointerEventData* data);
    void Release(bool isLeft);
    void Slid(bool isLeft, Collider2D& other);

    // A pressing flag follows its own half; the slid flags are cleared together when either half
    // is released.
    bool leftPressing = false, rightPressing = false, leftSlided = false, rightSlided = false;
    Vector2 leftStartPos, rightStartPos;
    PointerEventData leftPointerEventData, rightPointerEventData;
};

}  // namespace game
