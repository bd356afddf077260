// The device search list and the automatic scan, through the class with a fake host: the send
// timers are ticked by hand, the host's probe answers are handed in as block 1 of a device.
#include "plugins/ostrel/cls_ostrel.h"

#include "platform/dialogs.h"
#include "plugins/ostrel/ostrel_send_queue.h"
#include "plugins/ostrel/tests/ostrel_polling_fixture.h"
#include "plugins/ostrel/window/frm_collect_data.h"
#include "plugins/ostrel/window/frm_ostrel.h"
#include "plugins/ostrel/window/frm_ostrel_auto_scan.h"
#include "plugins/ostrel/window/frm_ostrel_list.h"
#include "testsupport/layout_check.h"
#include "testsupport/test_support.h"
#include "testsupport/wait.h"

#include <gtest/gtest.h>
#include <memory>

using ostreltest::Block;

namespace {

// Collects the item texts in row order; an empty list gives an empty QStringList.
QStringList entries(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Records what the plugin reports to its host: each store, each selected device, and each
// save-dialog proposal and filter. Polling state, requests and answers come from the base fixture.
class OstrelSearch : public ostreltest::PollingFixture {
protected:
    OstrelSearch() {
        // The host answers a save beside the list file before the store returns.
        QObject::connect(plugin.get(), &DisplayPlugin::NotifyStore,
                         [this](const std::vector<std::uint8_t>&, double serial, const QString& path) {
                             // Every store is recorded, including those without a path.
                             stores.push_back({serial, path});
                             // Only a store with a list-file path gets a reply. The failure text
                             // is passed only when the host does not save, and an empty string
                             // otherwise.
                             if (!path.isEmpty())
                                 plugin->listFileSaved(hostSaves, hostSaves ? QString() : hostFailure);
                         });
        QObject::connect(plugin.get(), &DisplayPlugin::NotifyDeviceSelected,
                         [this](double serial) { selected.push_back(serial); });
        // The save dialog's proposal is what the scan offers.
        platform::DialogHandlers h = platform::SetDialogHandlers({});
        // The previous save handler is kept and still decides the result. The wrapper only records
        // the proposed directory and the filter.
        auto inner = h.saveFile;
        h.saveFile = [this, inner](const QString& caption, const QString& dir, const QString& filter) {
            proposals << dir;
            filters << filter;
            return inner(caption, dir, filter);
        };
        platform::SetDialogHandlers(h);
    }

    frmOstrelList* list() const { return plugin->SearchListWindow(); }
    frmOstrelAutoScan* scan() const { return plugin->AutoScanWindow(); }

    // True while a request is scheduled or awaiting its timeout; false once neither send timer
    // runs.
    bool polling() const { return queue()->tmrAutoSend->isActive() || queue()->tmrTimeout->isActive(); }

    // One NotifyStore call. An empty path means a store made without the list file.
    struct Store {
        double serial;
        QString path;
    };
    testsupport::DialogRecorder dialogs;
    // One entry per save dialog opened, in the order the dialogs were opened.
    QStringList proposals, filters;
    std::vector<Store> stores;
    std::vector<double> selected;

    // A device found by the probe and read as its requests ask.
    void readDevice(std::uint32_t serial) {
        answer(1, serial);
        for (int block = 2; block <= 8; ++block) {
            ASSERT_EQ(tick(), std::make_pair(block, serial));
            answer(block, serial);
        }
    }

    // These decide the reply to list-file saves. hostFailure is sent only while hostSaves is
    // false.
    bool hostSaves = true;
    QString hostFailure;
};

} // namespace

// Opening the search switches the plugin into search mode, stops both send timers and swaps the
// device window for the search list. The list borrows its button and legend texts from the device
// window.
TEST_F(OstrelSearch, StartStopsPollingHidesTheWindowAndListsTheCurrentDeviceFirst) {
    firstPass();
    ASSERT_TRUE(window()->isVisible());
    ASSERT_TRUE(polling());
    window()->mnuDeviceSearch->trigger();

    EXPECT_TRUE(plugin->SearchMode());
    EXPECT_FALSE(polling());
    EXPECT_FALSE(window()->isVisible());
    ASSERT_TRUE(list()->isVisible());
    EXPECT_EQ(list()->windowTitle(), QStringLiteral("VESTRA MIRDAN - ") + window()->mnuDeviceSearch->text());
    EXPECT_EQ(list()->cmdOK->text(), window()->cmdSettingsAssume->text());
    EXPECT_EQ(list()->cmdCancel->text(), window()->cmdSettingsCancel->text());
    EXPECT_EQ(list()->lblDataLEDLegend->text(), window()->lblDataLEDLegend(0)->text());
    // Only the device read in the first pass, serial 258 here, is listed at the start, shown as
    // decimal text and already selected.
    EXPECT_EQ(entries(list()->lstOstrelList), QStringList{QStringLiteral("258")});
    EXPECT_EQ(list()->lstOstrelList->currentRow(), 0);
    EXPECT_EQ(list()->tmrDataLED->interval(), 100);
}

// The block number does not matter for listing: the block 5 answer adds 100000. A serial already
// listed is skipped. So the five answers give 258, 4711 and 100000 in the order they first
// appeared.
TEST_F(OstrelSearch, EachAnsweringDeviceIsListedOnceWhileTheLedFlashesForEveryAnswer) {
    firstPass();
    window()->mnuDeviceSearch->trigger();
    const std::size_t storesBefore = stores.size();
    const std::size_t sentBefore = sent.size();
    const std::pair<int, std::uint32_t> answers[] = {{1, 4711}, {1, 258}, {5, 100000}, {1, 4711}, {8, 4711}};
    for (const auto& [block, serial] : answers) {
        // Calling the LED timer slot by hand resets the LED before each answer, so each green
        // comes from that one answer and not from an earlier one.
        list()->tmrDataLED_Timer();
        ASSERT_EQ(list()->picDataLED->BackColor(), vbWindowBackground);
        answer(block, serial);
        EXPECT_EQ(list()->picDataLED->BackColor(), vbGreen) << serial;
        EXPECT_TRUE(list()->tmrDataLED->isActive());
    }
    EXPECT_EQ(entries(list()->lstOstrelList),
              (QStringList{QStringLiteral("258"), QStringLiteral("4711"), QStringLiteral("100000")}));
    // The first entry stays selected; nothing was stored, shown or asked for.
    EXPECT_EQ(list()->lstOstrelList->currentRow(), 0);
    // Search mode only collects serials: no answer leads to a store or a new request, and the
    // current device stays 258.
    EXPECT_EQ(stores.size(), storesBefore);
    EXPECT_EQ(sent.size(), sentBefore);
    EXPECT_EQ(plugin->SerialNo(), 258.0);
    EXPECT_FALSE(window()->isVisible());
}

// Cancel ignores the row the user picked: it reselects the first entry (258) and restarts the
// normal cycle at block 1.
TEST_F(OstrelSearch, CancelReturnsToTheFirstEntryAndReadsItAgainFromBlockOne) {
    firstPass();
    window()->mnuDeviceSearch->trigger();
    answer(1, 4711);
    list()->lstOstrelList->setCurrentRow(1);
    list()->cmdCancel->click();

    // Exactly one selection notice is sent, and it names the first entry although row 1 was
    // current.
    EXPECT_EQ(selected, std::vector<double>{258.0});
    EXPECT_FALSE(plugin->SearchMode());
    EXPECT_FALSE(list()->isVisible());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_FALSE(window()->windowTitle().isEmpty());
    EXPECT_FALSE(plugin->CollectDataWindow()->isVisible());
    EXPECT_TRUE(queue()->tmrAutoSend->isActive());
    EXPECT_EQ(tick(), std::make_pair(1, 258u));
    // A second search starts with only the current device.
    window()->mnuDeviceSearch->trigger();
    // The list is rebuilt for each search, so 4711 from the earlier search is gone.
    EXPECT_EQ(entries(list()->lstOstrelList), QStringList{QStringLiteral("258")});
}

TEST_F(OstrelSearch, OkOnTheFirstEntryIsLikeCancelAndTheCloseBoxToo) {
    // Each loop pass repeats the first pass, because the previous pass left the plugin back in
    // normal polling.
    for (const bool closeBox : {false, true}) {
        firstPass();
        window()->mnuDeviceSearch->trigger();
        answer(1, 4711);
        selected.clear();
        if (closeBox)
            list()->close();
        else
            list()->cmdOK->click();
        EXPECT_EQ(selected, std::vector<double>{258.0}) << closeBox;
        EXPECT_FALSE(plugin->SearchMode());
        EXPECT_TRUE(window()->isVisible());
        EXPECT_FALSE(list()->isVisible());
        EXPECT_EQ(tick(), std::make_pair(1, 258u));
        // Answering block 1 moves the cycle on to block 2, which shows that normal polling took
        // over again.
        answer(1);
        ASSERT_EQ(tick(), std::make_pair(2, 258u));
    }
}

// After answers from 4711 and 100000 the list reads 258, 4711, 100000, so row 2 picks 100000.
TEST_F(OstrelSearch, OkOnAnotherEntryShowsTheCollectingWindowAndReadsTheNewDevice) {
    firstPass();
    window()->mnuDeviceSearch->trigger();
    answer(1, 4711);
    answer(1, 100000);
    list()->lstOstrelList->setCurrentRow(2);
    list()->cmdOK->click();

    EXPECT_EQ(selected, std::vector<double>{100000.0});
    // The device window is hidden with an empty title until the new device has sent a complete set
    // of blocks 1 to 8.
    EXPECT_TRUE(window()->windowTitle().isEmpty());
    EXPECT_FALSE(window()->isVisible());
    frmCollectData* collect = plugin->CollectDataWindow();
    ASSERT_TRUE(collect->isVisible());
    EXPECT_EQ(collect->windowTitle(), QStringLiteral("VESTRA MIRDAN"));
    EXPECT_EQ(collect->cmdCancel->text(), window()->cmdSettingsCancel->text());
    EXPECT_EQ(tick(), std::make_pair(1, 100000u));
    // Its first telegram puts the serial into the title; its first complete set shows it.
    answer(1, 100000);
    EXPECT_EQ(collect->windowTitle(), QStringLiteral("VESTRA MIRDAN - 100000"));
    for (int block = 2; block <= 8; ++block) {
        ASSERT_EQ(tick(), std::make_pair(block, 100000u));
        answer(block, 100000);
    }
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->lblSerialNo(0)->text(), QStringLiteral("100000"));
}

