// controls_gallery: shows every display control in its main modes.
//   controls_gallery                  a window to look at
//   controls_gallery --output F.png   writes a picture of the window to F.png and ends
#include "tools/controls_gallery/gallery_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("controls_gallery"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The display controls in their main modes."));
    parser.addHelpOption();
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write a picture of the window to <file> and end."),
                                    QStringLiteral("file"));
    parser.addOption(output);
    parser.process(app);

    GalleryWindow window;
    window.show();
    if (!parser.isSet(output))
        return app.exec();

    // The window draws itself into the picture, so the result does not depend on the desktop.
    QApplication::processEvents();
    const QString file = parser.value(output);
    if (!window.grab().save(file)) {
        QTextStream(stderr) << "Cannot write " << file << "\n";
        return 1;
    }
    QTextStream(stdout) << file << "\n";
    return 0;
}
