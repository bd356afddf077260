/*
 * Runs the host's start in a fixed order: record version and folder, settle language and units,
 * build and show the main window, then act on a single command-line argument. GetCommandLineArgs
 * shapes the argument list and IsDataFileArgument classifies the argument.
 */
#include "host/mod_main.h"

#include "host/cls_log.h"
#include "host/frm_main.h"
#include "host/globals.h"
#include "host/mod_language.h"
#include "host/mod_settings.h"
#include "platform/paths.h"
#include "platform/process_start.h"

#include <QCoreApplication>

QStringList GetCommandLineArgs(const QStringList& arguments, int maxArgs) {
    // Element 0 is an empty placeholder, so args[1] is the first real argument.
    QStringList args{QString()};
    for (const QString& a : arguments) {
        // The size is tested before adding, so with maxArgs 1 the list stops at two elements.
        if (args.size() > maxArgs)
            break;
        if (!a.isEmpty())
            args << a;
    }
    return args;
}

bool IsDataFileArgument(const QString& argument) {
    // "a.tvd" (size 5, mid(1, 3) = ".tv") is accepted; "x.tv" is refused because it is too short.
    return argument.size() >= 5 && argument.mid(argument.size() - 4, 3) == QStringLiteral(".tv");
}

std::unique_ptr<frmMain> Main(const QStringList& arguments, std::unique_ptr<serial::SerialPort> port) {
    SaveVersionAndPath(TOLVAD_VERSION_MAJOR, TOLVAD_VERSION_MINOR, TOLVAD_VERSION_PATCH,
                       platform::ProgramFolder());
    GetLanguageSetting();
    // The language is settled first, so the settings-file box appears in the chosen language.
    ReportUnreadableSettingsFile();
    GetTemperatureAndSmoke();

    auto form = std::make_unique<frmMain>(std::move(port));
    form->handedOverFile = platform::TakeHandedOverFile();
    form->Form_Load();
    form->show();

    const QStringList args = GetCommandLineArgs(arguments, 1);
    if (args.size() > 1 && !args[1].isEmpty()) {
        const QString& argument = args[1];
        // toUpper makes "/log" match as well.
        if (argument.toUpper() == QStringLiteral("/LOG")) {
            gLog().Init(DefaultLogFileName());
            gLog().Out(LogTimePrefix() + QStringLiteral(" -> Log started"));
        } else if (IsDataFileArgument(argument)) {
            form->LoadFile(argument);
        }
    }
    return form;
}

std::unique_ptr<frmMain> StartTolvad3() {
    QCoreApplication::setApplicationName(QStringLiteral("Tolvad3"));
    QStringList arguments = QCoreApplication::arguments();
    // The program name is dropped, because Main expects only the arguments that follow it.
    if (!arguments.isEmpty())
        arguments.removeFirst();
    return Main(arguments);
}
