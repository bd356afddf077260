#pragma once
#include <QString>

namespace windowshots {

// Every window of the service program Quenda, its device window fed devsim's device 10 with
// every feature, in each of the four languages. Returns the number of pictures.
int ShootQuenda(const QString& folder);

} // namespace windowshots
