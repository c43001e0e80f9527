#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class gameManager;

/// Takes photos and shows them in a gallery. A photo is what a camera sees, saved as a PNG file in the capture folder
/// of the data folder; the gallery is a scrolling list of slots with thumbnails, an enlarged view that pages through
/// them, and deletion. Every file directly in that folder has a slot; one that is not an image has an empty one.
class cameraCaptureSystem : public Component {
public:
    /// One slot of the gallery.
    struct captureButtonInfo {
        Ref<SceneObject> slotGameObject;
        Ref<Button> button;
        Ref<RawImage> capture;  ///< Shows the photo.
        std::string fileName;  ///< Without its folder.
    };

    // Settings
    bool useScreenResolution = false;
    Vec2 captureResolution{640, 360};  ///< Pixels, when not the screen's.
    Color disableButtonsColor{0.5f, 0.5f, 0.5f, 0.5f};
    Color originalColor{1, 1, 1, 1};

    // Scene
    Ref<ScrollView> captureListScrollRect;
    Ref<Scrollbar> scrollBar;
    Ref<SceneObject> captureSlotPrefab;  ///< Kept hidden.
    Ref<SceneObject> expandedCaptureMenu;
    Ref<RawImage> expandedCaptureImage;
    Ref<Image> expandButton;
    Ref<Image> deleteButton;
    Ref<Camera> customCameraForEditorCaptures;

    // Copied from the game manager
    bool useRelativePath = false;
    std::string captureFolderName;
    std::string captureFileName;

    static constexpr const char* glyphs = "abcdefghijklmnopqrstuvwxyz0123456789";
    /// Photo files larger than this are not read: their slots stay empty.
    static constexpr size_t maxPhotoFileSize = 32 << 20;
    /// Photos wider or taller than this, in pixels, are not decoded or taken.
    static constexpr int maxPhotoSide = 4096;
    /// The gallery shows at most this many photos, the oldest first.
    static constexpr int maxPhotosShown = 500;

    // State
    bool galleryOpened = false;
    int currentCaptureIndex = -1;
    std::string currentSaveDataPath;  ///< With a "/" at the end; empty while the folder is refused.
    bool checkSettingsInitialized = false;
    bool canDelete = false;
    bool canExpand = false;
    List<Shared<captureButtonInfo>> captureList;
    int previousCaptureAmountInFolder = 0;
    Ref<gameManager> gameSystemManager;

    // Photos
    void takeCapture(Ref<Camera> camera);
    void takeCaptureWithCameraEditor();

    // The gallery
    void openCaptureGallery();
    void openOrCloseCapturesGallery(bool state);
    void closeCaptureGallery() { openOrCloseCapturesGallery(false); }
    void loadCaptures();
    void addCaptureSlot(int index, std::string fileName);
    void getSaveButtonSelected(Ref<Button> button);
    void changeButtonsColor(bool deleteState, bool expandState);
    void expandCapture();
    void expandNextCapture();
    void expandPreviousCapture();
    void closeExpandCaptureMenu() { changeButtonsColor(false, false); }
    void deleteCapture();
    void deleteExpandedCapture();
    void destroyCaptureSlot(int index);

    // The folder
    std::string getDataPath();
    void checkSettings();
    void setMainSettings();
    /// Design time only.
    void updateComponent() {}

    /// Whether a file name may be read or deleted: a plain name, with no folder in it.
    static bool isPhotoFileName(const std::string& fileName);
    /// The files in the folder, whatever their extension, oldest first, by file name.
    List<std::string> listPhotoFiles();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    std::string newPhotoFileName();
    Ref<Texture> loadPhoto(const std::string& fileName) const;
    void showSlotInExpandedView();
    void deletePhotoFile(const std::string& fileName);
    void resetScroll();
    void destroyAllSlots();
    /// The names of the photos in the slots, to tell whether the folder changed.
    List<std::string> previousCaptureNames;
};

}
