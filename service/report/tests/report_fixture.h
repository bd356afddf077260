#pragma once
// The report window on the real device window: a value model from devsim's device 10 with named
// values, one display update in the chosen language, and the comment dialog answered.
#include "service/base/mod_global.h"
#include "service/device_window/tests/block_fixture.h"
#include "service/device_window/tests/display_fixture.h"
#include "service/report/frm_protocol.h"
#include "service/report/frm_protocol_comment.h"
#include "testsupport/manual_timer_clock.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace reporttest {

// The three small devices of the golden reports.
// Nothing optional: no battery, pre-alarm display, second module, air flow, localisation,
// DELVARI, sensors, programmable relays or extinguishing modules.
inline const char* const kMinimalDevice = "DET_GetHasFlow=0 GetHasPreAlarmDisplay=0 DET_GetFlowShouldBeOn=0";
// Every feature and all ten modules.
inline const char* const kEveryFeature =
    "CTRL_GetHasBattery=1 GetHasPreAlarmDisplay=1 GetHasTwoDetectors=1 DET_GetHasFlow=1 DET_GetHasDynFlow=1 "
    "DET_GetHasSingleHoleDetection=1 DET_GetHasDelvari(0)=1 DET_GetHasDelvari(1)=1 "
    "GetHasTemperatureSensors=1 "
    "TEM_GetHasNTC(0)=1 TEM_GetHasNTC(1)=1 TEM_GetHasNTC(2)=1 TEM_GetHasNTC(3)=1 TEM_GetHasNTC(4)=1 "
    "GetHasProgRel=1 GetNTCbeta(0)=3977 GetNTCbeta(1)=3950 GetNTCbeta(2)=4100 GetNTCbeta(3)=3380 "
    "GetNTCbeta(4)=3435 GetAlarmResistorValue=1500.5 GetNormalResistorValue=4700 DISP_GetLedFailure=3 "
    "DISP_GetLedBlocked=2 DET_GetDetSerialNum(1)=5002 DET_GetSuckTime1Min=300 DET_GetSuckTime1Max=400 "
    "DET_GetSuckTime2Min=450 DET_GetSuckTime2Max=500 DET_GetBlowTime=20 DET_GetBlowFanVoltage=12000 "
    "EXT_GetSerialNum(0)=7001 EXT_GetSerialNum(1)=7002 EXT_GetSerialNum(2)=7003 EXT_GetSerialNum(3)=7004 "
    "EXT_GetSerialNum(4)=7005 EXT_GetSerialNum(5)=7006 EXT_GetSerialNum(6)=7007 EXT_GetSerialNum(7)=7008 "
    "EXT_GetSerialNum(8)=7009 EXT_GetSerialNum(9)=7010 EXT_GetIsOnline(0)=1 EXT_GetIsOnline(4)=1 "
    "EXT_GetHasIgnition(0)=1 EXT_GetIsReleased(0)=1 EXT_GetHasCutOffRelay(1)=1 "
    "EXT_GetHasManualActivationLine(0)=1 EXT_GetHasManualActivationLine(9)=1 "
    "EXT_GetAlarmResistorValue(0)=820 EXT_GetNormalResistorValue(0)=2200.25 "
    "EXT_GetResistorValueTolerance(0)=5 "
    "EXT_GetAlarmResistorValue(9)=1000 EXT_GetNormalResistorValue(9)=3300 "
    "EXT_GetResistorValueTolerance(9)=15";
// Extinguishing modules 1 and 3 only.
inline const char* const kModulesOneAndThree =
    "EXT_GetSerialNum(0)=7001 EXT_GetSerialNum(2)=7003 EXT_GetIsOnline(0)=1 EXT_GetIsOnline(2)=1 "
    "EXT_GetHasManualActivationLine(0)=1 EXT_GetHasManualActivationLine(2)=1 EXT_GetLedFailure(2)=3 "
    "EXT_GetAlarmResistorValue(0)=820 EXT_GetNormalResistorValue(0)=2200 EXT_GetResistorValueTolerance(0)=5 "
    "EXT_GetAlarmResistorValue(2)=910 EXT_GetNormalResistorValue(2)=2400 EXT_GetResistorValueTolerance(2)=10";

class ReportTest : public displaytest::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        loadDisplay();
        dialogs.onModal = [this](QDialog& d) { return answer(d); };
    }
    void TearDown() override {
        frmProtocol::Unload();
        DisplayTest::TearDown();
    }

    // The device with these values shown in `language`, as after its poll cycle.
    void showDevice(const QString& fields, int language) {
        auto model = displaytest::ModelWith(fields);
        ASSERT_FALSE(HasFatalFailure());
        gQuendValues = std::move(model);
        SetLanguage(language);
        window().UpdateDisplay();
        window().setWindowTitle(QStringLiteral("VESTRA TARVEN [13.12.2026 10:00:00]"));
        window().lblSerialNo(0)->setText(QStringLiteral("12345678"));
    }
    // The report through the menu; the report window it shows.
    frmProtocol& createReport() {
        window().mnuProtocolCreate->trigger();
        EXPECT_TRUE(frmProtocol::IsLoaded());
        return *frmProtocol::Default();
    }

    // The comment dialog gets the two lines and OK (or its close box); a print dialog prints to
    // `pdf`, or is cancelled when that is empty.
    int answer(QDialog& d) {
        if (auto* comments = dynamic_cast<frmProtocolComment*>(&d)) {
            ++commentDialogs;
            commentMaxLength = comments->txtComment1->maxLength();
            commentCaption = comments->windowTitle();
            if (!commentsOk)
                return int(QDialog::Rejected);
            comments->txtComment1->setText(comment1);
            comments->txtComment2->setText(comment2);
            comments->cmdOK->click();
            return comments->result();
        }
        if (auto* print = qobject_cast<QPrintDialog*>(&d)) {
            ++printDialogs;
            if (pdf.isEmpty())
                return int(QDialog::Rejected);
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    }

    testsupport::ManualTimerClock timers;
    QString comment1 = QStringLiteral("Annual service");
    QString comment2 = QStringLiteral("J. Berg");
    bool commentsOk = true;
    int commentDialogs = 0;
    int commentMaxLength = 0;
    QString commentCaption;
    int printDialogs = 0;
    QString pdf;
};

} // namespace reporttest