// --- Automatic scan -------------------------------------------------------------------------

TEST_F(OstrelSearch, ScanDialogProposesLogInfoThenTheLastChoiceAndCancelStartsNothing) {
    // No file choice is queued, so the save dialog returns as cancelled. The scan is then not
    // started, and the device window and polling stay as they were.
    firstPass();
    window()->mnuDeviceAutoScan->trigger(); // no choice: cancelled
    // The first proposal is a bare file name. The filter restricts the dialog to .txt files.
    EXPECT_EQ(proposals, QStringList{QStringLiteral("LogInfo.txt")});
    EXPECT_EQ(filters, QStringList{QStringLiteral("*.txt")});
    EXPECT_FALSE(plugin->AutoScan());
    EXPECT_FALSE(scan()->isVisible());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(polling());

    dialogs.fileChoices.push_back(QStringLiteral("/tmp/scan/List.txt"));
    window()->mnuDeviceAutoScan->trigger();
    EXPECT_TRUE(plugin->AutoScan());
    EXPECT_EQ(plugin->ListFile(), QStringLiteral("/tmp/scan/List.txt"));
    scan()->cmdCancel->click();
    window()->mnuDeviceAutoScan->trigger();
    // Once a file has been chosen, the next scan proposes that full path instead of the default
    // name.
    EXPECT_EQ(proposals.last(), QStringLiteral("/tmp/scan/List.txt"));
}

