#pragma once
// The start form on an in-memory serial line, with a recording device window and value model,
// a private settings file, a fixed clock, scripted dialogs and a recording process start.
#include "link/mod_checksum.h"
#include "link/telegram_frame.h"
#include "platform/process_start.h"
#include "platform/settings_store.h"
#include "service/base/globals.h"
#include "service/base/value_model.h"
#include "service/shell/device_window_factory.h"
#include "service/shell/frm_quenda.h"
#include "testsupport/fake_serial_port.h"
#include "testsupport/test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quendatest {

inline QByteArray toQ(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

inline Bytes fromQ(const QByteArray& q) {
    return Bytes(q.begin(), q.end());
}

inline Bytes frameOf(const Bytes& payload, bool crc) {
    Bytes frame;
    EXPECT_TRUE(BuildSendFrame(payload, crc, frame));
    return frame;
}

// A frame of device number 10: block, serial, then zeros up to the block's payload length.
inline Bytes quendaFrame(int block, std::uint32_t serial) {
    static const int payloadLength[] = {0, 8, 191, 200, 43, 408};
    Bytes payload(std::size_t(payloadLength[block] - 2), 0);
    payload[0] = 10;
    payload[1] = std::uint8_t(block);
    for (int i = 0; i < 4; ++i)
        payload[2 + std::size_t(i)] = std::uint8_t(serial >> (24 - 8 * i));
    return frameOf(payload, true);
}

// A plain frame of a fixed-size family (device 2 announces 173).
inline Bytes familyFrame(int device, int payloadLength, int lengthByte = -1) {
    Bytes payload(std::size_t(payloadLength), 0);
    payload[0] = std::uint8_t(device);
    Bytes frame = frameOf(payload, false);
    if (lengthByte >= 0) {
        frame[1] = std::uint8_t(lengthByte);
        SumAppend(frame);
    }
    return frame;
}

// Whether the program ends: its event loop, run now as its main() runs it, is ended by the
// program within withinMs (at once when the program was told to end before) rather than by the
// guard. The programs do not end when their last window closes; neither does the loop here.
inline bool ProgramToldToEnd(int withinMs = 2000) {
    constexpr int kGuard = 77;
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(kGuard); });
    guard.start(withinMs);
    const bool ended = QCoreApplication::exec() != kGuard;
    // A further request to end, still queued, is spent in the loop too: left to a later
    // processEvents() it would end the next event loop a test starts.
    guard.start(0);
    QCoreApplication::exec();
    guard.stop();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
    return ended;
}

class RecordingDeviceWindow : public DeviceWindow {
public:
    RecordingDeviceWindow(std::vector<std::string>& calls, CaptionTargets* captions)
        : calls_(calls), captions_(captions) {}
    QWidget* window() override { return nullptr; }
    void DataDecoder(const Bytes& telegram) override {
        decoded.push_back(telegram);
        calls_.push_back("DataDecoder " + std::to_string(telegram.size()));
    }
    QString SerialNoCaption() const override { return serialNo; }
    void StopRequests() override { calls_.push_back("StopRequests"); }
    void DeviceSelection(const QString& serial) override {
        calls_.push_back("DeviceSelection " + serial.toStdString());
    }
    CaptionTargets* Captions() override {
        calls_.push_back("Captions");
        return captions_;
    }

    QString serialNo;
    std::vector<Bytes> decoded;

private:
    std::vector<std::string>& calls_;
    CaptionTargets* captions_;
};

class StubValueModel : public ValueModel {
public:
    explicit StubValueModel(std::int16_t buzzerOff) : buzzerOff_(buzzerOff) {}
    std::int16_t GetBuzzerShouldBeOff() override { return buzzerOff_; }

private:
    std::int16_t buzzerOff_;
};

class QuendaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetQuendaGlobals();
        SetDeviceWindowFactory([this](frmQuenda&) {
            auto w = std::make_unique<RecordingDeviceWindow>(calls, displayCaptions);
            display = w.get();
            return std::unique_ptr<DeviceWindow>(std::move(w));
        });
        previousStarter_ =
            platform::SetProcessStarter([this](const QString& program, const QStringList& args) {
                started.push_back(QStringList{program} + args);
                return startSucceeds;
            });
    }
    void TearDown() override {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetDeviceWindowFactory({});
        SetValueModelFactory({});
        platform::SetProcessStarter(previousStarter_);
        ResetQuendaGlobals();
    }

    // The start form on the fake port, not yet loaded.
    void makeForm() {
        auto fake = std::make_unique<testsupport::FakeSerialPort>();
        port = fake.get();
        form = std::make_unique<frmQuenda>(std::move(fake));
        form->programFolder = programs.path();
        QObject::connect(form.get(), &frmQuenda::telegramStored,
                         [this](const Bytes& telegram) { stored.push_back(telegram); });
    }
    // Port 1 and English stored, then the start-up with these arguments.
    void loadForm(const QStringList& arguments = {}) {
        writeSetting("Port", QStringLiteral("1"));
        writeSetting("Language", QStringLiteral("2"));
        makeForm();
        form->Form_Load(arguments);
        ASSERT_TRUE(port->isOpen());
        port->takeWritten();
    }

    void writeSetting(const char* name, const QString& value) {
        ASSERT_TRUE(platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey),
                                               QString::fromLatin1(name), value));
    }
    std::optional<QString> setting(const char* name) {
        return platform::ReadSettingText(QString::fromLatin1(platform::kTolvadKey),
                                         QString::fromLatin1(name));
    }
    QByteArray registryFile() const {
        QFile f(registry.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Bytes arrive and the quiet time runs out.
    void receive(const Bytes& bytes) {
        port->feed(toQ(bytes));
        form->tmrToRx_Timer();
    }
    void useValueModel(std::int16_t buzzerOff) {
        SetValueModelFactory([buzzerOff] { return std::make_unique<StubValueModel>(buzzerOff); });
    }

    testsupport::ScopedRegistry registry;
    testsupport::DialogRecorder dialogs;
    testsupport::FixedClock clock{QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38))};
    QTemporaryDir programs;
    std::vector<std::string> calls;
    std::vector<QStringList> started;
    std::vector<Bytes> stored; // what the receive path handed on
    bool startSucceeds = true;
    RecordingDeviceWindow* display = nullptr;
    // The controls the device window registers for the caption pass (none unless a test
    // builds some).
    CaptionTargets* displayCaptions = nullptr;
    testsupport::FakeSerialPort* port = nullptr;
    std::unique_ptr<frmQuenda> form;

private:
    platform::ProcessStarter previousStarter_;
};

} // namespace quendatest
