#pragma once
// The hex dump: every byte of a telegram in a list, up to eight watched bytes in hex and
// decimal or in bits, and a logger that appends one line per telegram to a daily file in a
// folder the technician picks. Fixed German texts. Fed through Main. A family may build its own
// variant of the window (caption, columns at load, watched bytes in hex only).
#include "plugins/common/plugin_common_export.h"

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class PLUGIN_COMMON_EXPORT frmHexDump : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWatchSlots = 8;
    static constexpr int kMinColumns = 7;
    static constexpr int kMaxColumns = 11;

    // What a family's own build of the window changes.
    struct Variant {
        QString caption;   // the window caption
        int columns;       // list columns after loading (7..11)
        bool watchDecimal; // a watched byte in hex also shows its decimal value
        QString appTitle;  // title of the window's message boxes; empty: the program's name
    };
    // The common window: "HEX-Dump", ten columns, hex and decimal.
    static Variant CommonVariant();

    explicit frmHexDump(QWidget* parent = nullptr);
    explicit frmHexDump(const Variant& variant, QWidget* parent = nullptr);

    // The shared window of the plug-in family, created on first use.
    static frmHexDump* Default();
    static bool IsLoaded();
    static void Unload();

    // One stored telegram: list, watch labels and, while the logger runs, the log file.
    void Main(const std::vector<std::uint8_t>& telegram);

    // Title of this window's message boxes (the plug-in's name); empty uses the program's name.
    void setAppTitle(const QString& title) { mstrAppTitle = title; }

    int Columns() const { return mintColumns; }
    int WatchIndex(int slot) const { return mintWatch.at(static_cast<std::size_t>(slot)); }
    bool LoggerRunning() const { return mblnLoggerRunning; }
    QString LogFolder() const { return mstrFolder; }
    QString LogFilePath() const { return mstrLogFile; }

    QGroupBox* fraHex;
    QListWidget* lstHexDump;
    std::array<QPushButton*, 2> cmdSpalten{};
    QLabel* lblSpalten;
    std::array<QGroupBox*, kWatchSlots> fraByte{};
    std::array<QPushButton*, kWatchSlots> cmdByteAdd{};
    std::array<QLabel*, kWatchSlots> lblByte{};
    std::array<QPushButton*, kWatchSlots> cmdByteDel{};
    std::array<QCheckBox*, kWatchSlots> chkBinaer{};

    QGroupBox* fraAufzeichnung;
    QLabel* lblAufzeichnungspfad;
    QPushButton* cmdOrdnerWahl; // the folder chooser, in place of a drive and a folder list
    QLineEdit* dirPfad;         // the log folder
    std::array<QLabel*, 3> lblaufzeichnungLaeuft{};
    QCheckBox* chkChanges;
    QPushButton* cmdDatenlogger;
    QLabel* lblWrite;

public slots:
    void cmdSpalten_Click(int index);
    void cmdByteAdd_Click(int index);
    void cmdByteDel_Click(int index);
    void cmdOrdnerWahl_Click();
    void cmdDatenlogger_Click();

private:
    void buildWatchSlot(int i, int y);
    void applyColumns();
    void writeLog(const QDateTime& now, const std::vector<std::uint8_t>& telegram,
                  const std::vector<std::uint8_t>& previousBefore);

    QString mstrAppTitle;
    bool mblnWatchDecimal = true;
    int mintColumns = 10;
    std::array<int, kWatchSlots> mintWatch{};
    bool mblnLoggerRunning = false;
    QString mstrFolder;  // the last folder that could be opened
    QString mstrLogFile; // the file of the last line
    std::vector<std::uint8_t> mbytPrevious;
};
