/*
 * Checks how text is broken into lines and how a text widget's height follows its text. The first
 * test drives TextLayout directly and compares the number of characters on each line. The second
 * builds a label in a world, and shows that its height still follows the text after its font has
 * failed to load.
 */
#include "platform/assets/loading.h"
#include "platform/ui/internal/TextLayout.h"
#include "platform/ui/internal/Typeface.h"
#include "platform/ui/widgetTesting.h"

namespace Torvane {

TEST(Text, BreaksIntoLines)
{
    struct Case {
        std::string_view text;
        // Characters are counted, not bytes, and the newline or spaces that end a line belong to
        // it: "123 456" gives 4 and 3.
        std::vector<size_t> lineLengths;
    };
    // Digits are all equally wide, and five of them fit.
    const Case cases[] = {
        {"", {0}},
        {"12345", {5}},
        {"123 456", {4, 3}},
        {"12345   6", {8, 1}},
        {"123456789012", {5, 5, 2}},
        {"1\n\n2\n", {2, 1, 2, 0}},
        {"é€", {2}},
        {"\xE2\x82"
         "1\xFF",
         {3}},
    };

    Typeface& typeface = Typeface::standard(false);
    for (const Case& test : cases) {
        TextLayout layout;
        layout.update(test.text,
                      {.typeface = &typeface, .fontSize = 10, .wrapWidth = 50 * typeface.glyph('0').advance});

        std::vector<size_t> lengths;
        for (const TextLayout::Line& line : layout.lines()) lengths.push_back(line.count);
        EXPECT_EQ(lengths, test.lineLengths) << test.text;
    }
}

TEST(Text, GrowsWithItsTextAndOutlivesADamagedFont)
{
    TestWorld world;
    auto text = world.build<Text>("{extends: ui/label, with: {text: One}, components: {Text: {fitHeight: true}}}");
    const float oneLine = text->rectTransform()->size().y;

    text->font = Assets::load<Font>("textures/ui/ring.png");
    EXPECT_THAT(world.takeFaults(), testing::ElementsAre(testing::HasSubstr("ring.png")));
    text->setText("One\nTwo\nThree");
    EXPECT_NEAR(text->rectTransform()->size().y, 3 * oneLine, 0.01);
}

}
