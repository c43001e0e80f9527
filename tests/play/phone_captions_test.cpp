// The Training Ground's long captions for a phone, which name its on-screen buttons: read from a few steps before
// them, every line lies within the screen of a phone held upright and of a small one held sideways, in either
// language. One line each, they ran off both sides.
#include "input/touch/touchButtonListener.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/internal/TextLayout.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/Text.h"
#include "platform/ui/text/TextMesh.h"
#include "support/PlaySession.h"
#include "support/testing.h"

#include <set>

namespace Torvane {

namespace {

/// Chooses Spanish in the pause menu, as a phone's player does, and plays on.
void chooseSpanishOn(PlaySession& session)
{
    session.user.click("Touch Buttons/General/Pause");
    session.world.run(0.5s);
    session.user.click("Settings Buttons/Language");
    session.user.click("Language Menu/Body/Spanish");
    session.user.click("Language Menu/Footer/Back");
    session.user.click("Game Buttons/Resume");
    session.world.run(0.5s);
}

struct PhoneScreen {
    int width, height;
    const char* name;
};

class PhoneCaptions : public testing::TestWithParam<PhoneScreen>, public PlaySession {
protected:
    PhoneCaptions() : PlaySession(60, true)
    {
        Screen::setResolution(GetParam().width, GetParam().height, false);
        world.run(0.5s);
    }

    void chooseSpanish() { chooseSpanishOn(*this); }

