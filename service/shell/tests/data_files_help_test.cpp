// Data files: saving the device window's content (menu and AutoSave), loading and replaying
// files, refusing bad ones before anything changes; and the PDF help.
#include "files/data_files.h"
#include "link/hex_text.h"
#include "link/mod_checksum.h"
#include "link/stored_telegram.h"
#include "platform/paths.h"
#include "quenda_fixture.h"
#include "service/base/mod_global.h"
#include "testsupport/file_faults.h"
#include "testsupport/program_process.h"
#include "testsupport/telegram_builders.h"

#include <QDir>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace quendatest;

namespace {

// The serial appears both inside the built frames and in the AutoSave file name
// Tarven_1234567_<day>.tv3.
constexpr std::uint32_t kSerial = 1234567;

// A fixed timestamp makes every stored copy byte-identical, so expected file contents can be
// rebuilt. EXPECT_TRUE records a failure but still returns stored.
Bytes stamped(const Bytes& frame) {
    Bytes stored;
    EXPECT_TRUE(StampFrame(frame, QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38)), stored));
    return stored;
}

// What the device window hands over after a data cycle: 0, 5, the five lengths, the five
// stored blocks; 919 bytes, or 920 with the trailing element.
Bytes cycleContent(bool withTrailing) {
    // The two leading bytes are 0 and the record count, 5. Each length follows as two bytes, high
    // byte first.
    Bytes content{0, 5};
    std::vector<Bytes> blocks;
    for (int block = 1; block <= 5; ++block) {
        blocks.push_back(stamped(quendaFrame(block, kSerial)));
        // Block 1 stored is 19 bytes, giving 0x00 0x13. The lengths 19, 202, 211, 54 and 421 sum
        // to 907, and 2 + 10 + 907 = 919.
        content.push_back(std::uint8_t(blocks.back().size() >> 8));
        content.push_back(std::uint8_t(blocks.back().size()));
    }
    for (const Bytes& b : blocks)
        content.insert(content.end(), b.begin(), b.end());
    // One more zero byte makes 920.
    if (withTrailing)
        content.push_back(0);
    return content;
}

// A file that cannot be opened reads as an empty array, so the tests treat it like an empty file.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An ASSERT in a void helper returns only from the helper; the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Each byte becomes a "&HXX " group of five characters, so 920 bytes give 4600 characters, plus
// CRLF gives 4602.
QByteArray dataLine(const Bytes& data) {
    return (ByteArrayToHexText(data) + QStringLiteral("\r\n")).toLatin1();
}

// A cycle as a live device leaves it: block 4 is never asked for, so it is saved as zeros.
Bytes withZeroBlock4() {
    Bytes content = cycleContent(true);
    // Header 12 bytes, then blocks 1 to 3 of 19, 202 and 211 bytes: block 4 starts at 444 and its
    // 54 bytes are zeroed.
    const std::size_t at = 12 + 19 + 202 + 211;
    std::fill(content.begin() + std::ptrdiff_t(at), content.begin() + std::ptrdiff_t(at + 54), 0);
    return content;
}

} // namespace

class QuendaFiles : public QuendaTest {
protected:
    // The data folder setting decides where AutoSave writes. serialNo is set after loadForm
    // because display exists only once the start window is loaded.
    void SetUp() override {
        QuendaTest::SetUp();
        writeSetting("DataFolder", data.path());
        loadForm();
        display->serialNo = QString::number(kSerial);
    }
    QString file(const QString& name) const { return files.filePath(name); }
    QStringList filesHere() const { return QDir(files.path()).entryList(QDir::Files | QDir::Hidden); }
    // Sizes of the telegrams the device window decoded, to compare what a load replayed without
    // matching bytes.
    std::vector<std::size_t> decodedSizes() const {
        std::vector<std::size_t> sizes;
        for (const Bytes& t : display->decoded)
            sizes.push_back(t.size());
        return sizes;
    }

