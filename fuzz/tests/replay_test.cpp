// Every seed and every input that ever made a fuzz target fail, replayed through the target's
// own function in the normal build, so a fault found once stays found.
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_targets.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

struct Target {
    const char* name;
    fuzz::Entry entry;
};

const Target kTargets[] = {
    {"telegram_scan", fuzz::TelegramScanTarget},       {"data_file", fuzz::DataFileTarget},
    {"drelma_decoder", fuzz::DrelmaDecoderTarget},     {"drelmkesa_decoder", fuzz::DrelmKesaDecoderTarget},
    {"drelm1_decoder", fuzz::Drelm1DecoderTarget},     {"format_pattern", fuzz::FormatPatternTarget},
    {"receive_path", fuzz::ReceivePathTarget},         {"ostrel_values", fuzz::OstrelValuesTarget},
    {"ostrel_decoder", fuzz::OstrelDecoderTarget},     {"quend_values", fuzz::QuendValuesTarget},
    {"drelmkes_decoder", fuzz::DrelmKesDecoderTarget},
};

const QString kFuzzDir = QStringLiteral(FUZZ_DIR);

// Runs every file of the folder through the target; a failing check aborts with its name and
// the file's. Returns how many files there were.
int replay(const Target& target, const QString& folder) {
    int count = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        QFile f(file.filePath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.filePath().toStdString();
        const QByteArray bytes = f.readAll();
        fuzz::SetInputName(file.filePath().toStdString());
        target.entry(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
        ++count;
    }
    fuzz::SetInputName(std::string());
    return count;
}

class FuzzReplay : public ::testing::TestWithParam<Target> {};

} // namespace

TEST_P(FuzzReplay, SeedsAndKeptFailuresPass) {
    const Target& target = GetParam();
    EXPECT_GT(replay(target, kFuzzDir + QStringLiteral("/corpus/") + QLatin1String(target.name)), 0)
        << "no seeds for " << target.name;
    replay(target, kFuzzDir + QStringLiteral("/regressions/") + QLatin1String(target.name));
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) {
                             return std::string(info.param.name);
                         });

TEST(FuzzReplayFolders, EveryFolderNamesATarget) {
    // A misnamed folder would never be replayed.
    for (const char* kind : {"corpus", "regressions"}) {
        const QDir dir(kFuzzDir + u'/' + QLatin1String(kind));
        for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const bool known = std::any_of(std::begin(kTargets), std::end(kTargets),
                                           [&](const Target& t) { return name == QLatin1String(t.name); });
            EXPECT_TRUE(known) << kind << "/" << name.toStdString() << " is no fuzz target";
        }
    }
}
