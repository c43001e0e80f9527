#pragma once
#include "platform/gameplay.h"

/// The preferences through which one scene tells the next what to load and where the player arrives. Flags are 0 or
/// 1, and angles are Euler degrees. The next scene's `gameManager` reads and then clears them.
namespace Torvane::handOverKeys {

/// The keys of x, y and z.
using VectorKeys = std::array<std::string_view, 3>;

inline constexpr std::string_view loadingGame = "loadingGame";  ///< A hand-over is pending.
/// The build index of the scene that the hand-over is written for. Another scene that starts while it is pending, as
/// after a quit on the loading screen, drops it unread.
inline constexpr std::string_view sceneIndex = "handOverSceneIndex";
inline constexpr std::string_view saveNumber = "saveNumber";
inline constexpr std::string_view saveStationId = "currentSaveStationId";

inline constexpr VectorKeys position{"saveStationPositionX", "saveStationPositionY", "saveStationPositionZ"};
inline constexpr VectorKeys rotation{"saveStationRotationX", "saveStationRotationY", "saveStationRotationZ"};
inline constexpr std::string_view useRaycastToPlacePlayer = "useRaycastToPlacePlayer";

inline constexpr std::string_view useCameraOrientation = "usePlayerCameraOrientation";
inline constexpr VectorKeys cameraRotation{"playerCameraRotationX", "playerCameraRotationY", "playerCameraRotationZ"};
inline constexpr std::string_view cameraPitch = "playerCameraPivotRotationX";

inline constexpr std::string_view changingScene = "savingGameToChangeScene";  ///< Arrive at the trigger below.
inline constexpr std::string_view levelManagerID = "levelManagerIDToLoad";

inline constexpr std::string_view isPlayerDriving = "isPlayerDriving";
inline constexpr std::string_view vehicleName = "currentVehicleName";
inline constexpr std::string_view vehicleElementScene = "currentVehicleElementScene";
inline constexpr std::string_view vehicleElementID = "currentVehicleElementID";

/// Asks for the keys to be cleared shortly after the start, although no hand-over is pending.
inline constexpr std::string_view deleteAfterStart = "Delete Player Prefs Active";

/// Read at every start, and not cleared with the others.
inline constexpr std::string_view chapterInfo = "chapterInfo";

}