    // data holds the AutoSave folder and files holds the paths chosen in dialogs. Both are deleted
    // with the fixture.
    QTemporaryDir data;
    QTemporaryDir files;
};

TEST_F(QuendaFiles, OneCycleIsOneLineOf920GroupsWhetherTheWindowGivesTheTrailingElementOrNot) {
    const QString path = file(QStringLiteral("cycle.tv3"));
    for (bool withTrailing : {false, true}) {
        // One file choice and one answer are queued each round. The first save asks nothing, so
        // the second round's overwrite question takes vbYes.
        dialogs.fileChoices.push_back(path);
        dialogs.answers.push_back(vbYes); // the second save overwrites the first
        form->MakeSaveString(cycleContent(withTrailing), 0, frmQuenda::SaveCall::SaveMenu);
        const QByteArray text = readAll(path);
        ASSERT_EQ(text.size(), 4602) << withTrailing;
        // Count 5, then lengths 19 = &H13, 202 = &HCA, 211 = &HD3, 54 = &H36 and 421 = &H01A5.
        EXPECT_TRUE(text.startsWith("&H00 &H05 &H00 &H13 &H00 &HCA &H00 &HD3 &H00 &H36 &H01 &HA5 "));
        EXPECT_TRUE(text.endsWith("&H00 \r\n"));
        EXPECT_EQ(text.count('\n'), 1);
        // Both rounds write the 920-byte line, so 919 bytes of content are saved with the trailing
        // zero added.
        EXPECT_EQ(text, dataLine(cycleContent(true)));
    }
    // The first save asked nothing; the second asked before overwriting.
    ASSERT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("Data saved\r\n\r\n") + path);
    EXPECT_EQ(dialogs.boxes[0].style, vbInformation);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA TARVEN"));
    EXPECT_EQ(dialogs.boxes[1].prompt, QStringLiteral("File already exists. Overwrite?"));
    EXPECT_EQ(dialogs.boxes[1].style, vbYesNo | vbQuestion);
}

