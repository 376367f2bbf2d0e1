#pragma once
// A text field's right-to-left helper: it takes the raw (logical) text and writes the shaped,
// visually ordered text into the Text on the same object.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class RightToLeftText : public Behaviour {
public:
    // The text as handed in, before shaping.
    const std::string& originalText() const { return original_; }
    void SetOriginalText(std::string text);

protected:
    void EngineActivated() override;

private:
    void Apply();
    std::string original_;
};

}  // namespace engine