// A scan pass reads all eight blocks of a new device. It then stores the device twice, once
// without a path and once with the list file. Only after that is the device marked, counted and
// beeped.
TEST_F(OstrelSearch, ScanReadsEachNewDeviceOnceSavesItTwiceAndCountsIt) {
    firstPass();
    dialogs.fileChoices.push_back(QStringLiteral("/tmp/scan/List.txt"));
    window()->mnuDeviceAutoScan->trigger();
    ASSERT_TRUE(plugin->AutoScan());
    // Starting the scan stops polling; requests only follow probe answers from devices.
    EXPECT_FALSE(polling());
    EXPECT_FALSE(window()->isVisible());
    ASSERT_TRUE(scan()->isVisible());
    EXPECT_EQ(scan()->windowTitle(),
              QStringLiteral("VESTRA MIRDAN - ") + window()->mnuDeviceAutoScan->text());
    EXPECT_EQ(scan()->lblAutoScanCounter->text(), QStringLiteral("0"));
    EXPECT_TRUE(scan()->chkAutoScanCounter->isChecked());
    EXPECT_TRUE(scan()->tmrRefresh->isActive());
    // The stored blocks were cleared.
    EXPECT_EQ(plugin->Values()->CheckDataArrays(258), 1);

    stores.clear();
    // 4711 and 258 are both new to this scan's list, so each gets a full read. The 258 from the
    // first pass does not count as listed.
    for (const std::uint32_t serial : {4711u, 258u}) {
        selected.clear();
        answer(1, serial);
        EXPECT_EQ(scan()->picDataLED->BackColor(), vbGreen);
        EXPECT_EQ(selected, std::vector<double>{double(serial)});
        EXPECT_TRUE(queue()->tmrAutoSend->isActive());
        for (int block = 2; block <= 8; ++block) {
            ASSERT_EQ(tick(), std::make_pair(block, serial));
            answer(block, serial);
        }
        // After block 8 polling stops until the next probe answer; the scan does not ask for
        // anything itself.
        EXPECT_FALSE(polling());
    }
    // Two stores per saved device give four in total, so stores[2] and stores[3] belong to 258.
    ASSERT_EQ(stores.size(), 4u);
    EXPECT_EQ(stores[0].serial, 4711.0);
    EXPECT_TRUE(stores[0].path.isEmpty());
    EXPECT_EQ(stores[1].serial, 4711.0);
    EXPECT_EQ(stores[1].path, QStringLiteral("/tmp/scan/List.txt"));
    EXPECT_EQ(stores[3].path, QStringLiteral("/tmp/scan/List.txt"));
    EXPECT_EQ(dialogs.beeps, 2);
    EXPECT_EQ(scan()->lblAutoScanCounter->text(), QStringLiteral("2"));
    QListWidget* work = scan()->lstOstrelAutoScanList[0];
    EXPECT_EQ(entries(work), (QStringList{QStringLiteral("4711"), QStringLiteral("258")}));
    // Saved devices are marked by selection, not by the current row, which is why currentRow stays
    // -1.
    EXPECT_TRUE(work->item(0)->isSelected());
    EXPECT_TRUE(work->item(1)->isSelected());
    EXPECT_EQ(work->currentRow(), -1);

    // The copy shows the marks after the next refresh; the working list stays hidden.
    QListWidget* copy = scan()->lstOstrelAutoScanList[1];
    EXPECT_EQ(entries(copy), entries(work));
    scan()->tmrRefresh_Timer();
    EXPECT_FALSE(work->isVisible());
    EXPECT_TRUE(copy->isVisible());
    EXPECT_TRUE(copy->item(0)->isSelected());
    EXPECT_TRUE(copy->item(1)->isSelected());

    // A listed device answering the probe again is stored but not read again.
    selected.clear();
    answer(1, 4711);
    EXPECT_TRUE(selected.empty());
    EXPECT_FALSE(queue()->tmrAutoSend->isActive());
    // The repeated 4711 adds no second entry.
    EXPECT_EQ(entries(work).size(), 2);
    // The window never showed the device window or the collecting window.
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(plugin->CollectDataWindow()->isVisible());
}

