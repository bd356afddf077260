#pragma once
// The PDF help of both programs: TolvadHelp_<nnn>_<lll>.pdf in the program folder, opened at
// a named destination "<ddd>" in a desktop viewer.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {

// "TolvadHelp_012_002.pdf" for help number 12 and language 2.
QString HelpFileName(std::int16_t helpNumber, std::int32_t language);

// The named destination: the number as three digits ("005").
QString HelpDestination(std::int16_t destination);

// The viewer: the setting PdfReader (a program name or path) if set and there, else the first of
// evince, okular and xdg-open found on the search path. Empty when there is none.
QString FindPdfViewer();

// The arguments that open file at the named destination: evince takes --named-dest,
// okular a "#destination" suffix; other viewers (xdg-open) get the file alone.
QStringList PdfViewerArguments(const QString& viewer, const QString& file, const QString& destination);

// Starts the viewer detached with those arguments. False when it could not be started.
bool OpenPdfAt(const QString& viewer, const QString& file, const QString& destination);

} // namespace platform
