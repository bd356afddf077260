// The whole receive path of one device family in one process, as the running program takes its
// telegrams: frames written to a pseudo-terminal, the program's serial port on its other end,
// the receive path, the checks, the dispatch and decode, and the repaint of the shown device
// window. Prints the CPU time per telegram, with the CPU the same shown window takes while no
// telegram comes subtracted, the paint events per telegram, the telegram's sizes and the share
// of its time on the line at 19200 baud 8N1.
//   bench_whole_path [family [telegrams [period-ms]]]   (default 12, 100 telegrams, 400 ms apart)
// family is a device number: 1, 2, 5, 6, 8, 9 and 12 are sent by a lively simulated device every
// period through Tolvad3's host code; 7 (through Tolvad3) and 10 (through Quenda's own receive
// path and device window) answer the program's requests, whose cycle sets the pace (period
// unused). Device 10 runs bench_whole_path_quenda beside this program, as the two programs'
// code does not link into one. 0 is the floor: a bare window that shows a count and a data lamp.
// Offscreen unless QT_QPA_PLATFORM says otherwise; with a real X window:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb bench_whole_path 12
// bench/README.md has the figures.
#include "bench/whole_path_bench.h"
#include "host/frm_main.h"
#include "host/mod_main.h"
#include "plugins/common/device_window_base.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace {

class HostUnderTest : public wholepath::ProgramUnderTest {
public:
    explicit HostUnderTest(std::unique_ptr<frmMain> host) : host_(std::move(host)) {
        countsStored = true;
        QObject::connect(host_.get(), &frmMain::telegramStored, [this](const Bytes&) { ++stored; });
    }
    QWidget* window() const override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<DeviceWindowBase*>(w); d && d->isVisible())
                return d;
        }
        return nullptr;
    }
    void stopIdlePoll() override { host_->tmrToLeerCmd.stop(); }
    void unload() override { host_->Form_Unload(); }

private:
    std::unique_ptr<frmMain> host_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::atoi(argv[1]) == 10) {
        const std::string quenda = QFileInfo(QString::fromLocal8Bit(argv[0]))
                                       .dir()
                                       .filePath(QStringLiteral("bench_whole_path_quenda"))
                                       .toStdString();
        argv[0] = const_cast<char*>(quenda.c_str());
        ::execv(quenda.c_str(), argv);
        std::perror(quenda.c_str());
        return 1;
    }
    return wholepath::WholePathMain(
        argc, argv, [](const QString&, QString& error) -> std::unique_ptr<wholepath::ProgramUnderTest> {
            auto host = Main({});
            if (!host->comMSComm1().isOpen()) {
                error = QStringLiteral("the host did not open its port");
                return nullptr;
            }
            return std::make_unique<HostUnderTest>(std::move(host));
        });
}
