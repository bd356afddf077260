// The receive path object: bounded memory under a line that never pauses, first burst thrown
// away, the last frame of a burst stamped, echoes and noise dropped.
#include "link/mod_checksum.h"
#include "link/receive_path.h"
#include "link/stored_telegram.h"
#include "link/telegram_frame.h"
#include "testsupport/fake_serial_port.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QDateTime kWhen(QDate(2007, 7, 4), QTime(15, 17, 38));

QByteArray toQ(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

Bytes drelmaFrame(std::uint8_t tag) {
    Bytes payload(273, 0);
    payload[0] = 12;
    payload[1] = tag;
    Bytes frame;
    EXPECT_TRUE(BuildSendFrame(payload, false, frame));
    return frame;
}

struct Line {
    Line() : rx(port, [] { return kWhen; }) {
        port.open();
        // What the program's receive event does.
        QObject::connect(&port, &serial::SerialPort::dataReceived, &rx, &ReceivePath::onReceive);
        QObject::connect(&rx, &ReceivePath::telegramStored, [this](const Bytes& t) { stored.push_back(t); });
        // The first burst after opening is thrown away.
        port.feed("x");
        rx.quietTimeExpired();
    }
    testsupport::FakeSerialPort port;
    ReceivePath rx;
    std::vector<Bytes> stored;
};

} // namespace

TEST(ReceivePath, NoiseWithoutPauseKeepsOnlyTheNewestBytesAndTheTelegramBehindItIsHandled) {
    Line line;
    std::uint32_t seed = 7;
    QByteArray chunk(4096, '\0');
    for (int round = 0; round < 5 * 1024; ++round) { // 20 MB, each chunk restarting the quiet time
        for (char& c : chunk) {
            seed = seed * 1664525u + 1013904223u;
            c = char(seed >> 24);
        }
        line.port.feed(chunk);
        ASSERT_LE(line.rx.bufferedBytes(), ReceivePath::kBufferBound);
    }
    EXPECT_TRUE(line.rx.tmrToRx.isActive());
    const Bytes frame = drelmaFrame(5);
    line.port.feed(toQ(frame));
    line.rx.quietTimeExpired();
    ASSERT_EQ(line.stored.size(), 1u);
    EXPECT_EQ(Bytes(line.stored[0].begin(), line.stored[0].begin() + 277),
              Bytes(frame.begin(), frame.end() - 2));
    EXPECT_TRUE(SumCheck(line.stored[0]));
    EXPECT_EQ(line.rx.bufferedBytes(), 0);
}

TEST(ReceivePath, FirstBurstResetEchoAndNoFrame) {
    Line line;
    const Bytes a = drelmaFrame(1);
    const Bytes b = drelmaFrame(2);

    // Two frames in one burst: the last one counts.
    line.port.feed(toQ(a) + toQ(b));
    line.rx.quietTimeExpired();
    ASSERT_EQ(line.stored.size(), 1u);
    EXPECT_EQ(line.stored[0][5], 2);

    // An exact echo of the last send is dropped.
    line.rx.mstrLastSent = toQ(a);
    line.port.feed(toQ(a));
    line.rx.quietTimeExpired();
    EXPECT_EQ(line.stored.size(), 1u);

    // Bytes without a frame give nothing.
    line.port.feed("\x02\x05noise");
    line.rx.quietTimeExpired();
    EXPECT_EQ(line.stored.size(), 1u);

    // After a reset the first burst is thrown away again, bytes kept before it too.
    line.port.feed(toQ(b));
    line.rx.reset();
    EXPECT_FALSE(line.rx.tmrToRx.isActive());
    line.port.feed(toQ(b));
    line.rx.quietTimeExpired();
    EXPECT_EQ(line.stored.size(), 1u);
    line.port.feed(toQ(b));
    line.rx.quietTimeExpired();
    EXPECT_EQ(line.stored.size(), 2u);
}

TEST(ReceivePath, AClosedPortForgetsWhatWasKept) {
    Line line;
    line.port.feed(toQ(drelmaFrame(1)));
    line.port.close();
    line.rx.quietTimeExpired();
    EXPECT_EQ(line.rx.bufferedBytes(), 0);
    line.port.open();
    line.rx.quietTimeExpired();
    EXPECT_TRUE(line.stored.empty());
}

namespace {
QStringList gMessages;
void captureMessage(QtMsgType, const QMessageLogContext& context, const QString& text) {
    gMessages << QString::fromLatin1(context.category) + QStringLiteral(": ") + text;
}
} // namespace

TEST(ReceivePath, DroppedBurstsSayWhyOnTheDeveloperCategory) {
    Line line;
    gMessages.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("tolvad.link.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    line.port.feed("\x02\x05noise");
    line.rx.quietTimeExpired();
    const Bytes a = drelmaFrame(1);
    line.rx.mstrLastSent = toQ(a);
    line.port.feed(toQ(a));
    line.rx.quietTimeExpired();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    ASSERT_EQ(gMessages.size(), 2) << gMessages.join(u'\n').toStdString();
    EXPECT_TRUE(gMessages[0].startsWith(QStringLiteral("tolvad.link: dropped: no frame")));
    EXPECT_TRUE(gMessages[1].startsWith(QStringLiteral("tolvad.link: dropped: echo")));
}

TEST(EchoFilter, TheBlockOneRequestOfTheAnsweringDeviceIsNoEcho) {
    auto frame = [](std::uint8_t device, std::uint8_t block, std::uint8_t serialLow) {
        Bytes f;
        EXPECT_TRUE(BuildSendFrame({device, block, 0, 0, 0, serialLow}, true, f));
        return f;
    };
    auto sent = [](const Bytes& f) {
        return QByteArray(reinterpret_cast<const char*>(f.data()), qsizetype(f.size()));
    };
    const Bytes request10 = frame(10, 1, 5);
    const Bytes request7 = frame(7, 1, 5);
    // The host waits for device 7's answers, the service program for device 10's.
    EXPECT_TRUE(IsEchoFrame(request10, sent(request10)));
    EXPECT_FALSE(IsEchoFrame(request10, sent(request10), 0x0A));
    EXPECT_FALSE(IsEchoFrame(request7, sent(request7)));
    EXPECT_TRUE(IsEchoFrame(request7, sent(request7), 0x0A));
    // The search probes are dropped for both, whoever sent them.
    EXPECT_TRUE(IsEchoFrame(frame(10, 1, 0), QByteArray(), 0x0A));
    EXPECT_TRUE(IsEchoFrame(frame(7, 1, 0), QByteArray(), 0x0A));
    EXPECT_FALSE(IsEchoFrame(frame(10, 2, 5), sent(request10), 0x0A));
}
