#pragma once
#include <QString>

namespace windowshots {

// Every device window of every display plug-in family, fed one fixed telegram of its family
// in each of the four languages, every tab saved. Returns the number of pictures.
int ShootPlugins(const QString& folder);

} // namespace windowshots
