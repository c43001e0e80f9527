/*
 * Exercises a photo gallery on real files in the test world's data folder: how it fills its slots,
 * orders them, refuses folder names, deletes, enlarges and takes photos. The Gallery bench builds
 * the menu objects and points the component at a folder; put() writes files there, shown() gives
 * the slots' file names in order, and select() picks a slot through its button. Files are read
 * when the gallery opens, so tests write them first and open it afterwards.
 */
#include "camera/photos/cameraCaptureSystem.h"
#include "platform/storage/Files.h"
#include "support/testing.h"

#include <thread>

namespace Torvane {

namespace {

// Makes a valid image of one flat value, so the tests need no picture file of their own. The width
// is cast first so that the byte count is computed as size_t and not as int.
std::string pngOf(int width, int height)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.bytes.assign(size_t(width) * height * Picture::bytesPerPixel, 200);
    const std::vector<uint8_t> png = picture.encodePng();
    // The length is passed along because PNG data holds zero bytes, at which a string built from
    // the pointer alone would end.
    return {reinterpret_cast<const char*>(png.data()), png.size()};
}

struct Gallery {
    TestWorld world;
    Ref<cameraCaptureSystem> gallery;
    std::string folder;

    explicit Gallery(const std::string& folderName = "Captures")
    {
        world.build(R"(
            name: Canvas
            components:
              Canvas: {}
              RectTransform: {}
        )");
        // The slot prefab is a child of the gallery itself, and one object, Expanded, serves as
        // both the enlarged menu and its image.
        gallery = world.build<cameraCaptureSystem>(R"(
            name: Gallery
            components:
              RectTransform: {}
              cameraCaptureSystem:
                captureFileName: Photo
                captureResolution: [64, 36]
                captureSlotPrefab: List/Slot Template
                expandedCaptureMenu: Expanded
                expandedCaptureImage: Expanded
            children:
              List:
                components: {RectTransform: {}}
                children:
                  Slot Template: {extends: camera/capture_slot}
              Expanded:
                components: {RectTransform: {}, RawImage: {}}
        )");
        // The folder name is set before the first step, so the component already has it when it
        // starts.
        gallery->captureFolderName = folderName;
        // Ends in a slash because put() and the tests append bare file names to it.
        folder = world.dataFolder() + "/" + folderName + "/";
        world.step();
    }

    // A failed ASSERT leaves only this function, so the test that called it goes on without the
    // file.
    void put(const std::string& name, const std::string& bytes) { ASSERT_TRUE(Files::write(folder + name, bytes)); }

    List<std::string> shown() const
    {
        List<std::string> names;
        for (const auto& slot : gallery->captureList) names.add(slot->fileName);
        return names;
    }

    // The index counts slots in their present order and must be within the list, which changes
    // with each deletion.
    void select(int index) { gallery->getSaveButtonSelected(gallery->captureList[index]->button); }
};

}

