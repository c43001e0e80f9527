#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Makes an object scannable by the scanner visor: the name and description that the visor shows, whether it has been
/// read, and the scanned-objects log, "dataBase.txt" in the data folder, which designers append to and trim by events.
class scanElementInfo : public Component {
public:
    /// One object's entry. Its fields are stored in this order in the log.
    struct elementInfo {
        std::string name;  ///< Shown by the visor when the scan completes.
        std::string info;  ///< The description shown beside the name.
        bool read = false;  ///< Scanned already.
        int id = 0;  ///< Larger than every id in the log when it was appended; 0 once removed.
    };

    // Settings
    elementInfo dataObject;
    Ref<SceneObject> dataGameObject;  ///< Whose health or vehicle the visor's weak-spot option reads.
    bool useCustomScanSpeed = false;
    float customScanSpeed = 0;  ///< Progress per second, in place of the visor's.
    bool showDebugPrint = false;  ///< Print the log's records whenever it is read for diagnosis.
    bool useEventFunction = false;
    Event<> eventFunction;  ///< When a scan completes.

    // State
    bool objectScanned = false;  ///< This object's record is in the log.

    /// Records larger than this are refused whole, as is a log of more records than `maxLogRecords`.
    static constexpr int maxLogRecords = 4096;
    static constexpr size_t maxTextLength = 4096;

    /// The log's records; empty when it is missing, and empty with a message when it is damaged.
    List<elementInfo> getList() const;
    void saveElement();
    void removeELement();
    void saveList(const List<elementInfo>& list);
    void readDataBase();
    bool isScanned() const { return dataObject.read; }
    void scanObject();

    /// Where the log lives.
    static std::string logPath();

    /// Reads the log; false, with a message, when it is there but cannot be read as a list of records.
    static bool readLog(List<elementInfo>& records);
};

}
