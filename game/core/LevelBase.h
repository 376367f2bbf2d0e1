#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The base of plain levels. A level decides once: it sets `over` when the outcome is known and
// ignores input while it is set. The game also keeps one outcome per attempt (GameManager), so
// a level that reports twice cannot win twice or win and then fail.
class LevelBase : public Behaviour {
public:
    bool over = false;
    bool resetted = false;

    // Raised by Res with the current level index.
    static Event<int>& OnLevelFailed();

    // The wrong answer: the cross after `delay`, then the scene reloads (not while a skip runs).
    virtual void Res(float delay);

    // Editor-time wiring: each field the level lists is filled from the first object named like
    // it among the level's object and all its descendants (inactive ones too); a field of a
    // component type takes that object's component when it has one. Fields without a match stay.
    void SetReferences();

    struct ReferenceField {
        std::string name;
        std::function<void(GameObject&)> assign;
    };
    template <class T>
    static ReferenceField Field(std::string name, Ref<T>& field) {
        return {std::move(name), [&field](GameObject& go) {
                    if constexpr (std::is_same_v<T, GameObject>) {
                        field = &go;
                    } else if constexpr (std::is_same_v<T, Transform>) {
                        field = go.transform();
                    } else if (T* component = go.GetComponent<T>()) {
                        field = component;
                    }
                }};
    }

protected:
    // The public scene-object fields SetReferences fills, named as the level declares them.
    virtual std::vector<ReferenceField> ReferenceFields() { return {}; }
    // The right answer: the tick under `t` (this level's own transform when null) after `delay`.
    void Win(Transform* t = nullptr, float delay = 0.0f);
};

}  // namespace game
