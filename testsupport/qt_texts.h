#pragma once
// Qt's own texts as a technician sees them: the buttons of the real message box, and whether
// Qt's translations are there at all (a missing package fails the test, naming it).
#include <QStringList>
#include <gtest/gtest.h>

namespace testsupport {

// The button texts, without their & marks, of the real box that platform::MsgBox shows for
// style (built by the seam, not shown), in the order OK, Yes, No, Abort, Retry, Ignore, Cancel.
QStringList RealMessageBoxButtons(int style);

// Success when Qt's German, French and Dutch texts are installed; otherwise the failure names
// the missing files and the package that brings them.
::testing::AssertionResult QtTranslationsInstalled();

} // namespace testsupport