// An answer for block 8 while block 2 was requested ends the pass without a complete set. Nothing
// is saved, marked, counted or beeped.
TEST_F(OstrelSearch, AnIncompleteScanPassLeavesTheDeviceUnmarked) {
    firstPass();
    dialogs.fileChoices.push_back(QStringLiteral("/tmp/List.txt"));
    window()->mnuDeviceAutoScan->trigger();
    answer(1, 4711);
    ASSERT_EQ(tick(), std::make_pair(2, 4711u));
    answer(8, 4711); // blocks 2 to 7 missing
    EXPECT_FALSE(polling());
    EXPECT_FALSE(scan()->lstOstrelAutoScanList[0]->item(0)->isSelected());
    EXPECT_EQ(scan()->lblAutoScanCounter->text(), QStringLiteral("0"));
    EXPECT_EQ(dialogs.beeps, 0);
}

// Serial 0 is read through all eight blocks like any other device, but no store is made for it, so
// only 4711 appears in the stores.
TEST_F(OstrelSearch, TheScanCountsOnlyWhatWasSavedNotADeviceWithoutASerial) {
    firstPass();
    dialogs.fileChoices.push_back(QStringLiteral("/tmp/scan/List.txt"));
    window()->mnuDeviceAutoScan->trigger();
    stores.clear();
    for (const std::uint32_t serial : {0u, 4711u}) {
        answer(1, serial);
        for (int block = 2; block <= 8; ++block) {
            ASSERT_EQ(tick(), std::make_pair(block, serial));
            answer(block, serial);
        }
    }
    // Serial 0 has no file name of its own: nothing saved, so neither marked, beeped nor counted.
    ASSERT_EQ(stores.size(), 2u);
    EXPECT_EQ(stores[0].serial, 4711.0);
    EXPECT_EQ(stores[1].serial, 4711.0);
    EXPECT_EQ(stores[1].path, QStringLiteral("/tmp/scan/List.txt"));
    QListWidget* work = scan()->lstOstrelAutoScanList[0];
    // Serial 0 is still listed, in arrival order, just left unmarked.
    EXPECT_EQ(entries(work), (QStringList{QStringLiteral("0"), QStringLiteral("4711")}));
    EXPECT_FALSE(work->item(0)->isSelected());
    EXPECT_TRUE(work->item(1)->isSelected());
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(scan()->lblAutoScanCounter->text(), QStringLiteral("1"));
}

