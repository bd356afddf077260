#pragma once
// The report's view of the device window and the settings and details dialogs: captions,
// visibility and check-box values read from the registered controls. A dialog that cannot be
// loaded gives the caption the language pass would give it.
#include "service/report/protocol_source.h"

class frmDisplay;

namespace report {

class DisplayProtocolSource : public ProtocolSource {
public:
    explicit DisplayProtocolSource(frmDisplay& display) : display_(display) {}
    QString caption(const QString& control, int index = -1) const override;
    QString tabCaption(int tab) const override;
    bool shown(const QString& control, int index = -1) const override;
    int value(const QString& control, int index = -1) const override;
    QString dialogCaption(const QString& form, const QString& control, int index = -1) const override;

private:
    frmDisplay& display_;
};

} // namespace report
