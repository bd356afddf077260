#pragma once
// Writing the pictures: one PNG per tab of a window, named after the window and the tab.
#include <QString>

class QWidget;

namespace windowshots {

// Stops every timer under the window, so no blinking lamp changes between two runs.
void Freeze(QWidget& window);

// Shows the window and saves a picture of it as <folder>/<name>.png; with tab controls in it, one
// picture per tab of each (<name>_tabs<k>_<t>.png), each with only that tab selected. Returns the
// number of pictures written.
int SaveWindow(QWidget& window, const QString& folder, const QString& name);

} // namespace windowshots