TEST_F(QuendaFiles, ContentOf919And920BytesLoadsBackAlike) {
    for (bool withTrailing : {false, true}) {
        const QString path = file(withTrailing ? QStringLiteral("920.tv3") : QStringLiteral("919.tv3"));
        writeFile(path, dataLine(cycleContent(withTrailing)));
        display->decoded.clear();
        form->LoadFile(path);
        // Both sizes of content decode to the same five telegrams; block 5 is compared byte for
        // byte.
        EXPECT_EQ(decodedSizes(), (std::vector<std::size_t>{19, 202, 211, 54, 421})) << withTrailing;
        EXPECT_EQ(display->decoded[4], stamped(quendaFrame(5, kSerial)));
    }
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(QuendaFiles, AutoSaveWritesTheDaysFileOnlyForALiveDeviceThatToldItsSerial) {
    // The clock fixes the day used in the AutoSave file name.
    clock.set(QDateTime(QDate(2007, 3, 5), QTime(9, 0, 0)));
    // A file choice is queued so a data-cycle save that opened the dialog would take it; the size
    // check below shows it stays unused.
    dialogs.fileChoices.push_back(file(QStringLiteral("never.tv3")));
    const QString autoSave = data.filePath(QStringLiteral("AutoSave/Tarven_1234567_20070305.tv3"));
    form->MakeSaveString(cycleContent(false), kSerial, frmQuenda::SaveCall::DataCycle);
    EXPECT_EQ(readAll(autoSave), dataLine(cycleContent(true)));

    // Serial 0 from a data cycle: no dialog, nothing saved.
    QFile::remove(autoSave);
    form->MakeSaveString(cycleContent(false), 0, frmQuenda::SaveCall::DataCycle);
    EXPECT_EQ(dialogs.fileChoices.size(), 1u);
    EXPECT_TRUE(QDir(data.filePath(QStringLiteral("AutoSave"))).isEmpty());

    // A loaded file is shown: the cycle saves nothing, the menu still does.
    const QString loaded = file(QStringLiteral("loaded.tv3"));
    writeFile(loaded, dataLine(cycleContent(true)));
    // After a load the window shows file content. A data cycle then saves nothing even with a
    // serial, while the menu save takes the queued choice.
    form->LoadFile(loaded);
    form->MakeSaveString(cycleContent(false), kSerial, frmQuenda::SaveCall::DataCycle);
    EXPECT_FALSE(QFile::exists(autoSave));
    form->MakeSaveString(cycleContent(false), 0, frmQuenda::SaveCall::SaveMenu);
    EXPECT_EQ(readAll(file(QStringLiteral("never.tv3"))), dataLine(cycleContent(true)));
    EXPECT_EQ(dialogs.boxes.size(), 1u); // "Data saved"
}

TEST_F(QuendaFiles, AFailedAutoSaveIsSaidOncePerFileAndTheNextCycleTriesAgain) {
    const QString folder = data.filePath(QStringLiteral("AutoSave"));
    const QString autoSave = data.filePath(QStringLiteral("AutoSave/Tarven_1234567_20070704.tv3"));
    // AutoSave/ cannot be made: a file stands in its place. Three cycles, one box.
    writeFile(folder, "not a folder");
    // All three cycles fail the same way, but only one box is shown.
    for (int cycle = 0; cycle < 3; ++cycle)
        form->MakeSaveString(cycleContent(false), kSerial, frmQuenda::SaveCall::DataCycle);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // The prompt is the file path, a blank line, then the error number and text.
    EXPECT_EQ(dialogs.boxes[0].prompt, autoSave + QStringLiteral("\r\n\r\nERROR 76: Path not found"));
    EXPECT_EQ(dialogs.boxes[0].style, vbCritical);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA TARVEN"));

    // The way is free again: the next cycle saves, silently.
    ASSERT_TRUE(QFile::remove(folder));
    // No new box appears. A failure after this success, on the same file, is reported again below.
    form->MakeSaveString(cycleContent(false), kSerial, frmQuenda::SaveCall::DataCycle);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              QStringList{QStringLiteral("Tarven_1234567_20070704.tv3")});
    EXPECT_EQ(dialogs.boxes.size(), 1u);

    // The disk fills up: said once again, and the day's file stays whole.
    const QByteArray saved = readAll(autoSave);
    {
        // Inside this scope the 4602-byte line cannot be written: each cycle fails with disk full,
        // as the box below shows. active() tells whether the limit could be set.
        testsupport::FileSizeLimit full(1024);
        ASSERT_TRUE(full.active());
        for (int cycle = 0; cycle < 3; ++cycle)
            form->MakeSaveString(cycleContent(false), kSerial, frmQuenda::SaveCall::DataCycle);
    }
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1].prompt, autoSave + QStringLiteral("\r\n\r\nERROR 61: Disk full"));
    // The day's file keeps its earlier content. The listing includes hidden files, so a leftover
    // partial file would show.
    EXPECT_EQ(readAll(autoSave), saved);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Tarven_1234567_20070704.tv3")});
}

