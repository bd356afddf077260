// clsOstrel: the telegram decoder and the polling cycle.
#include "plugins/ostrel/cls_ostrel.h"

#include "plugins/ostrel/cls_ostrel_values.h"
#include "plugins/ostrel/window/frm_ostrel.h"

void clsOstrel::DataDecoder(const Telegram&) {
    if (!mclsValues)
        mclsValues = std::make_unique<clsOstrelValues>();
}

void clsOstrel::RequestNext(double, std::int16_t) {}

bool clsOstrel::UpdateDisplay(std::int16_t) {
    return true;
}

void clsOstrel::DataLogMessages(double, bool) {}

void clsOstrel::DataLogValues(double) {}

void clsOstrel::AskIncompatible(double) {}
