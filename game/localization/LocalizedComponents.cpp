/*
 * Three components fit a scene to the current language. LocalizeMe writes its text at Start and
 * again on each language change. LocalizeLevel chooses objects and positions in Awake, and
 * LocalizeSprite sets its picture in Start; these two read the language once and do not follow a
 * later change.
 */
#include "game/localization/LocalizedComponents.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "engine/core/GameObject.h"
#include "engine/text/RightToLeftText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

namespace game {

std::string LocalizeMe::UpperForLanguage(const std::string& text, Strings::Language language) {
    if (language != Strings::Language::TR) return base::StringUtil::ToUpperUnicode(text);
    // Turkish: the dotted i becomes İ, the dotless ı becomes I, other letters upper-case plainly.
    std::string s = base::StringUtil::Replace(text, "i", "\u0130");
    // Both replacements must precede the general upper-casing, which does not know the Turkish
    // pairs: "iyi ışık" is "İyİ ışık" by now, becomes "İyİ IşIk" here and "İYİ IŞIK" below.
    s = base::StringUtil::Replace(s, "\u0131", "I");
    return base::StringUtil::ToUpperUnicode(s);
}

void LocalizeMe::Start() {
    SetText();
    // The listener captures this, so it is registered with the component's life token as its
    // owner.
    Strings::OnLanguageChanged().AddListener([this] { SetText(); }, {.owner = lifeToken()});
}

void LocalizeMe::SetText() {
    engine::Text* field = gameObject()->GetComponent<engine::Text>();
    if (!field) field = gameObject()->GetComponentInChildren<engine::Text>(true);
    if (!field) {
        base::Log::Error("LocalizeMe on '" + name() + "': neither it nor its children has a text field");
        return;
    }
    GameManager* gm = GameManager::instance();
    // Without a game manager the level name is empty, and the key is then just its prefix, such as
    // "question_".
    auto levelName = [gm] { return gm ? gm->currentLevelLocal() : std::string(); };
    Strings::Language lang = Strings::curLang();
    std::string text;
    switch (itemType) {
        case ItemType::title:
            text = base::Format(Strings::Get("level_title"), gm ? gm->currentLevel() : 0);
            break;
        case ItemType::question: text = Strings::Get("question_" + levelName()); break;
        case ItemType::hint: text = UpperForLanguage(Strings::Get("tip1_" + levelName()), lang); break;
        case ItemType::hint2: text = UpperForLanguage(Strings::Get("tip2_" + levelName()), lang); break;
        case ItemType::endText: {
            text = Strings::Get("endText_" + levelName());
            // Text holding a link tag keeps its case, because upper-casing would change the tag
            // along with the words.
            if (text.find("<link=") == std::string::npos) text = UpperForLanguage(text, lang);
            break;
        }
        // Here customKey is itself the format string; it is not looked up in the text table.
        case ItemType::customWithLevel: text = base::Format(customKey, levelName()); break;
        case ItemType::custom: {
            const std::string* t = Strings::TryGet(customKey);
            // An unknown key leaves the field's present text alone.
            if (!t) return;
            text = *t;
            break;
        }
        case ItemType::customWithOneSpecial: {
            const std::string* t = Strings::TryGet(customKey);
            if (!t) return;
            text = base::Format(*t, specialText1);
            break;
        }
        case ItemType::fontOnly: {
            auto* rtl = field->gameObject()->GetComponent<engine::RightToLeftText>();
            // Keeps the wording and only passes it through Strings::SetText again, starting from
            // the right-to-left component's original where there is one.
            text = rtl ? rtl->originalText() : field->text();
            break;
        }
        case ItemType::unused6: return;
    }
    Strings::SetText(field, text, true);
}

void LocalizeLevel::Awake() {
    Strings::Language lang = Strings::curLang();
    for (auto& dict : activateItems) {
        // All variants go off before the chosen one goes on, so an object listed for several
        // languages still ends up shown if the current language uses it.
        for (const auto& [language, place] : dict)
            if (place) place->gameObject()->SetActive(false);
        if (const Ref<Transform>& chosen = dict.at(lang)) chosen->gameObject()->SetActive(true);
    }
    for (auto& move : moveItems) {
        if (!move.item) continue;
        if (const Ref<Transform>& target = move.pos.at(lang)) move.item->SetPosition(target->position());
    }
}

void LocalizeLevel::AutoFindOthers() {
    auto fill = [](Lang_Transform_Dict& dict) {
        const Ref<Transform>* en = dict.Find(Strings::Language::EN);
        if (!en || !*en) return;
        // Copied out first, because en points into the dictionary that Clear empties. A dictionary
        // without an EN place was left untouched above.
        Ref<Transform> enPlace = *en;
        dict.Clear();
        for (int i = 0; i < Strings::LanguageCount; ++i) dict.Set(static_cast<Strings::Language>(i), nullptr);
        dict.Set(Strings::Language::EN, enPlace);
        std::string baseName = enPlace->name();
        // Cuts the two-letter language ending: "sign_en" leaves "sign_", to which each language's
        // FileForm is added for the sibling search. A name shorter than two characters gives an
        // empty base.
        baseName = baseName.size() >= 2 ? baseName.substr(0, baseName.size() - 2) : std::string();
        Transform* parent = enPlace->parent();
        for (int i = 1; i < Strings::LanguageCount; ++i) {
            auto lang = static_cast<Strings::Language>(i);
            if (!parent) continue;
            if (Transform* found = parent->Find(baseName + Strings::FileForm(lang))) dict.Set(lang, found);
        }
        // Languages for which no sibling was found still hold null and are taken out again.
        for (int i = 0; i < Strings::LanguageCount; ++i) {
            auto lang = static_cast<Strings::Language>(i);
            if (!dict.at(lang)) dict.Remove(lang);
        }
    };
    for (auto& dict : activateItems) fill(dict);
    for (auto& move : moveItems)
        if (move.item) fill(move.pos);
}

void LocalizeSprite::Start() {
    const Sprite* sprite = sprites.Find(Strings::curLang());
    // With no picture for the language, the image keeps the one it has.
    if (!sprite) return;
    if (auto* image = gameObject()->GetComponent<engine::Image>()) {
        image->SetSprite(*sprite);
        // Must follow SetSprite, as the native size is that of the sprite now shown.
        if (setNativeSize) image->SetNativeSize();
    }
}

}  // namespace game
