/*
 * Shapes the stored logical text afresh on each set and each activation; without a game object or
 * a Text, it just stays stored.
 */
#include "engine/text/RightToLeftText.h"

#include "engine/core/GameObject.h"
#include "engine/bidi/Bidi.h"
#include "engine/ui/Text.h"

namespace engine {

void RightToLeftText::SetOriginalText(std::string text) {
    original_ = std::move(text);
    Apply();
}

void RightToLeftText::EngineActivated() { Apply(); }

void RightToLeftText::Apply() {
    if (!gameObject()) return;
    if (auto* field = gameObject()->GetComponent<Text>()) field->SetText(text::ShapeRightToLeft(original_));
}

}  // namespace engine