TEST_F(QuendaFiles, OverwriteAnsweredNoLeavesTheFileAndCreatesNothing) {
    const QString path = file(QStringLiteral("kept.tv3"));
    writeFile(path, "&H01 &H02 &H03 \r\n");
    dialogs.fileChoices.push_back(path);
    dialogs.answers.push_back(vbNo);
    form->MakeSaveString(cycleContent(false), 0, frmQuenda::SaveCall::SaveMenu);
    EXPECT_EQ(readAll(path), QByteArray("&H01 &H02 &H03 \r\n"));
    // No other file was made; the listing includes hidden files.
    EXPECT_EQ(filesHere(), QStringList{QStringLiteral("kept.tv3")});
    ASSERT_EQ(dialogs.boxes.size(), 1u);

    // An empty file is overwritten without a question; a cancelled dialog does nothing.
    writeFile(path, "");
    dialogs.fileChoices.push_back(path);
    form->MakeSaveString(cycleContent(false), 0, frmQuenda::SaveCall::SaveMenu);
    EXPECT_EQ(readAll(path).size(), 4602);
    // No file choice is queued, so this dialog comes back cancelled.
    form->MakeSaveString(cycleContent(false), 0, frmQuenda::SaveCall::SaveMenu);
    // The prompts hold only the first save's question and the empty-file save's confirmation. The
    // cancelled save added no box.
    EXPECT_EQ(dialogs.prompts(), (QStringList{QStringLiteral("File already exists. Overwrite?"),
                                              QStringLiteral("Data saved\r\n\r\n") + path}));
}

TEST_F(QuendaFiles, AFailedSaveIsSaidWithTheFileAndLeavesNoFile) {
    // Only the last folder level is made.
    const QString deep = file(QStringLiteral("missing/level/x.tv3"));
    dialogs.fileChoices.push_back(deep);
    form->MakeSaveString(cycleContent(false), 0, frmQuenda::SaveCall::SaveMenu);
    // Two folder levels are missing, so the save fails with error 76 and not even the first level
    // is left behind.
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("missing"))));
    // A disk without room for the 4602 bytes: the old file stays whole, nothing else is left.
    const QString old = file(QStringLiteral("old.tv3"));
    writeFile(old, "&H01 &H02 &H03 \r\n");
    {
        testsupport::FileSizeLimit full(1024);
        ASSERT_TRUE(full.active());
        // The first save overwrites old.tv3 after vbYes and the second writes new.tv3. Both fail
        // with disk full.
        dialogs.fileChoices.push_back(old);
        dialogs.fileChoices.push_back(file(QStringLiteral("new.tv3")));
        dialogs.answers.push_back(vbYes);
        form->MakeSaveString(cycleContent(false), 0, frmQuenda::SaveCall::SaveMenu);
        form->MakeSaveString(cycleContent(false), 0, frmQuenda::SaveCall::SaveMenu);
    }
    EXPECT_EQ(readAll(old), QByteArray("&H01 &H02 &H03 \r\n"));
    EXPECT_EQ(filesHere(), QStringList{QStringLiteral("old.tv3")});
    EXPECT_EQ(dialogs.prompts(),
              (QStringList{deep + QStringLiteral("\r\n\r\nERROR 76: Path not found"),
                           QStringLiteral("File already exists. Overwrite?"),
                           old + QStringLiteral("\r\n\r\nERROR 61: Disk full"),
                           file(QStringLiteral("new.tv3")) + QStringLiteral("\r\n\r\nERROR 61: Disk full")}));
    EXPECT_EQ(dialogs.boxes[0].style, vbCritical);
}