// Every file of its own folder, whatever it holds: those that are not photos, or too big to read, keep an empty slot.
TEST(PhotoGallery, GivesEveryFileOfItsOwnFolderASlotAndShowsThePhotosInThem)
{
    Gallery photos;
    photos.put("Photo_first.png", pngOf(8, 8));
    photos.put("Photo_second.png", pngOf(8, 8));
    photos.put("notes.txt", "not a photo");
    photos.put("Photo_fake.png", "this is text, not an image");
    // A PNG's signature and header chunk take 33 bytes, so the first 60 still give the size of the
    // picture while the rest is cut short.
    photos.put("Photo_cut.png", pngOf(32, 32).substr(0, 60));
    // One pixel over the side limit but only one high, so the file stays small and fails by its
    // width alone.
    photos.put("Photo_wide.png", pngOf(cameraCaptureSystem::maxPhotoSide + 1, 1));
    // A valid small image followed by padding, so it is the size of the file and not of the
    // picture that is too big.
    photos.put("Photo_huge.png", pngOf(8, 8) + std::string(cameraCaptureSystem::maxPhotoFileSize, '\0'));
    // Lies next to the gallery's folder and must not turn up among the slots.
    ASSERT_TRUE(Files::write(photos.world.dataFolder() + "/outside.png", pngOf(8, 8)));

    photos.gallery->openCaptureGallery();
    List<std::string> shown = photos.shown();
    // The order of the slots is not the matter here, so the names are sorted. Capitals come before
    // small letters, which puts notes.txt last.
    shown.sort();
    EXPECT_EQ(shown, (List<std::string>{"Photo_cut.png", "Photo_fake.png", "Photo_first.png", "Photo_huge.png",
                                        "Photo_second.png", "Photo_wide.png", "notes.txt"}));
    for (int index = 0; index < photos.gallery->captureList.size(); ++index) {
        const auto& slot = *photos.gallery->captureList[index];
        SCOPED_TRACE(slot.fileName);
        EXPECT_EQ(slot.slotGameObject->name(), "Capture Slot " + std::to_string(index + 1));
        const bool photo = slot.fileName == "Photo_first.png" || slot.fileName == "Photo_second.png";
        EXPECT_EQ(bool(slot.capture->texture()), photo);
    }
    // A file that does not decode is not reported; one too big to read is.
    EXPECT_FALSE(photos.world.logged("Photo_fake.png"));
    EXPECT_FALSE(photos.world.logged("Photo_cut.png"));
    EXPECT_TRUE(photos.world.logged("Photo_wide.png is shown without its image"));
    EXPECT_TRUE(photos.world.logged("Photo_huge.png is shown without its image"));

    // A slot of a file that is not a photo deletes that file like any other.
    const int notes =
        photos.gallery->captureList.findIndex([](const auto& slot) { return slot->fileName == "notes.txt"; });
    photos.select(notes);
    photos.gallery->deleteCapture();
    EXPECT_FALSE(Files::exists(photos.folder + "notes.txt"));
    // Seven files had a slot, and one of them is now gone.
    EXPECT_EQ(photos.gallery->captureList.size(), 6);
}

