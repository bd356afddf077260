// A library marked as the print library that needs one library of its own (PrintStandInNeed),
// which the tests take away or break. Its page entry marks the window it was given.
#include "plugins/common/report_printing.h"

#include <QObject>
#include <QWidget>

int PrintStandInNeed();

class PrintStandInMark : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TOLVAD_REPORT_PRINTING_IID)
};

extern "C" Q_DECL_EXPORT void TolvadPrintReportPage(QWidget* parent, const QString&, const QString&,
                                                    const QString*) {
    parent->setProperty("printedByStandIn", PrintStandInNeed());
}

#include "print_stand_in.moc"
