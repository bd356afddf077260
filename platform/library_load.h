#pragma once
// Why the system's loader refused a library, in terms a box can say: which file is missing or
// broken (the library itself or one it needs) and how.
#include <QString>
#include <optional>

namespace platform {

struct LibraryLoadError {
    enum Kind { Missing, Unreadable, Damaged, Mismatch, Unknown };
    Kind kind = Unknown;
    // The file that is wrong: a full path, or the bare name the loader looked for in vain.
    QString library;
    // library is one that the file asked for needs, not that file itself.
    bool needed = false;
    // Mismatch: the loader's words after the library's name (the missing symbol or version).
    QString detail;
    // The loader's own words, whole, for the log (Unknown: all that is known).
    QString reason;
};

// Reads errorString (QLibrary's or QPluginLoader's after a failed load of file, which ends with
// the system loader's words in parentheses). What the loader names is looked at on the disk too,
// so its words need not be English: a bare name was found nowhere, unless something that cannot
// be read stands under that name beside file (the loader says "No such file" then as well).
LibraryLoadError ReadLibraryLoadError(const QString& file, const QString& errorString);

// Looks, before anything is read from file as a library, at file itself: one that is empty, has no
// ELF header or only part of it, or (a 64-bit file) whose header table or loaded parts end beyond
// it, is returned as Damaged, not needed; none when it is whole or cannot be opened.
std::optional<LibraryLoadError> FindDamagedLibraryFile(const QString& file);

// Looks, before file is loaded, at file and the libraries it needs that stand beside it (and
// theirs): one cut short, whose parts the loader would map beyond its end, would end the program
// when touched instead of being refused. That one is returned as Damaged; none when all are whole
// (or are no 64-bit ELF files, which the loader judges itself).
std::optional<LibraryLoadError> FindCutShortLibrary(const QString& file);

} // namespace platform
