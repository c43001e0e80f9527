/*
 * Saves what a camera renders as PNG files in one folder and keeps a list of gallery slots in step
 * with that folder. Both halves go through checkSettings, which works out currentSaveDataPath;
 * while that path is empty, photos are neither taken, listed nor deleted. loadCaptures lists the
 * folder, rebuilds the slots when the names differ from the last load, and gives each readable
 * image a texture that its slot owns until destroyCaptureSlot. currentCaptureIndex points into
 * captureList and is shared by selection, the enlarged view and deletion, so removing a slot has
 * to be followed by setting it anew.
 */
#include "camera/photos/cameraCaptureSystem.h"

#include "camera/photos/captureSlot.h"
#include "core/startup/gameManager.h"
#include "platform/storage/Files.h"

#include <algorithm>

namespace Torvane {

namespace {

constexpr uint8_t pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool hasPngSignature(std::string_view bytes)
{
    // The length is tested first because std::equal reads as many bytes as the signature has. The
    // cast matters where char is signed: 0x89 would be held as -119 and never equal 137.
    return bytes.size() >= sizeof(pngSignature) &&
           std::equal(std::begin(pngSignature), std::end(pngSignature), bytes.begin(),
                      [](uint8_t expected, char actual) { return expected == static_cast<uint8_t>(actual); });
}

/// A folder or file name from settings: never empty, and never a way out of where it is meant to be.
bool leavesItsPlace(const std::string& name)
{
    // The empty test has to come first, since front() on an empty string is undefined.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos)
        return true;
    size_t start = 0;
    // Each step between slashes is checked: "a/b" passes, "a/../b" fails on its second step. The
    // bound is <= so that "a/" still yields its empty last step and is refused.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view step = std::string_view(name).substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return true;
        start = end + 1;
    }
    return false;
}

}

void cameraCaptureSystem::onStart()
{
    // Only the copies made by addCaptureSlot are switched on.
    if (captureSlotPrefab) captureSlotPrefab->setActive(false);
    changeButtonsColor(false, false);
    if (expandedCaptureMenu) expandedCaptureMenu->setActive(false);
    setMainSettings();
}

void cameraCaptureSystem::onDestroy()
{
    // The slots' textures were created by loadPhoto, and destroying the slots is what releases
    // them.
    destroyAllSlots();
}

// ---- The folder ----

void cameraCaptureSystem::setMainSettings()
{
    if (!gameSystemManager) gameSystemManager = findInScene<gameManager>();
    // Without a manager the folder and file names keep the values they already have.
    if (!gameSystemManager) return;
    useRelativePath = gameSystemManager->useRelativePath;
    captureFolderName = gameSystemManager->getSaveCaptureFolder();
    captureFileName = gameSystemManager->getSaveCaptureFileName();
}

void cameraCaptureSystem::checkSettings()
{
    // The path is worked out once; a later change of captureFolderName does not move it.
    if (checkSettingsInitialized) return;
    checkSettingsInitialized = true;
    // A gallery on a page that has never been shown has not started yet, and a photo may come first.
    if (!gameSystemManager) setMainSettings();
    currentSaveDataPath = getDataPath();
}

std::string cameraCaptureSystem::getDataPath()
{
    // An empty or escaping folder name would open the whole data folder, or another, to the gallery.
    if (leavesItsPlace(captureFolderName)) {
        Log::error("The photo folder \"{}\" is refused: it must be a folder name inside the data folder",
                   captureFolderName);
        return {};
    }
    // A relative path uses the folder name as it stands; otherwise "Photos" becomes the data
    // folder, "/" and "Photos". The slash added on return lets callers append a bare file name,
    // and an empty result means there is no usable folder.
    const std::string folder = useRelativePath ? captureFolderName : Files::dataFolder() + "/" + captureFolderName;
    if (!Files::folderExists(folder) && !Files::createFolder(folder)) return {};
    return folder + "/";
}

bool cameraCaptureSystem::isPhotoFileName(const std::string& fileName)
{
    // leavesItsPlace alone accepts "a/b.png", because a folder setting may be nested; a photo's
    // name may not be.
    return !leavesItsPlace(fileName) && fileName.find('/') == std::string::npos;
}

