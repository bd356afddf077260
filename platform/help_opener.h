#pragma once
// Opens a PDF help file at a named destination in a desktop viewer.
#include <QString>
#include <QStringList>

namespace platform {

// The viewer: the setting PdfReader (a program name or path) if set, else the first of
// evince, okular and xdg-open found on the search path. Empty when there is none.
QString FindPdfViewer();

// The arguments that open file at the named destination: evince takes --named-dest,
// okular a "#destination" suffix; other viewers (xdg-open) get the file alone.
QStringList PdfViewerArguments(const QString& viewer, const QString& file, const QString& destination);

// Starts the viewer detached with those arguments. False when it could not be started.
bool OpenPdfAt(const QString& viewer, const QString& file, const QString& destination);

} // namespace platform
