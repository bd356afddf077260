/*
 * Lists serial numbers as decimal text, with one entry for each text, compared without regard to
 * case. AddDeviceToList copies a QListWidget's texts into a string list, applies AddDeviceEntry to
 * it, and selects row 0 when the list was empty.
 */
#include "plugins/common/device_list.h"

#include <QListWidget>
#include <cmath>

QString DeviceListText(double serial) {
    // Whole values under 1e15 in size print as integers, so 123456.0 gives "123456". Fractions,
    // NaN, infinities and larger values use the 15-digit general form.
    if (std::isfinite(serial) && serial == std::floor(serial) && std::fabs(serial) < 1e15)
        return QString::number(static_cast<long long>(serial));
    return QString::number(serial, 'g', 15);
}

bool AddDeviceEntry(QStringList& entries, double serial) {
    const QString text = DeviceListText(serial);
    for (const QString& entry : entries) {
        if (entry.compare(text, Qt::CaseInsensitive) == 0)
            return false;
    }
    entries.append(text);
    return true;
}

int LastDeviceEntry(const QStringList& entries, double serial) {
    const QString text = DeviceListText(serial);
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (entries[i].compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

bool AddDeviceToList(QListWidget& list, double serial) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.item(i)->text();
    const bool wasEmpty = entries.isEmpty();
    if (!AddDeviceEntry(entries, serial))
        return false;
    list.addItem(entries.last());
    if (wasEmpty)
        list.setCurrentRow(0);
    return true;
}
