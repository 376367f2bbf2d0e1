#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class AutoDestroySelf;
class Level7_Apple;

// Apples fly across the screen: catch the falling ones; a rising one caught counts back up.
class Level7 : public Behaviour {
public:
    PrefabOf<AutoDestroySelf> correctPrefab;
    PrefabOf<Level7_Apple> applePrefab;
    Ref<Text> questionTextField;

    bool gameOver = false;

    int catchReq() const { return _catchReq; }
    void SetCatchReq(int value);

protected:
    void Start() override;

private:
    Routine Apples();
    void ShowQuestion();
    void Caught(bool falling);

    int _catchReq = 5;
    Ref<RectTransform> rt;
};

}  // namespace game
