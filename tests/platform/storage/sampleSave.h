/*
 * Holds the types that the record tests load and save; streams refer to them by name, as in
 * sampleSave+folderInfo, so renaming a type or member breaks the match.
 */
#pragma once
#include "platform/storage/storage.h"

namespace Torvane {

/// The records of tests/fixtures/nrbf/Fixtures.cs.
struct sampleSave {
    enum class difficulty { easy, normal, hard };

    struct itemInfo {
        std::string Name = "New Object";
        int amount = 0;
    };

    struct slotInfo {
        int saveNumber = 0;
        std::string chapter;
        float playTime = 0;
        bool showSaveSlot = false;
        DateTime saveDate;
        difficulty level = difficulty::easy;
        List<Shared<itemInfo>> items;
        List<std::string> blueprints;
        List<bool> flags;
        List<difficulty> beaten;
    };

    /// Can hold itself, which lets a stream describe a cycle.
    struct folderInfo {
        List<Shared<folderInfo>> children;
        // Not zero, so a default that was kept differs from a member that was cleared.
        int addedLater = 7;
    };
};

}
