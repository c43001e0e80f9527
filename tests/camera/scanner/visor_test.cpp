/*
 * Drives the scanner visor on the camera rig through its inputs and checks what it finds, shows
 * and records. A test places something scannable ahead, toggles the visor on, and steps the world
 * until the visor reports it. Holding the input then fills a bar, and a full bar marks the object
 * read and shows its name and info. The same input also switches the visor on and off, so what a
 * release does depends on whether the visor rests on an object. Results arrive over simulated
 * steps, hence the waits before the checks.
 */
#include "camera/rig/CameraBench.h"
#include "camera/scanner/scanElementInfo.h"
#include "camera/scanner/scannerSystem.h"

namespace Torvane {

namespace {

// The camera bench with the scanner found on the rig's own object. The base class is constructed
// first, so rig is already there when the visor member is initialised.
class Visor : public CameraBench {
public:
    Ref<scannerSystem> visor = rig->object()->getComponent<scannerSystem>();

    Ref<scanElementInfo> addScannable(Vec3 centre, std::string name)
    {
        const Ref<SceneObject> box = addBox(centre, {2, 2.4f, 1});
        const auto element = box->addComponent<scanElementInfo>();
        element->dataObject.name = name;
        element->dataObject.info = name + " described";
        return element;
    }

    // One press and release, each followed by a step so that the visor gets an update between
    // them. It switches the visor only while that is not resting on a scannable object; otherwise
    // it restarts the scan and the visor stays on.
    void toggle()
    {
        visor->inputHoldScanner();
        world.step();
        visor->inputReleaseScanner();
        world.step();
    }
};

}

TEST(ScannerVisor, AMissedRayNoLongerKeepsTheVisorFromBeingSwitchedOff)
{
    Visor bench;
    const auto crate = bench.addScannable({0, 1.2f, 6}, "Crate");
    bench.toggle();
    ASSERT_TRUE(bench.visor->isScannerActivated());
    EXPECT_TRUE(bench.world.runUntil([&] { return bench.visor->lookingObject; }, 1s));
    EXPECT_EQ(bench.visor->currentObjectToScan, crate);

    // On the crate a release only starts the scan again.
    bench.toggle();
    EXPECT_TRUE(bench.visor->isScannerActivated());

    // The crate gone from in front, and the ray too short for the floor beyond: it meets nothing, and the visor can
    // be put off.
    crate->object()->transform()->setPosition({40, 1.2f, -40});
    bench.visor->distanceToScan = 3;
    // Moving the crate does not clear lookingObject by itself; the visor has to run for some steps
    // to cast its ray again.
    bench.world.run(0.2s);
    EXPECT_FALSE(bench.visor->lookingObject);
    bench.toggle();
    EXPECT_FALSE(bench.visor->isScannerActivated());

    // And on again, after the rig took it off while it rested on a thing.
    crate->object()->transform()->setPosition({0, 1.2f, 6});
    bench.visor->distanceToScan = 40;
    bench.world.run(1s);
    bench.toggle();
    ASSERT_TRUE(bench.world.runUntil([&] { return bench.visor->lookingObject; }, 1s));
    // The visor is resting on the crate when it is taken off here, yet the next toggle must switch
    // it on and not count as a new scan.
    bench.visor->disableScanner();
    bench.toggle();
    EXPECT_TRUE(bench.visor->isScannerActivated());
}

TEST(ScannerVisor, HoldingFillsTheBarAndShowsTheRecordAndAReadObjectShowsAtOnce)
{
    Visor bench;
    const auto crate = bench.addScannable({0, 1.2f, 6}, "Crate");
    bench.toggle();
    // Waits for the object to be located, so that the hold below starts a scan and does not act on
    // an empty view.
    ASSERT_TRUE(bench.world.runUntil([&] { return bench.visor->objectToScanLocated; }, 1s));

    bench.visor->inputHoldScanner();
    bench.world.run(0.5s);
    EXPECT_EQ(bench.visor->scanStatus->text(), "SCANNING...");
    EXPECT_FALSE(crate->isScanned());
    ASSERT_TRUE(bench.world.runUntil([&] { return crate->isScanned(); }, 3s));
    EXPECT_EQ(bench.visor->objectName->text(), "Crate");
    EXPECT_EQ(bench.visor->objectInfo->text(), "Crate described");
    EXPECT_EQ(bench.visor->scanStatus->text(), "SCAN COMPLETED");

    // Letting go empties the name and puts the placeholder dots back in the info, but the crate
    // stays marked as read.
    bench.visor->inputReleaseScanner();
    bench.world.step();
    EXPECT_EQ(bench.visor->objectName->text(), "");
    EXPECT_EQ(bench.visor->objectInfo->text(), "...");

    bench.visor->inputHoldScanner();
    // A tenth of a second is enough now, while the first scan was still unfinished after half a
    // second.
    bench.world.run(0.1s);
    EXPECT_EQ(bench.visor->objectName->text(), "Crate");
}

// The bar grows by the step's time times the speed, the visor's or the object's own, and the scan completes on the
// step that brings it to the bar's maximum: a full bar of 1 at 0.5 a second takes two seconds, at 4 a quarter.
TEST(ScannerVisor, TheScanTakesTheBarsMaximumOverTheSpeedInSeconds)
{
    for (const bool ownSpeed : {false, true}) {
        SCOPED_TRACE(ownSpeed ? "the crate's own speed" : "the visor's speed");
        Visor bench;
        const auto crate = bench.addScannable({0, 1.2f, 6}, "Crate");
        bench.visor->scanSpeed = 0.5f;
        crate->useCustomScanSpeed = ownSpeed;
        // Set in both passes, so the flag alone decides whether the visor's 0.5 or the crate's 4
        // applies.
        crate->customScanSpeed = 4;
        bench.toggle();
        ASSERT_TRUE(bench.world.runUntil([&] { return bench.visor->objectToScanLocated; }, 1s));
        // The times expected below hold only for a bar that ends at 1.
        ASSERT_FLOAT_EQ(bench.visor->slider->maxValue(), 1);

        bench.visor->inputHoldScanner();
        const float start = Time::now();
        float previous = 0;
        // The five second cap ends the loop if the scan never completes, and the assertion after
        // it then fails.
        while (!crate->isScanned() && Time::now() - start < 5) {
            bench.world.step();
            const float value = bench.visor->slider->value();
            // No step may add more than its time times the speed. With a step of 0.02 s that is
            // 0.01 at speed 0.5 and 0.08 at speed 4, plus a little for rounding.
            EXPECT_LE(value - previous, Time::physicsStep() * (ownSpeed ? 4 : 0.5f) + 1e-4f);
            previous = value;
        }
        ASSERT_TRUE(crate->isScanned());
        // 1 / 4 is 0.25 s and 1 / 0.5 is 2 s. Two steps of slack allow for the scan starting and
        // ending on step boundaries.
        EXPECT_NEAR(Time::now() - start, ownSpeed ? 0.25f : 2.0f, 2 * Time::physicsStep());
        EXPECT_FLOAT_EQ(bench.visor->slider->value(), 1);
        EXPECT_EQ(bench.visor->scanStatus->text(), "SCAN COMPLETED");
    }
}

TEST(ScannerVisor, ZoomingInAddsTheExtraDistanceEachTimeAndOutRestoresIt)
{
    Visor bench;
    bench.visor->scanDistanceAffectedByZoom = true;
    bench.visor->scanDistanceExtraWithZoom = 10;
    const float original = bench.visor->originalScanDistance;
    bench.visor->enableOrDisableScannerZoom(true);
    bench.visor->enableOrDisableScannerZoom(true);
    EXPECT_FLOAT_EQ(bench.visor->distanceToScan, original + 20);
    // One zoom out undoes both zooms in, because it goes back to the original distance and does
    // not subtract 10 once.
    bench.visor->enableOrDisableScannerZoom(false);
    EXPECT_FLOAT_EQ(bench.visor->distanceToScan, original);
}

TEST(ScannerVisor, AScannedDummysWeakSpotsAreLabelledWithTheirMultipliers)
{
    Visor bench;
    const Ref<SceneObject> dummy = bench.world.spawn("melee/training_dummy", {0, 0, 5});
    const auto element = dummy->addComponent<scanElementInfo>();
    // Points the record at the dummy itself, whose weak spots the labels describe.
    element->dataGameObject = dummy;
    bench.toggle();
    ASSERT_TRUE(bench.world.runUntil([&] { return bench.visor->objectToScanLocated; }, 1s));

    ASSERT_TRUE(bench.visor->healthInfoParent->activeSelf());
    // A reference to the visor's own list, so the checks after reset see its current state. The
    // reset marks a label unused but keeps its entry.
    const auto& labels = bench.visor->healtWeakSpotList;
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->healthSpot->text(), "x2");
    EXPECT_EQ(labels[1]->healthSpot->text(), "x1");
    EXPECT_EQ(labels[0]->target->object()->name(), "Head Spot");
    EXPECT_TRUE(labels[0]->used);
    EXPECT_TRUE(labels[0]->healthElementObject);

    // Off the dummy, the labels go.
    bench.visor->reset();
    EXPECT_FALSE(labels[0]->used);
    EXPECT_FALSE(bench.visor->healthInfoParent->activeSelf());
}

}