List<std::string> cameraCaptureSystem::listPhotoFiles()
{
    checkSettings();
    List<std::string> names;
    if (currentSaveDataPath.empty()) return names;

    struct photo {
        std::string name;
        DateTime created;
    };
    std::vector<photo> photos;
    for (const std::string& path : Files::list(currentSaveDataPath)) {
        const std::string name = Files::nameOf(path);
        if (isPhotoFileName(name)) photos.push_back({name, Files::creationTime(path)});
    }
    // Stable, so files with the same creation time keep the order in which they were listed and
    // the gallery does not reshuffle between loads.
    std::stable_sort(photos.begin(), photos.end(),
                     [](const photo& a, const photo& b) { return a.created < b.created; });
    if (static_cast<int>(photos.size()) > maxPhotosShown) {
        Log::warning("WARNING: the photo folder {} holds {} photos; the gallery shows the first {}",
                     currentSaveDataPath, photos.size(), maxPhotosShown);
        // Cutting after the sort drops the newest ones: with 520 files, the latest 20 get no slot.
        photos.resize(maxPhotosShown);
    }
    for (photo& entry : photos) names.add(std::move(entry.name));
    return names;
}

// ---- Photos ----

std::string cameraCaptureSystem::newPhotoFileName()
{
    const std::string_view characters = glyphs;
    const auto randomGlyph = [&] { return characters[Random::range(0, static_cast<int>(characters.size()))]; };

    // With the prefix "Photo" this gives "Photo_", a random run of glyphs and ".png". A name
    // already in the folder gets one glyph more, so that the older photo is not overwritten.
    std::string name = captureFileName + "_";
    const int length = Random::range(10, 20);
    for (int index = 0; index < length; ++index) name += randomGlyph();
    if (Files::exists(currentSaveDataPath + name + ".png")) name += randomGlyph();
    return name + ".png";
}

