// A text field's runs for drawing: rich-text colour, alpha, bold, italic and size tags.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;

namespace {

// One field serves all the cases in turn, so the test also needs SetText to replace the runs of
// the source before it.
TEST(TextSpansTest, TagsSplitTheTextIntoRunsOfOneLook) {
    testkit::EngineHarness h;
    auto* text = GameObject::CreateUI("Label")->AddComponent<Text>();
    text->SetColor(Color(0.2f, 0.2f, 0.2f, 0.5f));
    text->SetFontSize(40);
    struct Run {
        std::string text;
        Color color;
        bool bold = false, italic = false;
        // The defaults are the field's own look, so a case lists just what its tags change; the
        // size has to agree with SetFontSize(40) above.
        float size = 40.0f;
    };
    const Color base(0.2f, 0.2f, 0.2f, 0.5f);
    struct Case {
        std::string source;
        std::vector<Run> runs;
    };
    // Colour tags nest: closing the inner one brings back the outer red, not the field's colour. A
    // tag's alpha multiplies the field's, so 80 in hex (128) gives 0.5 * 128 / 255, about 0.25. A
    // colour that can't be read is hidden and changes nothing, so A and B stay one run.
    const Case cases[] = {
        {"plain", {{"plain", base}}},
        {"<color=red>A<color=#00FF00>B</color>C</color>D",
         {{"A", Color(1, 0, 0, 0.5f)}, {"B", Color(0, 1, 0, 0.5f)}, {"C", Color(1, 0, 0, 0.5f)}, {"D", base}}},
        {"<color=#0000FF80>A", {{"A", Color(0, 0, 1, 0.5f * 128.0f / 255.0f)}}},
        {"<color=nonsense>A</color>B", {{"AB", base}}},
        {"<alpha=#00>A</alpha>B", {{"A", base.WithAlpha(0.0f)}, {"B", base}}},
        {"<b>A<i>B</i></b>C", {{"A", base, true}, {"B", base, true, true}, {"C", base}}},
        {"A<size=20>B</size>", {{"A", base}, {"B", base, false, false, 20.0f}}},
    };
    for (const Case& c : cases) {
        text->SetText(c.source);
        auto spans = text->Spans();
        // The loop below indexes both lists with i, so a differing count has to end the test here.
        ASSERT_EQ(spans.size(), c.runs.size()) << c.source;
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.runs[i].text) << c.source;
            EXPECT_TRUE(spans[i].color == c.runs[i].color) << c.source << " run " << i << ": " << spans[i].color.ToString();
            EXPECT_EQ(spans[i].bold, c.runs[i].bold) << c.source;
            EXPECT_EQ(spans[i].italic, c.runs[i].italic) << c.source;
            EXPECT_EQ(spans[i].size, c.runs[i].size) << c.source;
        }
    }
    // The style counts for the whole text; without rich text a tag is text like any other.
    text->SetFontStyle(FontStyle::Bold);
    // The source has no tag, so bold can come from the style alone.
    text->SetText("A");
    EXPECT_TRUE(text->Spans().at(0).bold);
    text->richText = false;
    text->SetText("<b>A");
    ASSERT_EQ(text->Spans().size(), 1u);
    EXPECT_EQ(text->Spans()[0].text, "<b>A");
    // A line break is a run of its own.
    text->richText = true;
    text->SetText("A\nB");
    auto lines = text->Spans();
    // The runs are "A", the break and "B", which puts the break at index 1.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].newline);
}

}  // namespace
