#include "camera/scanner/scanElementInfo.h"

#include "platform/storage/Files.h"
#include "platform/storage/RecordFile.h"

#include <algorithm>

namespace Torvane {

std::string scanElementInfo::logPath()
{
    return Files::dataFolder() + "/dataBase.txt";
}

bool scanElementInfo::readLog(List<elementInfo>& records)
{
    records.clear();
    const std::string path = logPath();
    if (!Files::exists(path)) {
        if (Files::folderExists(path)) {
            Log::warning("WARNING: the scanned-objects log {} is a folder, so nothing is read from or written to it",
                         path);
            return false;
        }
        return true;
    }

    // A log that is not whole is left as it is, so that what it holds is not written over.
    if (!RecordFile::isWhole(path)) {
        Log::error("The scanned-objects log {} is damaged or too large, so it is left as it is", path);
        return false;
    }
    List<elementInfo> loaded;
    if (!RecordFile::load(path, loaded)) {
        Log::error("The scanned-objects log {} does not hold a list of scanned objects", path);
        return false;
    }
    const bool tooLong = loaded.any([](const elementInfo& record) {
        return record.name.size() > maxTextLength || record.info.size() > maxTextLength;
    });
    if (loaded.size() > maxLogRecords || tooLong) {
        Log::error("The scanned-objects log {} holds more than a log of scanned objects can, so it is left as it is",
                   path);
        return false;
    }
    records = std::move(loaded);
    return true;
}

List<scanElementInfo::elementInfo> scanElementInfo::getList() const
{
    List<elementInfo> records;
    readLog(records);
    return records;
}

void scanElementInfo::saveElement()
{
    if (objectScanned) return;

    List<elementInfo> records;
    if (!readLog(records)) return;

    // One above the largest id, so that an id freed by a removal is never handed out again while a later one is kept.
    int largestId = 0;
    for (const elementInfo& record : records) largestId = std::max(largestId, record.id);
    const int previousId = dataObject.id;
    dataObject.id = largestId + 1;
    records.add(dataObject);
    if (!RecordFile::save(logPath(), records)) {
        dataObject.id = previousId;
        return;
    }
    objectScanned = true;
}

void scanElementInfo::removeELement()
{
    List<elementInfo> records;
    if (!readLog(records)) return;

    const int index = records.findIndex([&](const elementInfo& record) { return record.id == dataObject.id; });
    if (index < 0) return;

    records.removeAt(index);
    if (!RecordFile::save(logPath(), records)) return;
    objectScanned = false;
    dataObject.id = 0;
    // The rewrite reads the log back once, as `saveList` does, and the removal once more.
    readDataBase();
    readDataBase();
}

void scanElementInfo::saveList(const List<elementInfo>& list)
{
    if (RecordFile::save(logPath(), list)) readDataBase();
}

void scanElementInfo::readDataBase()
{
    List<elementInfo> records;
    if (!readLog(records) || !showDebugPrint) return;
    for (const elementInfo& record : records) Log::info("{} {}", record.id, record.info);
}

void scanElementInfo::scanObject()
{
    dataObject.read = true;
    if (useEventFunction && eventFunction.storedListenerCount() > 0) eventFunction();
}

}