TEST_F(QuendaFiles, LoadingReplaysWhatTheFileHolds) {
    // A script named Tolvad3 in the programs folder lets a hand-over find a program. started
    // records each launch as program plus arguments.
    writeFile(programs.filePath(QStringLiteral("Tolvad3")), "#!/bin/sh\n");
    const Bytes block1 = stamped(quendaFrame(1, kSerial));
    const Bytes block2 = stamped(quendaFrame(2, kSerial));
    const Bytes device7 = stamped(frameOf({7, 2, 0, 0, 0, 1}, true));
    // Builds the same layout as cycleContent from any records: count, two-byte lengths, records,
    // and an optional trailing zero.
    auto list = [](const std::vector<Bytes>& records, bool trailing) {
        Bytes b{0, std::uint8_t(records.size())};
        for (const Bytes& r : records) {
            b.push_back(std::uint8_t(r.size() >> 8));
            b.push_back(std::uint8_t(r.size()));
        }
        for (const Bytes& r : records)
            b.insert(b.end(), r.begin(), r.end());
        if (trailing)
            b.push_back(0);
        return b;
    };
    // decoded lists what is replayed before any hand-over. Device 7 first decodes nothing. Device
    // 7 after block 2 decodes its 202 bytes and hands over before block 1. A zeroed block 4 is
    // skipped.
    struct Case {
        const char* name;
        Bytes content;
        std::vector<std::size_t> decoded;
        bool handsOver;
    } const cases[] = {
        {"stored telegram", block1, {19}, false},
        {"five-record list", cycleContent(true), {19, 202, 211, 54, 421}, false},
        {"block 4 never sent", withZeroBlock4(), {19, 202, 211, 421}, false},
        {"device 7 first", list({device7, block1, block2}, true), {}, true},
        {"device 7 after a block", list({block2, device7, block1}, false), {202}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh globals with the port opened, so the closed port and the set
        // flags come from this load alone.
        ResetQuendaGlobals();
        SetLanguage(2); // loads a device window again after a hand-over unloaded it
        display->serialNo = QString::number(kSerial);
        started.clear();
        display->decoded.clear();
        ASSERT_TRUE(form->OpenPort());
        const QString path = file(QString::fromLatin1(c.name) + QStringLiteral(".tv3"));
        writeFile(path, dataLine(c.content));
        form->LoadFile(path);
        EXPECT_EQ(decodedSizes(), c.decoded);
        EXPECT_FALSE(port->isOpen());
        EXPECT_EQ(form->mstrLoadedFile, path);
        EXPECT_TRUE(form->mblnFromFile);
        EXPECT_EQ(started.size(), c.handsOver ? 1u : 0u);
        if (c.handsOver) {
            // The hand-over starts Tolvad3 with the loaded file as its only argument.
            EXPECT_EQ(started[0], (QStringList{programs.filePath(QStringLiteral("Tolvad3")), path}));
        }
    }
    EXPECT_TRUE(dialogs.boxes.empty());
    // With the port closed the search tick says so.
    form->tmrZeroCommand_Timer();
    EXPECT_EQ(form->lblDevice->text(), QStringLiteral("COM port OFF"));
}

TEST_F(QuendaFiles, AMissingTolvad3StopsTheReplayAfterOneMessageAndEnds) {
    const Bytes device7 = stamped(frameOf({7, 2, 0, 0, 0, 1}, true));
    // Two device-7 records, each length written as high byte 0 and low byte size, which assumes
    // each record is under 256 bytes. With no Tolvad3 present, one box is shown and the program
    // closes, so the second record is not tried.
    Bytes content{0, 2, 0, std::uint8_t(device7.size()), 0, std::uint8_t(device7.size())};
    content.insert(content.end(), device7.begin(), device7.end());
    content.insert(content.end(), device7.begin(), device7.end());
    const QString path = file(QStringLiteral("two sevens.tv3"));
    writeFile(path, dataLine(content));
    form->LoadFile(path);
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(gClosing);
}

TEST_F(QuendaFiles, TheReaderTakesGroupsWithoutTheLastBlankAndLfLineEnds) {
    const Bytes block1 = stamped(quendaFrame(1, kSerial));
    // dataLine ends in "&HXX \r\n"; chopping two bytes leaves the final blank. The cases then drop
    // that blank, add CRLF, add LF with more lines after it, or lower the case.
    const QByteArray groups = dataLine(block1).chopped(2);
    const QByteArray cases[] = {
        groups.chopped(1),
        groups + "\r\n",
        groups + "\n&HFF more lines are not read\n",
        groups.toLower(),
    };
    for (const QByteArray& text : cases) {
        const QString path = file(QStringLiteral("short.tv3"));
        writeFile(path, text);
        std::vector<Bytes> telegrams;
        // The file's first line must yield exactly block 1 in every case.
        ASSERT_TRUE(form->ReadDataFile(QString(), telegrams, path)) << text.right(40).toStdString();
        EXPECT_EQ(telegrams, std::vector<Bytes>{block1}) << text.right(40).toStdString();
    }
}

// A good file is loaded, then the port opened and mblnFromFile cleared. Each refused load can then
// be seen to leave the loaded name, the flag, the port and the decoded list as they were.
TEST_F(QuendaFiles, ABadFileIsRefusedByNameBeforeAnythingChanges) {
    const QString before = file(QStringLiteral("before.tv3"));
    writeFile(before, dataLine(stamped(quendaFrame(1, kSerial))));
    form->LoadFile(before);
    ASSERT_TRUE(form->OpenPort());
    display->decoded.clear();
    form->mblnFromFile = false;

    const Bytes block1 = stamped(quendaFrame(1, kSerial));
    Bytes truncated = cycleContent(true);
    // 600 bytes cuts the five-record list, which needs 919.
    truncated.resize(600);
    // One record claims 30 bytes, but only the 19 of block 1 follow.
    Bytes pastTheEnd{0, 1, 0, 30};
    pastTheEnd.insert(pastTheEnd.end(), block1.begin(), block1.end());
    // 0x8013 read as a signed 16-bit value is -32749; its low byte alone would be 19.
    Bytes negative{0, 1, 0x80, 0x13};
    negative.insert(negative.end(), block1.begin(), block1.end());
    // 20 bytes where block 1 takes 19.
    Bytes oneTooMany = block1;
    oneTooMany.push_back(0);
    // Block 1 under another device number: a size that family never sends.
    Bytes otherDevice = block1;
    // The device number at byte 2 becomes 12. The trailing two bytes are then replaced through
    // SumAppend, so those two bytes cannot be the cause of the refusal.
    otherDevice[2] = 12;
    otherDevice.resize(otherDevice.size() - 2);
    SumAppend(otherDevice);
    Bytes badCrc = stamped(quendaFrame(1, kSerial));
    // One bit flipped at byte 6, with the trailing two bytes replaced through SumAppend as above.
    badCrc[6] ^= 0x01;
    badCrc.resize(badCrc.size() - 2);
    SumAppend(badCrc);
    const struct {
        const char* name;
        QByteArray text;
        qint64 sparseSize = 0; // grown to this size with zeros (a sparse file)
    } cases[] = {
        {"truncated list", dataLine(truncated)},
        {"length past the end", dataLine(pastTheEnd)},
        {"negative length", dataLine(negative)},
        {"one byte too long", dataLine(oneTooMany)},
        {"another device number", dataLine(otherDevice)},
        {"a device number no family serves", dataLine(stamped(familyFrame(13, 20)))},
        {"a bad CRC", dataLine(badCrc)},
        {"a zero telegram", dataLine(Bytes{0, 0, 2, 9, 10})},
        {"a list of zero blocks", dataLine(Bytes{0, 2, 0, 3, 0, 3, 0, 0, 0, 0, 0, 0})},
        {"a line past the bound", hosttest::ZeroGroupsLongerThan(kMaxDataLineLength) + "\r\n"},
        {"100 MB after a good block", dataLine(block1).chopped(2), 100 << 20},
        {"not hex", "&H02 &HXY &H00\r\n"},
        {"text", "This is no data file\r\n"},
        {"empty", ""},
        {"no groups", "\r\n&H02 &H00 \r\n"},
    };
    for (const auto& c : cases) {
        const QString path = file(QString::fromLatin1(c.name) + QStringLiteral(".tv3"));
        writeFile(path, c.text);
        if (c.sparseSize > 0) {
            // QFile::resize extends the file with zero bytes.
            ASSERT_TRUE(QFile::resize(path, c.sparseSize));
        }
        dialogs.boxes.clear();
        form->LoadFile(path);
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("Data file cannot be read\r\n\r\n") + path);
        EXPECT_EQ(dialogs.boxes[0].style, vbExclamation);
        EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA TARVEN"));
        EXPECT_TRUE(port->isOpen()) << c.name;
        EXPECT_EQ(form->mstrLoadedFile, before) << c.name;
        EXPECT_FALSE(form->mblnFromFile) << c.name;
        EXPECT_TRUE(display->decoded.empty()) << c.name;
    }
    // A folder, a missing file: refused the same way; a cancelled dialog stays silent.
    for (const QString& path : {files.path(), file(QStringLiteral("missing.tv3"))}) {
        dialogs.boxes.clear();
        form->LoadFile(path);
        EXPECT_EQ(dialogs.prompts(), QStringList{QStringLiteral("Data file cannot be read\r\n\r\n") + path});
    }
    dialogs.boxes.clear();
    // No file choice is queued, so the load dialog comes back cancelled.
    form->mnuLoad_Click();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(port->isOpen());
}