// Oldest first, whatever the names: "z" written before "a" comes before it.
TEST(PhotoGallery, ListsThePhotosByTheTimeTheyWereTakenNotByName)
{
    Gallery photos;
    // The names run backwards through the alphabet, so sorting by name would give the reverse of
    // what is expected.
    for (const char* name : {"Photo_z.png", "Photo_m.png", "Photo_a.png"}) {
        photos.put(name, pngOf(8, 8));
        // The pause gives the files clearly different write times; with equal ones the order would
        // prove nothing.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    photos.gallery->openCaptureGallery();
    EXPECT_EQ(photos.shown(), (List<std::string>{"Photo_z.png", "Photo_m.png", "Photo_a.png"}));
}

TEST(PhotoGallery, RefusesAFolderNameThatIsEmptyOrLeavesTheDataFolder)
{
    // Covers an empty name, the parent, a path through the parent, an absolute path, a backslash,
    // and "Captures/../..", which begins inside the data folder and ends above it.
    for (const char* name : {"", "..", "../Elsewhere", "/tmp", "Captures/../..", "a\\b"}) {
        Gallery photos(name);
        // Lies directly in the data folder, which an empty name would stand for, so a gallery that
        // accepted that name would list it.
        ASSERT_TRUE(Files::write(photos.world.dataFolder() + "/secret.png", pngOf(8, 8)));
        photos.gallery->openCaptureGallery();
        EXPECT_TRUE(photos.shown().empty()) << name;
        EXPECT_TRUE(photos.world.logged("is refused")) << name;
        EXPECT_TRUE(Files::exists(photos.world.dataFolder() + "/secret.png")) << name;
    }
}

TEST(PhotoGallery, DeletesOnlyTheSelectedPhotoAndSeesAPhotoTakenInItsPlace)
{
    Gallery photos;
    photos.put("Photo_a.png", pngOf(8, 8));
    photos.put("Photo_b.png", pngOf(8, 8));
    photos.gallery->openCaptureGallery();
    ASSERT_EQ(photos.shown().size(), 2);

    photos.select(0);
    EXPECT_TRUE(photos.gallery->canDelete);
    photos.gallery->deleteCapture();
    EXPECT_FALSE(Files::exists(photos.folder + "Photo_a.png"));
    EXPECT_TRUE(Files::exists(photos.folder + "Photo_b.png"));
    // After a deletion nothing is selected, which -1 stands for, so a second delete cannot hit the
    // photo that moved into the free place.
    EXPECT_EQ(photos.gallery->currentCaptureIndex, -1);
    EXPECT_FALSE(photos.gallery->canDelete);

    // As many files as before, one of them new: the gallery loads again all the same.
    photos.put("Photo_c.png", pngOf(8, 8));
    photos.gallery->closeCaptureGallery();
    photos.gallery->openCaptureGallery();
    EXPECT_EQ(photos.shown(), (List<std::string>{"Photo_b.png", "Photo_c.png"}));

    // Opened again with nothing changed, the same slots stay.
    const Ref<SceneObject> first = photos.gallery->captureList[0]->slotGameObject;
    photos.gallery->openCaptureGallery();
    EXPECT_EQ(photos.gallery->captureList[0]->slotGameObject, first);
}

TEST(PhotoGallery, TheEnlargedViewWrapsAndShowsTheNextPhotoAfterADeletion)
{
    Gallery photos;
    for (const char* name : {"Photo_1.png", "Photo_2.png", "Photo_3.png"}) photos.put(name, pngOf(8, 8));
    photos.gallery->openCaptureGallery();
    ASSERT_EQ(photos.shown().size(), 3);

    photos.select(2);
    photos.gallery->expandCapture();
    EXPECT_TRUE(photos.gallery->expandedCaptureMenu->activeSelf());
    // From the last of three the view goes on to index 0, and one step back from there leads to
    // index 2 again.
    photos.gallery->expandNextCapture();
    EXPECT_EQ(photos.gallery->currentCaptureIndex, 0);
    photos.gallery->expandPreviousCapture();
    EXPECT_EQ(photos.gallery->currentCaptureIndex, 2);

    // The first of three deleted from the enlarged view: the third is shown.
    photos.select(0);
    // Without Photo_1, Photo_2 moves to index 0 and Photo_3 to index 1. The view goes on to index
    // 1, so it passes over Photo_2.
    photos.gallery->deleteExpandedCapture();
    EXPECT_EQ(photos.shown(), (List<std::string>{"Photo_2.png", "Photo_3.png"}));
    EXPECT_EQ(photos.gallery->captureList[photos.gallery->currentCaptureIndex]->fileName, "Photo_3.png");
    EXPECT_EQ(photos.gallery->expandedCaptureImage->texture(), photos.gallery->captureList[1]->capture->texture());

    // Two photos are left, so the second call deletes the last one. With nothing more to show, the
    // enlarged menu closes.
    photos.gallery->deleteExpandedCapture();
    photos.gallery->deleteExpandedCapture();
    EXPECT_TRUE(photos.shown().empty());
    EXPECT_FALSE(photos.gallery->expandedCaptureMenu->activeSelf());
    EXPECT_TRUE(Files::list(photos.folder).empty());
}

TEST(PhotoGallery, APhotoIsAPngNamedFromTheSettingWithTenToNineteenRandomCharacters)
{
    Gallery photos;
    const Ref<Camera> camera = photos.world.build<Camera>(R"(
        name: Lens
        components: {Camera: {}}
    )");
    // A size of parts of a pixel is cut to whole pixels.
    photos.gallery->captureResolution = {64.9f, 36.6f};
    // The photos are taken without opening the gallery. Each needs a name of its own, as a
    // repeated one would leave fewer than three files.
    for (int photo = 0; photo < 3; ++photo) photos.gallery->takeCapture(camera);

    const List<std::string> files = Files::list(photos.folder);
    ASSERT_EQ(files.size(), 3);
    for (const std::string& path : files) {
        const std::string name = Files::nameOf(path);
        EXPECT_THAT(name, testing::MatchesRegex("Photo_[a-z0-9]{10,19}\\.png"));
        const auto bytes = *Files::read(path);
        // The size is read from the file's own bytes, so it is that of the picture as saved. The
        // span does not own them, which is why they are kept in a local variable.
        const auto picture = Picture::readSize(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, 64);
        EXPECT_EQ(picture->height, 36);
    }
}

}
