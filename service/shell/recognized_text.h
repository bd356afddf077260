#pragma once
// The link status text of a recognised telegram ("TARVEN recognized"), the same in every
// language; empty for device numbers no family uses.
#include <QString>

QString RecognizedText(int deviceNumber);