void cameraCaptureSystem::takeCapture(Ref<Camera> camera)
{
    checkSettings();
    if (!camera) return;
    if (currentSaveDataPath.empty()) return;
    // The folder setting may contain "/", but here it would put the photo in a subfolder that the
    // gallery does not list.
    if (leavesItsPlace(captureFileName) || captureFileName.find('/') != std::string::npos) {
        Log::error("The photo file name \"{}\" is refused: it must be a plain name", captureFileName);
        return;
    }

    const Vec2 size = useScreenResolution ? Screen::size() : captureResolution;
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // The same limit as in loadPhoto, so a photo is not saved at a size the gallery would refuse
    // to show.
    if (width <= 0 || height <= 0 || width > maxPhotoSide || height > maxPhotoSide) {
        Log::warning("WARNING: a photo of {} by {} pixels cannot be taken; set the capture resolution", width, height);
        return;
    }

    // The camera renders into a target of its own and is given its own back before the file is written.
    const Picture picture = camera->capture(width, height);
    if (picture.width == 0) return;
    const std::vector<uint8_t> png = picture.encodePng();
    // The view points into png without copying it, so png has to outlive the write. The gallery is
    // not refreshed here; the new photo gets its slot at the next loadCaptures.
    Files::write(currentSaveDataPath + newPhotoFileName(),
                 std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

void cameraCaptureSystem::takeCaptureWithCameraEditor()
{
    // Reads the manager's settings anew on every call, as onStart may not have run.
    setMainSettings();
    takeCapture(customCameraForEditorCaptures);
}

// ---- The gallery ----

void cameraCaptureSystem::openCaptureGallery()
{
    galleryOpened = true;
    loadCaptures();
}

void cameraCaptureSystem::openOrCloseCapturesGallery(bool state)
{
    galleryOpened = state;
    if (state) {
        loadCaptures();
        return;
    }
    // The slots and their textures stay in place, so reopening an unchanged folder only costs the
    // listing.
    changeButtonsColor(false, false);
    if (expandedCaptureMenu) expandedCaptureMenu->setActive(false);
}

Ref<Texture> cameraCaptureSystem::loadPhoto(const std::string& fileName) const
{
    const std::string path = currentSaveDataPath + fileName;
    // The checks run from cheap to costly: file size, signature, dimensions, and only then the
    // full decode. Every failure returns null, which leaves the slot without an image; on success
    // the caller owns the texture.
    const std::optional<std::string> bytes = Files::read(path, maxPhotoFileSize);
    if (!bytes) {
        Log::warning("WARNING: the photo {} is shown without its image: it cannot be read or is larger than {} bytes",
                     fileName, maxPhotoFileSize);
        return nullptr;
    }
    // A file that is not an image keeps its slot, empty, and nothing is said of it.
    if (!hasPngSignature(*bytes)) return nullptr;
    // A view into bytes, which must stay alive until decode has finished.
    const auto span = std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
    const std::optional<Picture> header = Picture::readSize(span);
    if (!header) return nullptr;
    // Tested before decoding because a small compressed file can unpack to a huge picture: 4096 by
    // 4096 pixels already take 64 MB at four bytes each.
    if (header->width > maxPhotoSide || header->height > maxPhotoSide) {
        Log::warning("WARNING: the photo {} is shown without its image: it is larger than {} pixels a side", fileName,
                     maxPhotoSide);
        return nullptr;
    }
    std::optional<Picture> picture = Picture::decode(span);
    if (!picture) return nullptr;
    const Ref<Texture> texture = Texture::create(std::move(*picture));
    texture->setFilter(Texture::Filter::trilinear);
    return texture;
}

void cameraCaptureSystem::loadCaptures()
{
    const List<std::string> names = listPhotoFiles();

    // The names, not only their number: one photo deleted and another taken would otherwise go unseen.
    if (names.size() == previousCaptureAmountInFolder && names == previousCaptureNames) return;
    previousCaptureAmountInFolder = names.size();
    previousCaptureNames = names;

    // The old slots must go first, as the new ones are numbered from 0 and index is used below to
    // find the slot just added.
    destroyAllSlots();

    int index = 0;
    for (const std::string& name : names) {
        // A file may vanish between the listing and this point. It is skipped without advancing
        // index, so index keeps matching the position in captureList.
        if (!Files::exists(currentSaveDataPath + name)) continue;
        addCaptureSlot(index, name);
        if (const Ref<Texture> photo = loadPhoto(name)) {
            // Without a prefab addCaptureSlot adds nothing, and a slot may have no image to show
            // the photo in; the texture then has no owner and is destroyed at once.
            if (captureList.hasIndex(index) && captureList[index]->capture)
                captureList[index]->capture->setTexture(photo);
            else
                destroy(photo);
        }
        ++index;
    }
    resetScroll();
}

void cameraCaptureSystem::addCaptureSlot(int index, std::string fileName)
{
    if (!captureSlotPrefab) return;
    const Ref<Transform> parent = captureSlotPrefab->transform()->parent();
    const Ref<SceneObject> slot = instantiate(captureSlotPrefab, captureSlotPrefab->transform()->position(),
                                              captureSlotPrefab->transform()->rotation(), parent);
    // The copy is made from a hidden prefab, so it has to be switched on.
    slot->setActive(true);
    slot->transform()->setLocalScale(Vec3::one);
    slot->setName("Capture Slot " + std::to_string(index + 1));

    Shared<captureButtonInfo> info = makeShared<captureButtonInfo>();
    // The prefab's captureSlot supplies the button and image references. The slot object is filled
    // in when it left that unset, because destroyCaptureSlot needs it to remove the object from
    // the scene.
    if (const auto component = slot->getComponent<captureSlot>()) *info = component->captureInfo;
    if (!info->slotGameObject) info->slotGameObject = slot;
    info->fileName = std::move(fileName);
    captureList.add(info);
}

void cameraCaptureSystem::getSaveButtonSelected(Ref<Button> button)
{
    // A button that belongs to no slot, or a null one, clears the selection and greys out both
    // actions.
    currentCaptureIndex = -1;
    for (int index = 0; index < captureList.size(); ++index)
        if (button && captureList[index]->button == button) currentCaptureIndex = index;
    changeButtonsColor(currentCaptureIndex >= 0, currentCaptureIndex >= 0);
}

void cameraCaptureSystem::changeButtonsColor(bool deleteState, bool expandState)
{
    if (deleteButton) deleteButton->setColor(deleteState ? originalColor : disableButtonsColor);
    if (expandButton) expandButton->setColor(expandState ? originalColor : disableButtonsColor);
    // These flags, not the colours, are what deleteCapture and expandCapture test.
    canDelete = deleteState;
    canExpand = expandState;
}

// ---- The enlarged view ----

void cameraCaptureSystem::showSlotInExpandedView()
{
    if (!captureList.hasIndex(currentCaptureIndex) || !expandedCaptureImage) return;
    const Ref<RawImage> image = captureList[currentCaptureIndex]->capture;
    // The enlarged view shares the thumbnail's texture rather than copying it, which is why
    // destroyCaptureSlot also clears it here.
    expandedCaptureImage->setTexture(image ? image->texture() : Ref<Texture>());
}

void cameraCaptureSystem::expandCapture()
{
    if (currentCaptureIndex < 0 || !canExpand) return;
    if (expandedCaptureMenu) expandedCaptureMenu->setActive(true);
    showSlotInExpandedView();
}

void cameraCaptureSystem::expandNextCapture()
{
    if (!galleryOpened || captureList.empty()) return;
    // Wraps round: with three photos, 2 is followed by 0. With nothing selected, -1 leads to 0.
    currentCaptureIndex = currentCaptureIndex + 1 >= captureList.size() ? 0 : currentCaptureIndex + 1;
    showSlotInExpandedView();
}

void cameraCaptureSystem::expandPreviousCapture()
{
    if (!galleryOpened || captureList.empty()) return;
    // Wraps the other way: with three photos, 0 goes to 2, and so does -1.
    currentCaptureIndex = currentCaptureIndex - 1 < 0 ? captureList.size() - 1 : currentCaptureIndex - 1;
    showSlotInExpandedView();
}

// ---- Deleting ----

void cameraCaptureSystem::deletePhotoFile(const std::string& fileName)
{
    checkSettings();
    // Only a photo of the gallery's own folder, by a name that the gallery listed.
    if (currentSaveDataPath.empty() || !isPhotoFileName(fileName)) {
        Log::warning("WARNING: \"{}\" is not a photo of the gallery, so it is not deleted", fileName);
        return;
    }
    const std::string path = currentSaveDataPath + fileName;
    if (Files::exists(path)) Files::remove(path);
}

void cameraCaptureSystem::destroyCaptureSlot(int index)
{
    if (!captureList.hasIndex(index)) {
        Log::warning("WARNING: there is no photo slot {} to remove", index);
        return;
    }
    const Shared<captureButtonInfo> slot = captureList[index];
    if (slot->capture) {
        // The texture is remembered before the slot lets go of it, then taken off the enlarged
        // view if shown there, and destroyed last so that no image still displays it.
        const Ref<Texture> photo = slot->capture->texture();
        slot->capture->setTexture(nullptr);
        if (expandedCaptureImage && expandedCaptureImage->texture() == photo) expandedCaptureImage->setTexture(nullptr);
        if (photo) destroy(photo);
    }
    if (slot->slotGameObject) destroy(slot->slotGameObject);
    // Later slots move down by one, so any index held by a caller may now mean another photo.
    captureList.removeAt(index);
}

// Goes from the end so that no remaining slot has to move.
void cameraCaptureSystem::destroyAllSlots()
{
    while (!captureList.empty()) destroyCaptureSlot(captureList.size() - 1);
}

void cameraCaptureSystem::resetScroll()
{
    if (captureListScrollRect) captureListScrollRect->setVerticalNormalizedPosition(0.5f);
    if (scrollBar) scrollBar->setValue(1);
}

void cameraCaptureSystem::deleteCapture()
{
    if (!captureList.hasIndex(currentCaptureIndex) || !canDelete) return;
    // The file name is read from the slot, so the file has to be deleted before the slot.
    // previousCaptureNames still holds the name, which makes the next loadCaptures rebuild the
    // list.
    deletePhotoFile(captureList[currentCaptureIndex]->fileName);
    destroyCaptureSlot(currentCaptureIndex);
    // Left as it was, the index would select the photo that moved into the gap.
    currentCaptureIndex = -1;
    changeButtonsColor(false, false);
    resetScroll();
}

void cameraCaptureSystem::deleteExpandedCapture()
{
    Log::info("Deleting the photo of slot {}", currentCaptureIndex);
    if (!captureList.hasIndex(currentCaptureIndex)) return;

    const int deletedIndex = currentCaptureIndex;
    deletePhotoFile(captureList[deletedIndex]->fileName);
    destroyCaptureSlot(deletedIndex);
    if (captureList.empty()) {
        if (expandedCaptureMenu) expandedCaptureMenu->setActive(false);
        changeButtonsColor(false, false);
    } else if (deletedIndex + 1 < captureList.size()) {
        expandNextCapture();
    } else {
        // When the last of five is deleted, the index is still 4 and stepping back gives 3, the
        // new last photo. With one photo left, it wraps to 0.
        expandPreviousCapture();
    }
    resetScroll();
}

}
