/*
 * Gives each test a fresh frmMain that owns a fake serial port, while the test keeps only a raw
 * pointer to that port. SetUp resets the host globals, points the DataFolder setting at a
 * temporary directory and opens the log there, all before the window is built, so the window
 * starts on those paths. Every telegramStored signal is appended to stored. TearDown destroys the
 * window before it resets the globals again.
 */
#pragma once
// The main window on an in-memory serial line, with a private settings file, data folder and
// host log, a fixed clock and scripted dialogs. Form_Load is left to the test.
#include "host/cls_log.h"
#include "host/frm_main.h"
#include "host/globals.h"
#include "link/bytes.h"
#include "platform/indicator_box.h"
#include "platform/settings_store.h"
#include "testsupport/fake_serial_port.h"
#include "testsupport/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace shelltest {

// Each int is narrowed to char, so only its low byte is kept; bytes({0x55}) gives a one-byte
// array.
inline QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

inline QByteArray toQ(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
}

// ASSERT_TRUE inside this void helper returns only from the helper on failure; the calling test is
// marked failed but goes on running.
inline void writeSetting(const char* name, const QString& value) {
    ASSERT_TRUE(platform::WriteSettingText(QString::fromLatin1(platform::kTolvadKey),
                                           QString::fromLatin1(name), value));
}

// An absent setting reads as the literal text <missing>, so a test can tell it apart from an empty
// value.
inline QString readSetting(const char* name) {
    return platform::ReadSettingText(QString::fromLatin1(platform::kTolvadKey), QString::fromLatin1(name))
        .value_or(QStringLiteral("<missing>"));
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetHostGlobals();
        writeSetting("DataFolder", data.path());
        gLog().Init(logPath());
        auto p = std::make_unique<testsupport::FakeSerialPort>();
        // The window owns the port after the move, so this pointer is valid only while form lives;
        // this is why TearDown resets form first.
        port = p.get();
        form = std::make_unique<frmMain>(std::move(p));
        QObject::connect(form.get(), &frmMain::telegramStored,
                         [this](const Bytes& t) { stored.push_back(t); });
    }
    void TearDown() override {
        form.reset();
        ResetHostGlobals();
    }

    // Loads the window on port 1 in English and takes the first burst that the receive path
    // throws away.
    void loadOnPort1() {
        writeSetting("Port", QStringLiteral("1"));
        gLanguage = 2;
        form->Form_Load();
        ASSERT_TRUE(port->isOpen());
        // One byte is fed and the receive timer ticked once so that the first burst is used up;
        // takeWritten then clears whatever the window sent while loading, so tests see only their
        // own traffic.
        port->feed(bytes({0x55}));
        form->tmrToRx_Timer();
        port->takeWritten();
    }

    QString logPath() const { return data.filePath(QStringLiteral("Tolvad3.log")); }
    QStringList logLines() const {
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Lines end in CRLF, so the final terminator leaves one empty last element, which is
        // dropped; a missing or unreadable log gives an empty list.
        QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    testsupport::ScopedRegistry registry;
    QTemporaryDir data;
    testsupport::DialogRecorder dialogs;
    testsupport::FixedClock clock{QDateTime(QDate(2007, 7, 4), QTime(15, 17, 38))};
    // Borrowed from the port that form owns.
    testsupport::FakeSerialPort* port = nullptr;
    std::unique_ptr<frmMain> form;
    std::vector<Bytes> stored;
};

} // namespace shelltest
