#pragma once
// Components that localise a scene: a text from the text table, the variant of an object made
// for the current language, a picture per language, and the per-language answer tables levels use.
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/Prelude.h"
#include "game/core/Strings.h"
#include "game/core/UnitySerializedDictionary.h"

namespace game {

// Fills the text field of its object (or its first child with one) and refills it when the
// language changes.
class LocalizeMe : public Behaviour {
public:
    enum class ItemType {
        title = 0,
        question = 1,
        hint = 2,
        endText = 3,
        customWithLevel = 4,
        custom = 5,
        unused6 = 6,
        fontOnly = 7,
        hint2 = 8,
        customWithOneSpecial = 9
    };
    ItemType itemType = ItemType::custom;
    std::string customKey;
    std::string specialText1;

    // Upper case as the language writes it (a Turkish i becomes İ).
    static std::string UpperForLanguage(const std::string& text, Strings::Language language);

protected:
    void Start() override;

private:
    void SetText();
};

class LocalizeLevel : public Behaviour {
public:
    using Lang_Transform_Dict = UnitySerializedDictionary<Strings::Language, Ref<Transform>>;
    struct MoveItem {
        Ref<Transform> item;
        Lang_Transform_Dict pos;
    };
    std::vector<Lang_Transform_Dict> activateItems;
    std::vector<MoveItem> moveItems;

    // The designer's tool: fills every language from the EN entry's siblings named
    // <base name> + <language, lower case>.
    void AutoFindOthers();

protected:
    void Awake() override;
};

class LocalizeSprite : public Behaviour {
public:
    using Language_Sprite_Dict = UnitySerializedDictionary<Strings::Language, Sprite>;
    Language_Sprite_Dict sprites;
    bool setNativeSize = false;

protected:
    void Start() override;
};

// Per-language answers of levels.
using Language_String_Dict = UnitySerializedDictionary<Strings::Language, std::string>;
struct ListOfStr {
    std::vector<std::string> list;
    bool operator==(const ListOfStr&) const = default;
};
using Language_StringList_Dict = UnitySerializedDictionary<Strings::Language, ListOfStr>;

}  // namespace game
