// DataDecoder of one device-10 block 3 into the shown device window, display update and repaint
// included (offscreen), for a device in alarm with two failures and a fitted module. Block 3
// (211 bytes) takes 110 ms on the line at 19200 baud (10 bits a byte); the goal is under 1 % of
// that, 1.1 ms.
#include "link/stored_telegram.h"
#include "service/base/globals.h"
#include "service/device_window/frm_display.h"
#include "service/shell/frm_quenda.h"
#include "service/shell/quenda_display.h"
#include "service/values/cls_quend_values.h"
#include "tools/devsim/quenda_device.h"

#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

constexpr std::uint32_t kSerial = 100234;

Bytes Stored(const devsim::QuendaDevice& device, int block, int second) {
    Bytes stored;
    StampFrame(device.BlockFrame(block), QDateTime(QDate(2026, 12, 13), QTime(12, 0, second)), stored);
    return stored;
}

void Run(benchmark::State& state, bool paint) {
    devsim::QuendaDevice device(kSerial);
    QString error;
    device.set(QStringLiteral("DISP_GetLedMainAlarm=2 DISP_GetLedAlarm(0)=2 BMZ_GetAlarmState(0)=1 "
                              "DET_GetSmokeValueRatio(0)=100 CTRL_GetFailures(3)=1 GetSavedFailures(1)=1 "
                              "EXT_GetSerialNum(0)=4711 EXT_GetIsOnline(0)=1 EXT_GetLedOp(0)=3 "
                              "GetHasTemperatureSensors=1 TEM_GetHasNTC(0)=1 GetHasProgRel=1"),
               error);
    gQuendValues = std::make_unique<clsQuendValues>();
    frmQuenda start;
    const std::unique_ptr<frmDisplay> shown = NewQuendaDisplay(start);
    frmDisplay& window = *shown;
    window.lblSerialNo(0)->setText(QString::number(kSerial));
    for (int block : {1, 2, 3, 5})
        window.DataDecoder(Stored(device, block, block));
    window.show();
    window.tabDisplay->setCurrentIndex(0);
    QApplication::processEvents();
    const Bytes block3 = Stored(device, 3, 10);
    for (auto _ : state) {
        window.DataDecoder(block3);
        if (paint)
            QApplication::processEvents();
    }
    window.StopRequests();
    gQuendValues.reset();
}

void BM_DataDecoderBlock3ShownWindow(benchmark::State& state) {
    Run(state, true);
}

// For comparison: decoding and the display update without the window's paint.
void BM_DataDecoderBlock3WithoutPaint(benchmark::State& state) {
    Run(state, false);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_DataDecoderBlock3ShownWindow", BM_DataDecoderBlock3ShownWindow)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_DataDecoderBlock3WithoutPaint", BM_DataDecoderBlock3WithoutPaint)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
