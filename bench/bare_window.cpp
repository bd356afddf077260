// Baseline for the start-up benchmark: a bare Qt main window with a menu bar and five tabs.
// It ends as soon as the window has been shown.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    for (const char* title : {"File", "Settings", "?"})
        w.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    auto* tabs = new QTabWidget(&w);
    for (int i = 1; i <= 5; ++i)
        tabs->addTab(new QLabel(QStringLiteral("Page %1").arg(i)), QStringLiteral("Tab %1").arg(i));
    w.setCentralWidget(tabs);
    w.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
