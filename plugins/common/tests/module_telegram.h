#pragma once
// The telegram fixture shape of the module families' tests: a stored telegram of the family's
// size, its module count set, the time stamp the tests expect, and the module blocks filled by
// the same setters, so that every family's fixture is its shape and its values.
#include "testsupport/telegram_builders.h"

#include <cstddef>
#include <cstdint>

namespace plugintest {

// Where a module family's telegram keeps what the fixtures set.
struct ModuleTelegramShape {
    std::size_t size;
    int moduleCountAt;
    int module1;
    int module2;
};

// The families, by their telegram (DrelmNet shares DrelmKesa's).
inline constexpr ModuleTelegramShape kDrelmaTelegram{286, 9, 43, 160};
inline constexpr ModuleTelegramShape kDrelmKesaTelegram{282, 9, 43, 158};
inline constexpr ModuleTelegramShape kDrelmKesQvbTelegram{304, 11, 45, 170};

// The values a plain module block holds: a threshold, a band and a calibration, so nothing is
// degenerate.
struct PlainModule {
    int sensitivity;
    int chamberCalibration;
    int chamberMax;
    int chamberMin;
    int chamberCurrent;
    int airFlowSetPoint;
    int airFlowMin;
    int airFlowMax;
    int airFlow;
};

// The numbers a report module carries: its software number and which of the two it is.
struct ReportModuleHead {
    std::uint32_t serial;
    int software;
    int softwareMinor;
    int softwareBuild;
    int variant; // 0 for the first module, 1 for the second
};

template <class Self> struct ModuleTelegram : testsupport::StoredTelegramFields<Self> {
    using Fields = testsupport::StoredTelegramFields<Self>;

    ModuleTelegram(const ModuleTelegramShape& shape, std::uint8_t device, std::uint8_t modules)
        : Fields(shape.size, device) {
        this->b[std::size_t(shape.moduleCountAt)] = modules;
    }

    // The module block at `offs` with DELVARI and air-flow monitoring on, a main-alarm threshold
    // of 1000, a 20 degrees Celsius temperature and `v`.
    Self& plainModule(int offs, const PlainModule& v) {
        this->set(offs + 8, 0x03);
        this->set16(offs + 39, 1000);
        this->set16(offs + 45, v.sensitivity);
        this->set16(offs + 50, v.chamberCalibration);
        this->set16(offs + 52, v.chamberMax);
        this->set16(offs + 54, v.chamberMin);
        this->set16(offs + 48, v.chamberCurrent);
        this->set16(offs + 67, v.airFlowSetPoint);
        this->set16(offs + 69, v.airFlowMin);
        this->set16(offs + 71, v.airFlowMax);
        this->set16(offs + 59, v.airFlow);
        return this->set(offs + 65, 120);
    }

    // The head of a report module at `d`: serial and software numbers, switch 9 on, an alarm
    // delay of 10 s (11 s on the second module), a fault delay of 2 min (45 s on the second).
    Self& reportModuleHead(int d, const ReportModuleHead& m) {
        this->set32(d + 0, m.serial);
        this->set16(d + 4, m.software).set(d + 6, std::uint8_t(m.softwareMinor));
        this->set(d + 7, std::uint8_t(m.softwareBuild));
        this->set(d + 29, 0x01);
        this->set(d + 31, std::uint8_t(10 + m.variant));
        return this->set16(d + 32, m.variant == 0 ? 90 : 45);
    }

    // The switches of a report module where the family keeps them in the block's head: air-flow
    // monitoring, DELVARI on the first module only, range code 1 (small) or 4 (very large).
    Self& reportModuleSwitches(int d, int variant) {
        this->set(d + 8, variant == 0 ? 0x03 : 0x02);
        return this->set(d + 30, variant == 0 ? 0x10 : 0x30);
    }
};

} // namespace plugintest
