#pragma once
// The language pop-up of the settings screen: one button per language, the current one marked;
// a new language is taken and the settings screen loads again in it.
#include "engine/ui/Button.h"
#include "game/core/Strings.h"
#include "game/core/UnitySerializedDictionary.h"
#include "game/menus/SlidingPopUp.h"

namespace game {

class SelectLanguagePanel : public SlidingPopUp {
public:
    using Language_Button_Dict = UnitySerializedDictionary<Strings::Language, Ref<Button>>;

    static bool& isOpened();
    Language_Button_Dict buttons;
    float hiddenY = 0.0f;

    void Open();
    void Close();
    void ChangeLanguage(Strings::Language lang);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace game
