// clsDrelmKesa: filling the detail windows (detailed messages, raw values) from a telegram.
// The windows and their decoding are the family's (plugins/common/dev_forms.h); this family's
// module blocks lie at 43 and 158 and carry no bar-graph 100 % level.
#include "plugins/common/dev_forms.h"
#include "plugins/drelmkesa/cls_drelmkesa.h"
#include "plugins/drelmkesa/drelmkesa_decoder.h"
#include "plugins/drelmkesa/frm_drelmkesa.h"

namespace {

constexpr DevLayout kDevLayout{{drelmkesa::kModuleOffset[0], drelmkesa::kModuleOffset[1]}, false};

} // namespace

void clsDrelmKesa::DevAForm(const Telegram& vaData) {
    DevAFormFor(mfrmDrelmKesa.data(), vaData, kDevLayout);
}

void clsDrelmKesa::DevBForm(const Telegram& vaData, std::int16_t Index, std::int16_t offs) {
    DevBFormFor(mfrmDrelmKesa.data(), vaData, Index, offs, kDevLayout);
}
