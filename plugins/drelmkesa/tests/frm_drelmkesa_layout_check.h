#pragma once
// The layout check of DrelmKesa's window with what it lays over each other on purpose; DrelmNet's
// window is the same window built for its variant and shares it.
#include "plugins/drelmkesa/frm_drelmkesa.h"
#include "testsupport/layout_check.h"

namespace drelmkesa_test {

// What the design lays over each other on purpose: the state frame without a border reaches
// down behind the reception row, the module picture carries its names, LED and pointer lines,
// the separator under the menu runs across the top edge, and the parked controls.
inline testsupport::LayoutCheck KesaLayoutCheck(const frmDrelmKesa& w) {
    testsupport::LayoutCheck check;
    check.parked.insert(w.cmdResetFehler(0)->parentWidget());
    check.parked.insert(w.Frame3);
    check.mayOverlap = [&w](const QWidget* a, const QWidget* b) {
        for (int i = 0; i < 2; ++i) {
            if (a == w.Image2(i))
                return true;
            if (a == w.Line3(i) && b == w.Line4(i))
                return true;
            if (a == w.fraZustand(i)) {
                for (int t = 0; t < 5; ++t) {
                    if (b == w.frmEmpfangsLED(t))
                        return true;
                }
            }
        }
        return false;
    };
    return check;
}

} // namespace drelmkesa_test
