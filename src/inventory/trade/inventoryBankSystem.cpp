/*
 * Runs one box or shop counter from the moment it is used until its menu is shut. At start it
 * fills its own live list from its references; each use then flips the open state and runs a
 * routine that turns the lid, plays the sound, waits and hands the box to the user's menus. The
 * user's components have to be set before that, because the routine skips each one that is
 * missing. Calls by name go to the box's own list or to the scene's bank, which is looked up when
 * first needed.
 */
#include "inventory/trade/inventoryBankSystem.h"

#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "inventory/items/inventoryListManager.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/trade/internal/stockRecords.h"
#include "inventory/trade/vendorUISystem.h"

namespace Torvane {

namespace {

void warnNoBank()
{
    Log::warning(
        "WARNING: There is no Inventory Bank Manager in the scene. Make sure to add the Main Inventory Manager "
        "object to the scene");
}

}

// Set-up

void inventoryBankSystem::onStart()
{
    if (!mainAnimation) mainAnimation = getComponent<ClipPlayer>();
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    openAudioElement->adopt(openSound, mainAudioSource);
    closeAudioElement->adopt(closeSound, mainAudioSource);

    // The catalogue has to be there before the list is built, which does nothing without one.
    getMainInventoryManager();
    setInventoryFromInventoryListManager();

    if (attachToTransformActive && transformToAttach) {
        transform()->setParent(transformToAttach);
        // The offset is relative to the new parent, so it is set after the parent.
        transform()->setLocalPosition(localOffset);
    }
}

void inventoryBankSystem::getMainInventoryManager()
{
    // One search is made per box: the flag stops a second one, and a catalogue that is already set
    // needs none.
    if (mainInventoryManagerLocated || mainInventoryManager) return;
    mainInventoryManager = TVN_Utils::findOrCreateMainManager<inventoryListManager>(mainInventoryManagerName);
    mainInventoryManagerLocated = true;
}

void inventoryBankSystem::getMainInventoryBankManager()
{
    if (mainInventoryBankManager) return;
    // The main inventory manager is made when the scene has no catalogue; the bank is the one it carries.
    TVN_Utils::instantiateMainManagerOnSceneWithType(mainInventoryManagerName, classOf<inventoryListManager>());
    // No flag is kept here, so a bank that wasn't found is looked for again at the next call.
    mainInventoryBankManager = findInScene<inventoryBankManager>();
}

void inventoryBankSystem::setInventoryFromInventoryListManager()
{
    if (!mainInventoryManager) return;
    const stockRecords::Pricing pricing = stockRecords::pricingOf(*this);
    for (const Shared<inventoryListElement>& reference : inventoryListManagerList) {
        // Unlike the shared bank, a box leaves out references that are switched off.
        if (!reference->addObjectToList) continue;
        const Shared<inventoryInfo> record = stockRecords::catalogueRecord(*mainInventoryManager, *reference);
        if (!record) {
            Log::warning("WARNING: The inventory bank system configured on the object {} hasn't the proper inventory "
                         "objects to pick by the player properly configured. Make sure the inventory list on this "
                         "component has the correct fields ",
                         object()->name());
            continue;
        }
        Shared<inventoryInfo> copy = stockRecords::heldCopy(*record, *reference);
        // With the general buy factor on, a catalogue price of 100 and a factor of 0.5 give 50;
        // with it off, the price on the reference counts. The selling price follows its own switch
        // in the same way.
        if (useAsVendorSystem) stockRecords::price(*copy, *record, *reference, pricing);
        bankInventoryList->add(copy);
    }
}

// The user

void inventoryBankSystem::setCurrentPlayer(Ref<SceneObject> newPlayer)
{
    currentPlayer = newPlayer;
    if (!currentPlayer) return;
    mainPlayerComponentsManager = currentPlayer->getComponent<playerComponentsManager>();
    if (!mainPlayerComponentsManager) return;
    // These four are what the opening routine works with, so the user has to be set before the box
    // is activated.
    currentPlayerInventoryManager = mainPlayerComponentsManager->getInventoryManager();
    playerControllerManager = mainPlayerComponentsManager->getPlayerController();
    usingDevicesManager = mainPlayerComponentsManager->getUsingDevicesSystem();
    currentPlayerVendorUISystem = mainPlayerComponentsManager->getVendorUISystem();
}

// Opening and closing

void inventoryBankSystem::activateInventoryBank()
{
    restart(mainCoroutine, openOrCloseInventoryBank());
}

Routine inventoryBankSystem::openOrCloseInventoryBank()
{
    // The state flips first, and everything below reads the new one: true here means that the box
    // is opening.
    usingInventoryBank = !usingInventoryBank;

    if (mainAnimation) {
        ClipState& lid = mainAnimation->state(animationName);
        // The one clip runs forwards to open and backwards to close, so a resting lid starts at 0
        // or at 1. A lid that is still moving keeps its time and turns back from where it is.
        if (!mainAnimation->isPlaying(animationName)) lid.setNormalizedTime(usingInventoryBank ? 0 : 1);
        lid.speed = usingInventoryBank ? 1 : -1;
        if (firstAnimationPlay)
            mainAnimation->play(animationName);
        else
            mainAnimation->crossFade(animationName);
        firstAnimationPlay = false;
    }

    if (mainAudioSource) {
        // The pitch follows the game's time scale: at half speed the sound plays at half pitch.
        mainAudioSource->setPitch(Time::scale());
        AudioPlayer::PlayOneShot(usingInventoryBank ? openAudioElement : closeAudioElement, object());
    }

    // Set before the delay, so the player counts as using a device while the lid still turns.
    if (playerControllerManager) playerControllerManager->setUsingDeviceState(usingInventoryBank);

    if (usingInventoryBank) {
        // Closing skips this wait and goes straight on to shut the menu.
        co_await Wait::seconds(openBankDelay);
        // The inventory manager has to know the box before the menu below opens on it.
        if (currentPlayerInventoryManager) {
            if (useAsVendorSystem) {
                currentPlayerInventoryManager->setCurrentVendorObject(object());
                currentPlayerInventoryManager->setCurrentVendorSystem(object());
            } else {
                currentPlayerInventoryManager->setCurrentInventoryBankObject(object());
                currentPlayerInventoryManager->setCurrentInventoryBankSystem(object());
            }
        }
    }

    // The player may have walked out of reach during the delay: the box shuts again rather than open a menu.
    if (usingInventoryBank && usingDevicesManager && !usingDevicesManager->existInDeviceList(object())) {
        // This flips the state back to closed, and the new run shuts the lid and the menu. The
        // present run has to end here, or it would go on to the menu calls as well.
        activateInventoryBank();
        co_return;
    }

    if (useAsVendorSystem) {
        if (currentPlayerVendorUISystem) currentPlayerVendorUISystem->openOrCloseVendorMenu(usingInventoryBank);
    } else if (currentPlayerInventoryManager) {
        currentPlayerInventoryManager->openOrCloseInventoryBankMenu(usingInventoryBank);
    }

    // The check comes after the menu is shut, when the user has taken what they wanted.
    if (!usingInventoryBank) checkEventOnInventoryEmpty();
}

void inventoryBankSystem::setUsingInventoryBankState(bool state)
{
    // Sets the state without lid, sound or menu, for a menu that has already changed on its own;
    // closing this way still makes the empty check.
    usingInventoryBank = state;
    if (!usingInventoryBank) checkEventOnInventoryEmpty();
}

void inventoryBankSystem::checkEventOnInventoryEmpty()
{
    if (!useEventOnInventoryEmpty || (eventOnInventoryEmptyActivated && !repeatEventOnInventoryEmpty)) return;
    // This looks at the box's own list, whichever list the box shows.
    if (!bankInventoryList->empty()) return;
    eventOnInventoryEmpty();
    eventOnInventoryEmptyActivated = true;
}

// What it holds

Shared<List<Shared<inventoryInfo>>> inventoryBankSystem::getBankInventoryListFromFullBank()
{
    if (useInventoryFromThisBank) return bankInventoryList;
    getMainInventoryBankManager();
    return mainInventoryBankManager ? mainInventoryBankManager->getBankInventoryList() : nullptr;
}

void inventoryBankSystem::addInventoryObjectByName(std::string objectName, int amountToAdd)
{
    if (useInventoryFromThisBank) {
        // A call may come before the box's start has found the catalogue, so it is looked up here
        // too.
        getMainInventoryManager();
        stockRecords::addByName(*bankInventoryList, mainInventoryManager ? &*mainInventoryManager : nullptr, objectName,
                                amountToAdd);
        return;
    }
    getMainInventoryBankManager();
    if (!mainInventoryBankManager) {
        warnNoBank();
        return;
    }
    mainInventoryBankManager->addInventoryObjectByName(std::move(objectName), amountToAdd);
}

int inventoryBankSystem::getInventoryObjectAmountByName(std::string_view objectName)
{
    if (useInventoryFromThisBank) return stockRecords::amountByName(*bankInventoryList, objectName);
    getMainInventoryBankManager();
    // Without a bank the answer is the same -1 as for an object that isn't held.
    return mainInventoryBankManager ? mainInventoryBankManager->getInventoryObjectAmountByName(objectName) : -1;
}

void inventoryBankSystem::removeObjectAmountFromInventory(std::string objectName, int amountToRemove)
{
    if (useInventoryFromThisBank) {
        stockRecords::removeByName(*bankInventoryList, objectName, amountToRemove);
        return;
    }
    getMainInventoryBankManager();
    // Without a bank there is nothing to take away, so unlike adding this gives no warning.
    if (mainInventoryBankManager)
        mainInventoryBankManager->removeObjectAmountFromInventory(std::move(objectName), amountToRemove);
}

// Design time

void inventoryBankSystem::getInventoryListManagerList()
{
    // At design time the start hasn't run, so the catalogue has to be found here.
    getMainInventoryManager();
    if (mainInventoryManager)
        stockRecords::listCatalogueNames(*mainInventoryManager, inventoryManagerListString,
                                         inventoryManagerStringInfoList);
}

void inventoryBankSystem::setInventoryObjectListNames()
{
    stockRecords::setNamesFromLabels(inventoryListManagerList);
}

void inventoryBankSystem::addNewInventoryObjectToInventoryListManagerList()
{
    stockRecords::addNewReference(inventoryListManagerList);
}

}
