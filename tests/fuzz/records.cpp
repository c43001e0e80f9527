#include "fuzz/fuzz.h"
#include "input/actions/inputManager.h"
#include "platform/storage/internal/nrbfRecords.h"
#include "save/records/persistanceElementOnSceneInfo.h"
#include "save/records/persistanceInventoryInfo.h"
#include "save/records/persistanceOptionsInfo.h"
#include "save/records/persistanceTravelStationInfo.h"
#include "save/records/persistanceWeaponInfo.h"
#include "save/records/saveStationInfo.h"

namespace Torvane::Fuzz {

namespace {

template <class T> void decodeAs(const Nrbf::Document& document)
{
    T value{};
    try {
        Nrbf::fromDocument(document, typeOf<T>, &value);
    } catch (const Nrbf::Error&) {
        // Refused: a save file that does not hold this kind of list.
    }
}

/// Each stream as every file that the game keeps would take it: the slots' index, each save component, the
/// bindings and the touch layout.
void decodeAsEveryFile(const Nrbf::Document& document)
{
    decodeAs<List<Shared<saveStationInfo>>>(document);
    decodeAs<List<Shared<persistanceElementsOnSceneBySaveSlotInfo>>>(document);
    decodeAs<List<Shared<persistancePlayerStatsListBySaveSlotInfo>>>(document);
    decodeAs<List<Shared<persistancePlayerSkillsListBySaveSlotInfo>>>(document);
    decodeAs<List<Shared<persistanceInventoryListBySaveSlotInfo>>>(document);
    decodeAs<List<Shared<persistancePlayerOptionsListBySaveSlotInfo>>>(document);
    decodeAs<List<Shared<persistanceBlendshapesListBySaveSlotInfo>>>(document);
    decodeAs<List<Shared<persistanceTravelStationListBySaveSlotInfo>>>(document);
    decodeAs<List<Shared<persistanceWeaponListBySaveSlotInfo>>>(document);
    decodeAs<List<Shared<persistanceWeaponAttachmentListBySaveSlotInfo>>>(document);
    decodeAs<List<Shared<persistanceMeleeWeaponListBySaveSlotInfo>>>(document);
    decodeAs<List<Shared<inputManager::multiAxes>>>(document);
    decodeAs<List<float>>(document);
}

}

void readRecords(Input input)
{
    std::string_view bytes = textOf(input);
    try {
        while (!bytes.empty()) decodeAsEveryFile(Nrbf::parse(bytes));
    } catch (const Nrbf::Error&) {
        // Refused as damaged, as the game refuses it.
    }
}

}