TEST_F(QuendaFiles, RandomFileContentsAreRefusedOrLoaded) {
    // A fixed seed makes every run produce the same 300 files.
    QRandomGenerator random(20070305);
    const QString path = file(QStringLiteral("random.tv3"));
    const Bytes valid = cycleContent(true);
    for (int round = 0; round < 300; ++round) {
        QByteArray text;
        switch (round % 3) {
        case 0: { // arbitrary bytes
            text.resize(random.bounded(200));
            for (char& ch : text)
                ch = char(random.bounded(256));
            break;
        }
        case 1: { // groups of random values: lists whose counts and lengths point anywhere
            Bytes b(std::size_t(random.bounded(40)));
            for (auto& v : b)
                v = std::uint8_t(random.bounded(256));
            // About half the random lists start with 0, like a record-list header.
            if (!b.empty() && random.bounded(2))
                b[0] = 0;
            text = dataLine(b);
            break;
        }
        default: { // a good file with one group changed or cut short
            Bytes b = valid;
            // One of the first 12 bytes, the count or lengths, is changed, then the content is cut
            // to a random length from 0 to 920.
            b[std::size_t(random.bounded(12))] = std::uint8_t(random.bounded(256));
            b.resize(std::size_t(random.bounded(int(b.size()) + 1)));
            text = dataLine(b);
            break;
        }
        }
        writeFile(path, text);
        dialogs.boxes.clear();
        std::vector<Bytes> telegrams;
        const bool readable = form->ReadDataFile(QString(), telegrams, path);
        form->LoadFile(path);
        // The reader's verdict must match LoadFile: no box for a readable file, two for a refused
        // one.
        EXPECT_EQ(dialogs.boxes.size(), readable ? 0u : 2u) << round;
        // A loaded file closes the port, so it is opened again before the next round.
        form->OpenPort();
    }
}