// The host refuses every list-file save here, so three read devices are listed but none is marked
// or counted. All three failures together give a single message box.
TEST_F(OstrelSearch, ADeviceTheHostCouldNotSaveIsNeitherMarkedNorCountedAndTheScanSaysItOnce) {
    firstPass();
    dialogs.fileChoices.push_back(QStringLiteral("/data/scan/List.txt"));
    window()->mnuDeviceAutoScan->trigger();
    // The flag is set after the scan starts, so only the saves of the devices read below fail.
    hostSaves = false;
    hostFailure = QStringLiteral("/data/scan/Mirdan_4711_20070704.tv3\r\n\r\nERROR 70: Permission denied");
    for (const std::uint32_t serial : {4711u, 4712u, 4713u}) {
        readDevice(serial);
        // A failed ASSERT inside readDevice only leaves that helper, so the test checks for a
        // fatal failure itself before going on.
        ASSERT_FALSE(HasFatalFailure()) << serial;
    }

    QListWidget* work = scan()->lstOstrelAutoScanList[0];
    EXPECT_EQ(entries(work),
              (QStringList{QStringLiteral("4711"), QStringLiteral("4712"), QStringLiteral("4713")}));
    for (int i = 0; i < work->count(); ++i)
        EXPECT_FALSE(work->item(i)->isSelected()) << i;
    EXPECT_EQ(scan()->lblAutoScanCounter->text(), QStringLiteral("0"));
    EXPECT_EQ(dialogs.beeps, 0);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // The prompt holds the list file's folder, then the host's failure text as given, then the
    // closing sentence, all joined with CRLF pairs.
    EXPECT_EQ(dialogs.boxes[0].prompt.toStdString(),
              "The automatic scan cannot save in this folder:\r\n/data/scan\r\n\r\n"
              "/data/scan/Mirdan_4711_20070704.tv3\r\n\r\nERROR 70: Permission denied\r\n\r\n"
              "The scan goes on; devices that were not saved are neither marked nor counted.");
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA MIRDAN"));
    EXPECT_EQ(dialogs.boxes[0].style, vbCritical | vbOKOnly);

    // The scan went on: a device the host saves now is marked, beeped and counted.
    hostSaves = true;
    // One box per scan: a successful save after failures marks row 3 and counts 1, and no further
    // box appears.
    readDevice(4714);
    EXPECT_TRUE(work->item(3)->isSelected());
    EXPECT_EQ(scan()->lblAutoScanCounter->text(), QStringLiteral("1"));
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(dialogs.boxes.size(), 1u);

    // A new scan that cannot save says so again; a host that does not answer saved nothing.
    scan()->cmdCancel->click();
    answer(1, 258);
    firstPass(258);
    dialogs.fileChoices.push_back(QStringLiteral("/data/scan/List.txt"));
    window()->mnuDeviceAutoScan->trigger();
    // With NotifyStore disconnected, listFileSaved is never called. This still counts as unsaved
    // and gives the new scan its own box, with no host text between the folder and the closing
    // sentence.
    QObject::disconnect(plugin.get(), &DisplayPlugin::NotifyStore, nullptr, nullptr);
    readDevice(4711);
    EXPECT_EQ(scan()->lblAutoScanCounter->text(), QStringLiteral("0"));
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_TRUE(dialogs.boxes[1].prompt.startsWith(QStringLiteral(
        "The automatic scan cannot save in this folder:\r\n/data/scan\r\n\r\nThe scan goes on")));
}

