// clsDrelmKesQVB: filling the detail windows (detailed messages, raw values) from a telegram.
// The windows and their decoding are the family's (plugins/common/dev_forms.h); this family's
// board stands two bytes further on with its OEM identifier and configuration, its module
// blocks lie at 45 and 170 and carry settings and reserve bytes instead of a bar-graph level.
#include "plugins/common/dev_forms.h"
#include "plugins/drelmkesqvb/cls_drelmkesqvb.h"
#include "plugins/drelmkesqvb/drelmkesqvb_decoder.h"
#include "plugins/drelmkesqvb/frm_drelmkesqvb.h"

namespace {

constexpr DevLayout kDevLayout{{drelmkesqvb::kModuleOffset[0], drelmkesqvb::kModuleOffset[1]}, false, true};

} // namespace

void clsDrelmKesQVB::DevAForm(const Telegram& vaData) {
    DevAFormFor(mfrmDrelmKesQVB.data(), vaData, kDevLayout);
}

void clsDrelmKesQVB::DevBForm(const Telegram& vaData, std::int16_t Index, std::int16_t offs) {
    DevBFormFor(mfrmDrelmKesQVB.data(), vaData, Index, offs, kDevLayout);
}
