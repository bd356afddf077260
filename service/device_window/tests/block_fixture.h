#pragma once
// Value models from small block fixtures: devsim's device 10 with named values (the getters'
// own names), its five blocks stored as the receive path stores them.
#include "link/stored_telegram.h"
#include "service/values/cls_quend_values.h"
#include "tools/devsim/quenda_device.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>

namespace displaytest {

// Fills model with the blocks of a device carrying fields ("DET_GetFlowValue=5.5 ...") on top
// of devsim's plausible settings.
inline void LoadBlocks(clsQuendValues& model, const QString& fields, std::uint32_t serial = 12345678) {
    devsim::QuendaDevice device(serial);
    QString error;
    if (!fields.isEmpty()) {
        ASSERT_TRUE(device.set(fields, error)) << error.toStdString();
    }
    for (int block = 1; block <= 5; ++block) {
        Bytes stored;
        ASSERT_TRUE(
            StampFrame(device.BlockFrame(block), QDateTime(QDate(2026, 12, 13), QTime(10, 0)), stored));
        ASSERT_EQ(model.SetDataArray(stored, std::int16_t(block)), clsQuendValues::kDone)
            << "block " << block;
    }
}

inline std::unique_ptr<clsQuendValues> ModelWith(const QString& fields, std::uint32_t serial = 12345678) {
    auto model = std::make_unique<clsQuendValues>();
    LoadBlocks(*model, fields, serial);
    return model;
}

} // namespace displaytest
