// The whole receive path of device 10 through Quenda's own receive path, request cycle and
// device window: bench_whole_path runs it for "bench_whole_path 10" (see there).
//   bench_whole_path_quenda 10 [telegrams]
#include "bench/whole_path_bench.h"
#include "service/base/globals.h"
#include "service/device_window/frm_display.h"
#include "service/shell/frm_quenda.h"
#include "service/shell/quenda_display.h"

namespace {

// Wraps Quenda's start form and the device window it makes, for the whole-path harness. The window
// is caught through the callback given to UseQuendaParts.
class QuendaUnderTest : public wholepath::ProgramUnderTest {
public:
    explicit QuendaUnderTest(const QString& scratch) {
        // The globals are reset and the display callback is set before the form is made, so a
        // window made during Form_Load or later lands in display_.
        ResetQuendaGlobals();
        UseQuendaParts([this](frmDisplay* made) { display_ = made; });
        form_ = std::make_unique<frmQuenda>();
        // Tolvad3 is never started from here.
        form_->programFolder = scratch + QStringLiteral("/no programs here");
        // open() reads comMSComm1's state right after this. A port left closed ends the run in
        // main.
        form_->Form_Load();
    }
    bool open() const { return form_->comMSComm1().isOpen(); }
    // Returns null until the window exists and is visible, so WholePathMain's runUntil waits for a
    // shown window.
    QWidget* window() const override { return display_ && display_->isVisible() ? display_ : nullptr; }
    void unload() override {
        // display_ stays null if no window was ever made, so StopRequests is only called on a
        // window that exists.
        if (display_)
            display_->StopRequests();
        form_->Form_Unload();
    }

private:
    std::unique_ptr<frmQuenda> form_;
    frmDisplay* display_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    // Only family 10 is taken. atoi gives 0 for a non-number, so a non-number is refused too.
    if (argc < 2 || std::atoi(argv[1]) != 10)
        return wholepath::fail("bench_whole_path_quenda plays device 10 only");
    return wholepath::WholePathMain(
        argc, argv,
        [](const QString& scratch, QString& error) -> std::unique_ptr<wholepath::ProgramUnderTest> {
            auto quenda = std::make_unique<QuendaUnderTest>(scratch);
            // With a closed port, WholePathMain prints this error and stops at once, instead of
            // waiting 20 s for a window.
            if (!quenda->open()) {
                error = QStringLiteral("Quenda did not open its port");
                return nullptr;
            }
            return quenda;
        });
}