// ---- help ----

class QuendaHelp : public QuendaTest {
protected:
    void SetUp() override {
        QuendaTest::SetUp();
        loadForm();
    }
    // The viewer is stored as the PdfReader setting under the tool's settings key.
    void setViewer(const QString& viewer) {
        platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey), QStringLiteral("PdfReader"),
                                   viewer);
    }
    QString helpFile(const char* name) const { return programs.filePath(QString::fromLatin1(name)); }
    // A stand-in viewer of that name (it is never run: the start is recorded).
    QString installedViewer(const QString& name) {
        const QString path = viewers.filePath(name);
        testsupport::WriteScript(path, "exit 0");
        return path;
    }
    QTemporaryDir viewers;
};

// Help file 10 in language 2 is TolvadHelp_010_002.pdf, and topic 5 becomes the destination 005.
TEST_F(QuendaHelp, TopicFiveInEnglishOpensTheEnglishFileAtItsDestination) {
    const QString evince = installedViewer(QStringLiteral("evince"));
    setViewer(evince);
    writeFile(helpFile("TolvadHelp_010_002.pdf"), "%PDF-1.4\n");
    form->ShowHelp(10, 1, 5, QStringLiteral("Smoke level"));
    EXPECT_TRUE(dialogs.boxes.empty());
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0],
              (QStringList{evince, QStringLiteral("--named-dest=005"), helpFile("TolvadHelp_010_002.pdf")}));
    // Other modes do nothing.
    for (std::int16_t mode : {0, 3, -1})
        form->ShowHelp(10, mode, 5, QString());
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(QuendaHelp, ModeTwoNamesFileDestinationAndRemark) {
    // Mode 2 shows the help number, file, destination and remark in one box instead of starting a
    // viewer.
    form->ShowHelp(10, 2, 5, QStringLiteral("Smoke level 1"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].prompt, QStringLiteral("Helptext No. :         5\r\n\r\n"
                                                      "PDF-File :                ") +
                                           helpFile("TolvadHelp_010_002.pdf") +
                                           QStringLiteral("\r\n\r\nPDF-File Target :    005\r\n\r\n"
                                                          "Remark :                 Smoke level 1"));
    EXPECT_EQ(dialogs.boxes[0].style, vbInformation);
    EXPECT_EQ(dialogs.boxes[0].title, QStringLiteral("VESTRA TARVEN"));
    EXPECT_TRUE(started.empty());
}