// The scan is ended while block 2 of 4711 is outstanding, which shows that an unfinished read is
// dropped.
TEST_F(OstrelSearch, EndingTheScanShowsTheCollectingWindowAndWaitsForTheNextProbeAnswer) {
    for (const bool closeBox : {false, true}) {
        firstPass();
        dialogs.fileChoices.push_back(QStringLiteral("/tmp/List.txt"));
        window()->mnuDeviceAutoScan->trigger();
        answer(1, 4711);
        ASSERT_EQ(tick(), std::make_pair(2, 4711u));
        if (closeBox)
            scan()->close();
        else
            scan()->cmdCancel->click();

        EXPECT_FALSE(plugin->AutoScan()) << closeBox;
        EXPECT_FALSE(polling());
        EXPECT_FALSE(scan()->isVisible());
        // As when OK picks another device in the search list, the device window's title is cleared
        // and the collecting window stands in for it.
        EXPECT_TRUE(window()->windowTitle().isEmpty());
        ASSERT_TRUE(plugin->CollectDataWindow()->isVisible());
        EXPECT_EQ(plugin->CollectDataWindow()->windowTitle(), QStringLiteral("VESTRA MIRDAN"));
        // The next probe answer is read in normal mode.
        answer(1, 258);
        EXPECT_TRUE(polling());
        firstPass(258);
        EXPECT_TRUE(window()->isVisible());
        EXPECT_FALSE(plugin->CollectDataWindow()->isVisible());
        // A new scan window counts from 0 with empty lists.
        dialogs.fileChoices.push_back(QStringLiteral("/tmp/List.txt"));
        window()->mnuDeviceAutoScan->trigger();
        EXPECT_EQ(scan()->lblAutoScanCounter->text(), QStringLiteral("0"));
        // A new scan starts with counter 0 and an empty working list, even though 4711 was listed
        // before.
        EXPECT_EQ(scan()->lstOstrelAutoScanList[0]->count(), 0);
        scan()->cmdCancel->click();
        // Answering the probe returns the plugin to normal polling, so the next loop pass starts
        // from the same state.
        answer(1, 258);
    }
}

TEST_F(OstrelSearch, SearchListAndScanWindowFitInEveryLanguage) {
    // The language is set after the first pass and before each window opens, so both windows are
    // laid out in that language. An empty result from LayoutProblems means no problem was found.
    for (int language = 1; language <= 4; ++language) {
        firstPass();
        plugin->FormLanguage(language);
        window()->mnuDeviceSearch->trigger();
        ASSERT_TRUE(list()->isVisible());
        EXPECT_EQ(testsupport::LayoutProblems(list()), "") << "search list, language " << language;
        list()->cmdCancel->click();
        answer(1, 258);

        firstPass();
        plugin->FormLanguage(language);
        dialogs.fileChoices.push_back(QStringLiteral("/tmp/List.txt"));
        window()->mnuDeviceAutoScan->trigger();
        ASSERT_TRUE(scan()->isVisible());
        EXPECT_EQ(testsupport::LayoutProblems(scan()), "") << "scan, language " << language;
        scan()->cmdCancel->click();
        answer(1, 258);
    }
}
