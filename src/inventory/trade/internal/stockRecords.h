#pragma once
#include "inventory/items/inventoryListManager.h"
#include "inventory/trade/inventoryBankManager.h"

namespace Torvane::stockRecords {

/// The switches and factors that price a stock: the scene vendor's, or a shop counter's own.
struct Pricing {
    bool useGeneralBuyPriceMultiplier = false;
    float generalBuyPriceMultiplayerPercentage = 0;
    bool useGeneralSellPriceMultiplier = false;
    float generalSellPriceMultiplayerPercentage = 0;
    bool infiniteVendorAmountAvailable = false;
};

/// The pricing of a stock holder: the scene vendor, or a shop counter's own stock.
template <class Holder> Pricing pricingOf(const Holder& holder)
{
    return {
        .useGeneralBuyPriceMultiplier = holder.useGeneralBuyPriceMultiplier,
        .generalBuyPriceMultiplayerPercentage = holder.generalBuyPriceMultiplayerPercentage,
        .useGeneralSellPriceMultiplier = holder.useGeneralSellPriceMultiplier,
        .generalSellPriceMultiplayerPercentage = holder.generalSellPriceMultiplayerPercentage,
        .infiniteVendorAmountAvailable = holder.infiniteVendorAmountAvailable,
    };
}

/// The catalogue's record that a reference names, or none when either index lies outside the catalogue.
inline Shared<inventoryInfo> catalogueRecord(const inventoryListManager& catalogue, const inventoryListElement& element)
{
    const auto& categories = catalogue.inventoryCategoryInfoList;
    if (!categories.hasIndex(element.categoryIndex) || !categories[element.categoryIndex]) return {};
    const auto& records = categories[element.categoryIndex]->inventoryList;
    if (!records.hasIndex(element.elementIndex)) return {};
    return records[element.elementIndex];
}

/// A holder's copy of the record that a reference names, with the reference's amount.
inline Shared<inventoryInfo> heldCopy(const inventoryInfo& record, const inventoryListElement& element)
{
    Shared<inventoryInfo> copy = inventoryInfo::copyOf(record);
    copy->Name = record.Name;
    copy->amount = element.amount;
    return copy;
}

/// Prices a stock copy from its pick. Prices stay floats: the money account truncates what it takes and pays.
inline void price(inventoryInfo& copy, const inventoryInfo& record, const inventoryListElement& pick,
                  const Pricing& pricing)
{
    copy.vendorPrice = pricing.useGeneralBuyPriceMultiplier
                           ? record.vendorPrice * pricing.generalBuyPriceMultiplayerPercentage
                           : pick.vendorPrice;
    copy.sellPrice = pricing.useGeneralSellPriceMultiplier
                         ? record.sellPrice * pricing.generalSellPriceMultiplayerPercentage
                         : pick.sellPrice;
    copy.infiniteVendorAmountAvailable = pricing.infiniteVendorAmountAvailable || pick.infiniteAmount;
    if (pick.useMinLevelToBuy) {
        copy.useMinLevelToBuy = true;
        copy.minLevelToBuy = pick.minLevelToBuy;
    }
    copy.spawnObject = pick.spawnObject;
}

/// Design time: the catalogue's category names, and for each category the names of its objects.
inline void listCatalogueNames(const inventoryListManager& catalogue, List<std::string>& categoryNames,
                               List<Shared<inventoryBankManager::inventoryManagerStringInfo>>& objectNames)
{
    categoryNames.clear();
    objectNames.clear();
    for (const Shared<inventoryCategoryInfo>& category : catalogue.inventoryCategoryInfoList) {
        categoryNames.add(category->Name);
        auto names = makeShared<inventoryBankManager::inventoryManagerStringInfo>();
        names->Name = category->Name;
        for (const Shared<inventoryInfo>& record : category->inventoryList)
            names->inventoryManagerListString.add(record->Name);
        objectNames.add(names);
    }
}

/// Design time: each reference takes the object name that designers gave it as its own.
inline void setNamesFromLabels(const List<Shared<inventoryListElement>>& references)
{
    for (const Shared<inventoryListElement>& reference : references) reference->Name = reference->inventoryObjectName;
}

/// Design time: a new reference, named "New Object", with the defaults of a reference.
inline void addNewReference(List<Shared<inventoryListElement>>& references)
{
    references.add(share(inventoryListElement{.Name = "New Object"}));
}

// Adding, counting and removing by name, as the bank and a box with a list of its own do it.

inline void addByName(List<Shared<inventoryInfo>>& list, const inventoryListManager* catalogue,
                      std::string_view objectName, int amountToAdd)
{
    if (const Shared<inventoryInfo> held = list.findByName(objectName)) {
        held->amount += amountToAdd;
        return;
    }
    if (!catalogue) return;
    const Shared<inventoryInfo> record = catalogue->getInventoryInfoFromName(objectName);
    if (!record) return;
    Shared<inventoryInfo> copy = inventoryInfo::copyOf(*record);
    copy->amount = amountToAdd;
    list.add(copy);
}

inline int amountByName(const List<Shared<inventoryInfo>>& list, std::string_view objectName)
{
    int total = 0;
    for (const Shared<inventoryInfo>& item : list)
        if (item->Name == objectName) total += item->amount;
    return list.empty() || total <= 0 ? -1 : total;
}

inline void removeByName(List<Shared<inventoryInfo>>& list, std::string_view objectName, int amountToRemove)
{
    const int index = list.indexOfName(objectName);
    if (index < 0) return;
    list[index]->amount -= amountToRemove;
    if (list[index]->amount < 1) list.removeAt(index);
}

}
