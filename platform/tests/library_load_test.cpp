// The loader's reason for a refused library, read as a box needs it: which file is wrong (the
// library asked for or one it needs) and how. The reasons are the C library's own words, as
// QLibrary passes them on; the files named are looked at too, so other words read the same.
#include "platform/library_load.h"
#include "testsupport/file_faults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using platform::LibraryLoadError;

namespace {

// A real library of this build, for files that look sound.
QString soundLibrary() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libPlatform.so");
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(LibraryLoad, TheLoadersReasonNamesTheFileThatIsWrongAndHow) {
    struct Case {
        const char* what;
        std::function<void(const QDir&)> make; // beside the plug-in libX.so, a sound library
        const char* loader;                    // dlerror's words; %D is the folder
        LibraryLoadError::Kind kind;
        const char* library;
        bool needed;
        const char* detail;
    } cases[] = {
        {"a needed library missing",
         {},
         "libRelais.so.1: cannot open shared object file: No such file or directory",
         LibraryLoadError::Missing,
         "libRelais.so.1",
         true,
         ""},
        {"a needed library missing, said in German",
         {},
         "libRelais.so.1: Kann die Shared-Object-Datei nicht öffnen: Datei oder Verzeichnis nicht gefunden",
         LibraryLoadError::Missing,
         "libRelais.so.1",
         true,
         ""},
        {"a needed library empty", [](const QDir& d) { write(d.filePath("libRelais.so.1"), {}); },
         "%D/libRelais.so.1: file too short", LibraryLoadError::Damaged, "%D/libRelais.so.1", true, ""},
        {"a needed library empty, said in German",
         [](const QDir& d) { write(d.filePath("libRelais.so.1"), {}); }, "%D/libRelais.so.1: Datei zu kurz",
         LibraryLoadError::Damaged, "%D/libRelais.so.1", true, ""},
        {"a needed library of garbage",
         [](const QDir& d) { write(d.filePath("libRelais.so.1"), QByteArray(4096, '\x5a')); },
         "%D/libRelais.so.1: invalid ELF header", LibraryLoadError::Damaged, "%D/libRelais.so.1", true, ""},
        {"a folder under a needed library's name", [](const QDir& d) { d.mkdir("libRelais.so.1"); },
         "%D/libRelais.so.1: cannot read file data: Is a directory", LibraryLoadError::Unreadable,
         "%D/libRelais.so.1", true, ""},
        {"a symbol the file needs missing",
         {},
         "%D/libX.so: undefined symbol: _ZN6Relais5ClearEv",
         LibraryLoadError::Mismatch,
         "%D/libX.so",
         false,
         "undefined symbol: _ZN6Relais5ClearEv"},
        {"a needed library too old",
         [](const QDir& d) { QFile::copy(soundLibrary(), d.filePath("libQt6Core.so.6")); },
         "%D/libQt6Core.so.6: version `Qt_6.9' not found (required by %D/libX.so)",
         LibraryLoadError::Mismatch, "%D/libQt6Core.so.6", true,
         "version `Qt_6.9' not found (required by %D/libX.so)"},
        {"the file itself gone meanwhile", [](const QDir& d) { QFile::remove(d.filePath("libX.so")); },
         "%D/libX.so: cannot open shared object file: No such file or directory", LibraryLoadError::Missing,
         "%D/libX.so", false, ""},
        {"words that say nothing known",
         {},
         "%D/libX.so: something new",
         LibraryLoadError::Unknown,
         "%D/libX.so",
         false,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QDir d(dir.path());
        const QString file = d.filePath(QStringLiteral("libX.so"));
        ASSERT_TRUE(QFile::copy(soundLibrary(), file));
        if (c.make) {
            ASSERT_NO_FATAL_FAILURE(c.make(d));
        }
        auto at = [&](const char* text) {
            return QString::fromUtf8(text).replace(QStringLiteral("%D"), d.path());
        };
        const QString words = at(c.loader);
        // As QLibrary says it, German Qt texts included; the loader's words end it in parentheses.
        for (const QString& said :
             {QStringLiteral("Cannot load library %1: (%2)").arg(file, words),
              QStringLiteral("Die Bibliothek %1 kann nicht geladen werden: (%2)").arg(file, words)}) {
            const LibraryLoadError e = platform::ReadLibraryLoadError(file, said);
            EXPECT_EQ(e.kind, c.kind) << said.toStdString();
            EXPECT_EQ(e.library, at(c.library));
            EXPECT_EQ(e.needed, c.needed);
            EXPECT_EQ(e.detail, at(c.detail));
            EXPECT_EQ(e.reason, words);
        }
    }
}

// The C library says "No such file" for a needed library that stands beside the file but cannot
// be read (it goes on looking elsewhere): the box must not call it missing.
TEST(LibraryLoad, ANeededLibraryThatCannotBeReadIsNotCalledMissing) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString file = d.filePath(QStringLiteral("libX.so"));
    ASSERT_TRUE(QFile::copy(soundLibrary(), file));
    const QString needed = d.filePath(QStringLiteral("libRelais.so.1"));
    ASSERT_TRUE(QFile::copy(soundLibrary(), needed));
    ASSERT_TRUE(QFile::setPermissions(needed, QFile::WriteOwner));
    testsupport::PermissionsHold permissions;
    ASSERT_TRUE(permissions.active()) << permissions.problem().toStdString();
    const LibraryLoadError e = platform::ReadLibraryLoadError(
        file,
        QStringLiteral("Cannot load library %1: (libRelais.so.1: cannot open shared object file: No such "
                       "file or directory)")
            .arg(file));
    EXPECT_EQ(e.kind, LibraryLoadError::Unreadable);
    EXPECT_EQ(e.library, needed);
    EXPECT_TRUE(e.needed);
}

// Qt's own refusals carry no words of the loader: all of it is the reason.
TEST(LibraryLoad, ARefusalWithoutTheLoadersWordsIsKeptWhole) {
    const QString said =
        QStringLiteral("The plugin '/x/libX.so' uses incompatible Qt library. (6.9.0) [release]");
    const LibraryLoadError e = platform::ReadLibraryLoadError(QStringLiteral("/x/libX.so"), said);
    EXPECT_EQ(e.kind, LibraryLoadError::Unknown);
    EXPECT_EQ(e.reason, said);
}

// A copy cut short keeps a whole header while its code is gone: the loader would map it and the
// program would die on the first touch. It is found before, beside the file or as the file.
TEST(LibraryLoad, ALibraryCutShortIsFoundBeforeItIsLoaded) {
    QFile sound(soundLibrary());
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    const QByteArray whole = sound.readAll();
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString file = d.filePath(QStringLiteral("libX.so"));
    ASSERT_NO_FATAL_FAILURE(write(file, whole));
    // What it needs and what stands beside it under another name are looked at; nothing else.
    ASSERT_NO_FATAL_FAILURE(write(d.filePath(QStringLiteral("libUnrelated.so")), whole.left(16384)));
    EXPECT_EQ(platform::FindCutShortLibrary(file), std::nullopt);

    // libPlatform.so needs Qt's core library: a copy of it cut short beside the file.
    const QString needed = d.filePath(QStringLiteral("libQt6Core.so.6"));
    ASSERT_NO_FATAL_FAILURE(write(needed, whole.left(16384)));
    std::optional<LibraryLoadError> e = platform::FindCutShortLibrary(file);
    ASSERT_NE(e, std::nullopt);
    EXPECT_EQ(e->kind, LibraryLoadError::Damaged);
    EXPECT_EQ(e->library, needed);
    EXPECT_TRUE(e->needed);

    // The file itself cut short; an empty file or one of other bytes is judged as the file itself
    // only (FindDamagedLibraryFile), not here.
    QFile::remove(needed);
    ASSERT_NO_FATAL_FAILURE(write(file, whole.left(16384)));
    e = platform::FindCutShortLibrary(file);
    ASSERT_NE(e, std::nullopt);
    EXPECT_EQ(e->library, file);
    EXPECT_FALSE(e->needed);
    for (const QByteArray& other : {QByteArray(), QByteArray(4096, '\x5a')}) {
        ASSERT_NO_FATAL_FAILURE(write(file, other));
        EXPECT_EQ(platform::FindCutShortLibrary(file), std::nullopt);
    }
}

// A library that an interrupted copy or a broken medium left behind, judged as the file itself
// before anything is read from it as a library: named as damaged, with what is wrong for the log.
// A whole library, or a file that is not there, is not this judgment's to name.
TEST(LibraryLoad, TheFileItselfNoWholeLibraryIsFoundAsDamaged) {
    QFile sound(soundLibrary());
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    const QByteArray whole = sound.readAll();
    struct Case {
        const char* what;
        std::optional<QByteArray> content; // none: no file at all
        const char* reason;                // empty: none found
    } cases[] = {
        {"whole", whole, ""},
        {"missing", std::nullopt, ""},
        {"empty", QByteArray(), "empty"},
        {"garbage", QByteArray(4096, '\x5a'), "no ELF header"},
        {"only the ELF mark", whole.left(4), "too short for its ELF header"},
        {"a 64-bit header cut", whole.left(60), "too short for its ELF header"},
        {"its header table beyond the end", whole.left(64), "cut short, its parts end beyond the file"},
        {"half of its loaded part", testsupport::InterruptedCopyOf(soundLibrary()),
         "cut short, its parts end beyond the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("libX.so"));
        if (c.content) {
            ASSERT_NO_FATAL_FAILURE(write(file, *c.content));
        }
        const std::optional<LibraryLoadError> e = platform::FindDamagedLibraryFile(file);
        if (!*c.reason) {
            EXPECT_EQ(e, std::nullopt);
            continue;
        }
        EXPECT_NE(e, std::nullopt);
        if (!e)
            continue;
        EXPECT_EQ(e->kind, LibraryLoadError::Damaged);
        EXPECT_EQ(e->library, file);
        EXPECT_FALSE(e->needed);
        EXPECT_EQ(e->reason, file + QStringLiteral(": ") + QLatin1String(c.reason));
    }
}