TEST_F(QuendaHelp, AMissingFileOrViewerIsSaid) {
    setViewer(installedViewer(QStringLiteral("okular")));
    // In language 3 the message is French and the file name ends in _003.
    SetLanguage(3);
    form->ShowHelp(10, 1, 12, QString());
    EXPECT_EQ(dialogs.prompts(), QStringList{QStringLiteral("Fichier introuvable\r\n\r\n") +
                                             helpFile("TolvadHelp_010_003.pdf")});
    EXPECT_EQ(dialogs.boxes[0].style, vbInformation);

    // No viewer set and none on the search path.
    setViewer(QString());
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    // With the setting empty and PATH pointing at an empty folder, no viewer can be found. PATH is
    // restored right after the call so later tests see the original.
    qputenv("PATH", empty.path().toLocal8Bit());
    SetLanguage(2);
    dialogs.boxes.clear();
    form->ShowHelp(10, 1, 12, QString());
    qputenv("PATH", path);
    EXPECT_EQ(dialogs.prompts(), QStringList{QStringLiteral("Acrobat Reader not found")});
    EXPECT_TRUE(started.empty());
}

// A configured viewer that is not installed: another one is taken, and with none at all the
// box says so, also when the help file is missing too.
TEST_F(QuendaHelp, AConfiguredViewerThatIsNotInstalledFallsBackOrIsSaidMissing) {
    setViewer(QStringLiteral("/opt/viewers/okular"));
    const QString evince = installedViewer(QStringLiteral("evince"));
    const QByteArray path = qgetenv("PATH");
    // The configured path does not exist, so the installed viewer is found through PATH and
    // started with the same arguments.
    qputenv("PATH", viewers.path().toLocal8Bit());
    writeFile(helpFile("TolvadHelp_010_002.pdf"), "%PDF-1.4\n");
    form->ShowHelp(10, 1, 5, QString());
    EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.prompts().join(QLatin1Char('/')).toStdString();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0],
              (QStringList{evince, QStringLiteral("--named-dest=005"), helpFile("TolvadHelp_010_002.pdf")}));

    // With both the viewer and the help file removed, the box reports the missing viewer and
    // nothing more is started.
    QFile::remove(evince);
    QFile::remove(helpFile("TolvadHelp_010_002.pdf"));
    form->ShowHelp(10, 1, 5, QString());
    qputenv("PATH", path);
    EXPECT_EQ(dialogs.prompts(), QStringList{QStringLiteral("Acrobat Reader not found")});
    EXPECT_EQ(started.size(), 1u);
}