    /// Whether both ends of each of the caption's lines lie on the screen; the caption is centred on its place.
    void expectOnTheScreen(const Ref<TextMesh>& caption)
    {
        TextLayout layout;
        layout.update(caption->text(), {.typeface = &Font::typefaceOf(caption->font, caption->bold),
                                        .fontSize = caption->characterSize()});
        const Ref<Transform> place = caption->transform();
        const Vec3 halfLine = place->right() * layout.width() * Math::abs(place->worldScale().x) / 2;
        for (const Vec3 end : {place->position() - halfLine, place->position() + halfLine}) {
            const float x = Camera::main()->worldToViewportPoint(end).x;
            EXPECT_TRUE(x > 0 && x < 1) << "an end at " << x << " of the screen's width: " << caption->text();
        }
    }
};

struct Reading {
    const char* frame;
    Vec3 spot;  ///< A few steps before the caption, facing it.
    float heading;
    const char* caption;
};

}

TEST_P(PhoneCaptions, TheMeleeAndSpellsCaptionsFitOnTheScreenInEitherLanguage)
{
    const Reading readings[] = {
        {"Melee Station", {4.5f, 0, 7.1f}, 180, "Melee Station/Straw Men Caption/Phone"},
        {"Melee Station", {1.2f, 0, 1.5f}, -90, "Melee Station/Caption/Phone"},
        {"Spell Court", {-0.9f, 0, -7}, -90, "Spell Court/Controls/Phone"},
    };
    for (const bool spanish : {false, true}) {
        if (spanish) chooseSpanish();
        for (const Reading& reading : readings) {
            SCOPED_TRACE(fmt::format("{}, {}", reading.caption, spanish ? "Spanish" : "English"));
            goTo(reading.frame, reading.spot, reading.heading);
            world.run(1s);
            const Ref<SceneObject> caption = findObject(reading.caption);
            ASSERT_TRUE(caption && caption->activeInHierarchy());
            // Its front or its back, whichever faces the reader.
            for (const Ref<TextMesh>& text : caption->getComponentsInChildren<TextMesh>())
                if (text->isReadableFrom(Camera::main()->transform()->position())) expectOnTheScreen(text);
            TestUser::screenshot(fmt::format("phone_captions_{}_{}_{}.png", GetParam().name, spanish ? "es" : "en",
                                             &reading - readings));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, PhoneCaptions,
                         testing::Values(PhoneScreen{720, 1280, "Upright"}, PhoneScreen{1280, 590, "Sideways"}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

/// The label of each touch button on the screen now.
std::set<std::string> labelsShown()
{
    std::set<std::string> labels;
    for (const Ref<touchButtonListener>& button :
         findObject("Touch Buttons")->getComponentsInChildren<touchButtonListener>())
        if (button->object()->activeInHierarchy())
            if (const Ref<Transform> label = button->transform()->find("Label"))
                labels.insert(label->object()->getComponent<Text>()->text());
    return labels;
}

}

// The Gravity lot's sign tells a phone which of its buttons lifts, brings down and slows time by their words on the
// screen, in either language: it named "Release Gravity" and "Slow Motion", where the buttons read "Release" and
// "Slow", and in Spanish those stayed English.
TEST(PhoneSigns, TheGravitySignNamesTheButtonsAsTheyRead)
{
    PlaySession session(60, true);
    for (const bool spanish : {false, true}) {
        SCOPED_TRACE(spanish ? "Spanish" : "English");
        if (spanish) chooseSpanishOn(session);
        session.goTo(5, {8, 0, -6}, 180);
        session.world.run(1s);
        const Ref<SceneObject> sign = findObject("Lot 5/Instructions/Phone Front Text");
        ASSERT_TRUE(sign && sign->activeInHierarchy());
        const std::set<std::string> labels = labelsShown();
        const std::string text = sign->getComponent<TextMesh>()->text();
        int named = 0;
        for (const std::string& line : Strings::split(text, '\n')) {
            const std::string button = line.substr(0, line.find(':'));
            EXPECT_TRUE(labels.contains(button)) << "\"" << button << "\" is on no button; the sign reads: " << text;
            ++named;
        }
        EXPECT_EQ(named, 3);
        TestUser::screenshot(fmt::format("gravity_sign_phone_{}.png", spanish ? "es" : "en"));
    }
}

// Every touch button reads in Spanish on a Spanish phone, each word short enough for its button; the arrows that swing
// a helicopter round have rows of their own, as "Left" and "Right" are also the names of keys. These showed English.
TEST(PhoneSigns, TheTouchButtonsReadInSpanish)
{
    const struct {
        const char* button;
        const char* label;
    } buttons[] = {
        {"General/Activate Devices", "Salir"},
        {"On Foot/Lock On", "Fijar"},
        {"On Foot/Dive Jump", "Plancha"},
        {"On Foot/Release Gravity", "Soltar"},
        {"On Foot/Slow Motion", "Lento"},
        {"On Foot/Rotate Object", "Girar"},
        {"On Foot/Lift Objects", "Alzar"},
        {"On Foot/Launch Objects", "Arrojar"},
        {"Weapons/Draw Weapon", "Sacar"},
        {"Weapons/Next Weapon", "Cambiar"},
        {"Weapons/Weapon Wheel", "Rueda"},
        {"Weapons/Secondary Action", "Lanzador"},
        {"Weapons/Throw Grenade", "Granada"},
        {"Close Combat/Cutting Mode", "Cortar"},
        {"Close Combat/Sheathe", "Enfundar"},
        {"Close Combat/Throw Weapon", "Lanzar"},
        {"Close Combat/Weapon Teleport", "Al hacha"},
        {"Placement/Turn", "Girar"},
        {"Placement/Leave", "Salir"},
        {"Vehicle/Vehicle Controls", "Ayuda"},
        {"Vehicle/Turn Left", "Izquierda"},
        {"Vehicle/Turn Right", "Derecha"},
    };
    PlaySession session(60, true);
    chooseSpanishOn(session);
    for (const auto& [path, label] : buttons) {
        SCOPED_TRACE(path);
        const Ref<Transform> found = findObject("Touch Buttons")->transform()->find(path);
        ASSERT_TRUE(found);
        const Ref<SceneObject> button = found->object();
        for (Ref<Transform> shown = button->transform(); shown && shown->object()->name() != "Touch Buttons";
             shown = shown->parent())
            shown->object()->setActive(true);
        session.world.run(0.1s);
        EXPECT_EQ(button->transform()->find("Label")->object()->getComponent<Text>()->text(), label);
    }
    TestUser::screenshot("touch_buttons_phone_es.png");
}

// The spells' buttons stand in one row over the stick, each label whole on its line at its size and clear of the next,
// in either language: "Cast Snatch" ran into "Cast Stillness", and in Spanish "Lanzar arrebato" shrank and ran into
// "Lanzar quietud".
TEST(PhoneSigns, TheSpellsButtonsLabelsReadWholeAndApartInEitherLanguage)
{
    PlaySession session(60, true);
    for (const bool spanish : {false, true}) {
        SCOPED_TRACE(spanish ? "Spanish" : "English");
        if (spanish) chooseSpanishOn(session);
        session.goTo("Spell Court", {0, 0, -9});
        session.world.run(1s);
        struct Words {
            std::string text;
            float left, right, foot;
        };
        std::vector<Words> row;
        for (const char* name : {"Cast Stone", "Cast Spray", "Cast Snatch", "Cast Stillness", "Laser Eyes"}) {
            const Ref<SceneObject> label = findObject(fmt::format("On Foot/{}/Label", name));
            ASSERT_TRUE(label && label->activeInHierarchy()) << name;
            const Ref<Text> text = label->getComponent<Text>();
            const Ref<RectTransform> box = label->getComponent<RectTransform>();
            const Vec2 words = text->preferredSize();
            EXPECT_LE(words.y, text->fontSize() * 1.5f) << text->text() << " takes two lines";
            EXPECT_LE(words.x, box->rect().width) << text->text() << " shrinks to fit";
            const auto corners = box->worldCorners();
            const float scale = (corners[2].x - corners[0].x) / box->rect().width;
            const float middle = (corners[0].x + corners[2].x) / 2;
            row.push_back({text->text(), middle - words.x / 2 * scale, middle + words.x / 2 * scale, corners[0].y});
        }
        for (size_t i = 0; i < row.size(); ++i)
            for (size_t j = i + 1; j < row.size(); ++j) {
                if (Math::abs(row[i].foot - row[j].foot) > 1) continue;
                const bool apart = row[i].right + 4 <= row[j].left || row[j].right + 4 <= row[i].left;
                EXPECT_TRUE(apart) << row[i].text << " and " << row[j].text;
            }
        TestUser::screenshot(fmt::format("spells_buttons_phone_{}.png", spanish ? "es" : "en"));
    }
}

}
