// The stored-data container, and the host's data-file writer and reader on it: the file a
// saved device gives, and the eight telegrams it loads back as.
#include "plugins/ostrel/ostrel_store.h"

#include "files/data_files.h"
#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/tests/ostrel_blocks.h"
#include "testsupport/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ostreltest::Block;

namespace {

// The 18 bytes each container begins with, both after a full cycle and for a fresh model.
const Bytes kHeader = {0,    8,    0x00, 0x13, 0x01, 0x84, 0x00, 0x3C, 0x00,
                       0x42, 0x00, 0x5A, 0x00, 0x45, 0x00, 0x41, 0x00, 0x54};
// The offset at which block k+1's telegram is expected inside the container. Block 1 follows the
// header directly at 18.
const std::size_t kBlockStart[] = {18, 37, 425, 485, 551, 641, 710, 775};

// One complete polling cycle of a device, each block with something of its own in its data.
std::vector<Bytes> cycle(std::uint32_t serial) {
    // Blocks 2 to 8 carry 0xA0+k at their first data position, for example 0xA3 for block 3. A
    // block stored in the wrong slot then fails the comparison.
    std::vector<Bytes> blocks;
    for (int k = 1; k <= 8; ++k) {
        if (k == 1)
            blocks.push_back(Block(k, serial));
        else
            blocks.push_back(Block(k, serial, {{ostrel::FirstDataPosition(k), {std::uint8_t(0xA0 + k)}}}));
    }
    return blocks;
}

clsOstrelValues modelOf(const std::vector<Bytes>& blocks) {
    // SetDataArray returns 0 for each block it accepts; any other result fails the test here.
    clsOstrelValues v;
    for (std::size_t k = 1; k <= 8; ++k)
        EXPECT_EQ(v.SetDataArray(blocks[k - 1], std::int16_t(k)), 0);
    return v;
}

Bytes slice(const Bytes& data, std::size_t from, std::size_t n) {
    // There is no bounds check, so callers keep from+n within the data size.
    return Bytes(data.begin() + std::ptrdiff_t(from), data.begin() + std::ptrdiff_t(from + n));
}

} // namespace

TEST(OstrelStore, ContainerAfterOneCompleteCycle) {
    const std::vector<Bytes> blocks = cycle(123456789);
    const Bytes c = ostrel::BuildStoreContainer(modelOf(blocks));
    ASSERT_EQ(c.size(), ostrel::kStoreContainerSize);
    EXPECT_EQ(slice(c, 0, 18), kHeader);
    for (std::size_t k = 0; k < 8; ++k)
        EXPECT_EQ(slice(c, kBlockStart[k], blocks[k].size()), blocks[k]) << "block " << k + 1;
    // The first byte of block 1 lands right after the header.
    EXPECT_EQ(c[18], 0x02);
    // Block 8 ends exactly at the trailing element, and that element stays zero.
    EXPECT_EQ(kBlockStart[7] + blocks[7].size(), ostrel::kStoreTrailingElement);
    EXPECT_EQ(c[ostrel::kStoreTrailingElement], 0);
}

TEST(OstrelStore, ContainerOfAFreshModelHasTheSameHeaderAndZeros) {
    const Bytes c = ostrel::BuildStoreContainer(clsOstrelValues());
    // A fresh model gives 860 bytes: the 18-byte header followed by 842 zeros.
    ASSERT_EQ(c.size(), 860u);
    EXPECT_EQ(slice(c, 0, 18), kHeader);
    EXPECT_EQ(slice(c, 18, 842), Bytes(842, 0));
}

TEST(OstrelStore, ContainerKeepsABlockThatArrivedWithTheWrongSize) {
    clsOstrelValues v = modelOf(cycle(5));
    const Bytes before = ostrel::BuildStoreContainer(v);
    // A 61-byte block 3 is rejected with -3, and the block 3 stored earlier stays in the container
    // unchanged.
    EXPECT_EQ(v.SetDataArray(Bytes(61, 0xEE), 3), -3);
    EXPECT_EQ(ostrel::BuildStoreContainer(v), before);
}

TEST(OstrelStore, HostWritesItAs860GroupsAndLoadsEightTelegramsBack) {
    testsupport::DialogRecorder dialogs; // a failed write would show a box
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Mirdan_123456789_20070704.tv3"));
    const std::vector<Bytes> blocks = cycle(123456789);
    ASSERT_TRUE(SaveAsTextHex(path, ostrel::BuildStoreContainer(modelOf(blocks))));

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray line = f.readAll();
    ASSERT_TRUE(line.endsWith("\r\n"));
    // Each byte is written as a five-character group such as "&H00 ", so 860 bytes plus the
    // closing CRLF make 4302 characters.
    EXPECT_EQ(line.size(), 860 * 5 + 2);
    EXPECT_TRUE(line.startsWith("&H00 &H08 &H00 &H13 &H01 &H84 &H00 &H3C "));
    EXPECT_TRUE(line.chopped(2).endsWith("&H00 "));
    // Byte 18 starts at character 90, because each byte takes five characters.
    EXPECT_EQ(line.mid(18 * 5, 5), QByteArray("&H02 "));

    Bytes data;
    ASSERT_TRUE(ReadHexDataFile(path, data));
    EXPECT_EQ(data.size(), 860u);
    std::vector<Bytes> telegrams;
    ASSERT_TRUE(SplitDataFile(data, telegrams));
    // Splitting the bytes read back gives the same eight telegrams, in block order, that went into
    // the model.
    EXPECT_EQ(telegrams, blocks);
    EXPECT_TRUE(dialogs.boxes.empty());
}
