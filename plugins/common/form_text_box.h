#pragma once
// The back colour of a text box as an OLE_COLOR, kept on the box so that "is it yellow?" reads
// exactly what was set: the editors and the command builders mark rejected inputs yellow
// (&HFFFF) and valid ones in the system window colour.
#include "controls/offscreen/ole_color.h"
#include "plugins/common/plugin_common_export.h"

class QLineEdit;

PLUGIN_COMMON_EXPORT void SetTextBoxBackColor(QLineEdit* box, OLE_COLOR color);
// The colour last set; the system window colour for a box never coloured.
PLUGIN_COMMON_EXPORT OLE_COLOR TextBoxBackColor(const QLineEdit* box);
