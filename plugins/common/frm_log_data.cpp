/*
 * Builds the logging window in one of three layouts and shows placeholders until the opener writes
 * the real texts. The constructor creates every control, then runs resetToDesign for the fixed
 * texts and Form_Load for the variable ones. closeEvent runs the same two steps in the same order,
 * so a window that is closed and shown again looks freshly loaded. ShowWritingData and
 * tmrWritingData_Timer swap two labels that sit in one place: imaWritingData stays visible for 200
 * ms after a write, and picWritingData is visible otherwise. LoggingOn reads the hidden marker
 * label, which resetToDesign clears.
 */
#include "plugins/common/frm_log_data.h"

#include "plugins/common/form_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {
// This text fills every variable field until the opener writes there, and again after each close.
const QString kPlaceholder = QStringLiteral(".....");

// The height is fixed at 255 twips, and x, y and width are each converted on their own; heading()
// later enlarges the height where two lines are needed.
QLabel* label(QWidget* parent, const QString& name, const QString& text, int x, int y, int width,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(width), TwipsToPixels(255));
    l->setAlignment(alignment);
    return l;
}

// The fixed heading of a frame. It is longer than the frame is wide, so it takes two lines
// and starts higher than the design's 270 twips; the file name below keeps its place.
QLabel* heading(QWidget* parent, const QString& name) {
    auto* l = label(parent, name, QString(), 150, 90, 5600);
    // label() set the height to 255 twips; 420 leaves room for the wrapped second line, and the
    // width stays unchanged.
    l->resize(l->width(), TwipsToPixels(420));
    l->setWordWrap(true);
    return l;
}

// A value box: single border, window background, centred text.
QLabel* valueBox(QWidget* parent, const QString& name, int x, int y) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(1200), TwipsToPixels(270));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Base);
    return l;
}
} // namespace

frmLogData::frmLogData(QWidget* parent, Columns columns) : QWidget(parent, Qt::Window), columns_(columns) {
    setObjectName(QStringLiteral("frmLogData"));
    ApplyDesignFont(this);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // A ninth value row makes the value frame, and everything below it, one row lower.
    const int extra = columns_ == Columns::NineWithUnits ? 330 : 0;
    // With NineWithUnits the height is 6210 + 330 = 6540 twips. Frame 0 grows by the same 330
    // twips, and frame 1, the writing sign, the check box and Quit all move down by it.
    setFixedSize(TwipsToPixels(6075), TwipsToPixels(6210 + extra));

    fraLogData[0] = new QGroupBox(this);
    fraLogData[0]->setGeometry(TwipsToPixels(90), TwipsToPixels(30), TwipsToPixels(5865),
                               TwipsToPixels(4545 + extra));
    fraLogData[1] = new QGroupBox(this);
    fraLogData[1]->setGeometry(TwipsToPixels(90), TwipsToPixels(4590 + extra), TwipsToPixels(5865),
                               TwipsToPixels(945));
    for (int i = 0; i < 2; ++i)
        fraLogData[i]->setObjectName(QStringLiteral("fraLogData_%1").arg(i));

    QWidget* values = fraLogData[0];
    lblLogDataLegend[0] = heading(values, QStringLiteral("lblLogDataLegend_0"));
    lblLogDataLegend[1] = label(values, QStringLiteral("lblLogDataLegend_1"), QString(), 150, 540, 5600);
    lblDateAndTimeLegend = label(values, QStringLiteral("lblDateAndTimeLegend"), QString(), 420, 975, 2505,
                                 Qt::AlignRight | Qt::AlignVCenter);
    lblDateAndTime = valueBox(values, QStringLiteral("lblDateAndTime"), 3060, 930);
    lblDetector[0] =
        label(values, QStringLiteral("lblDetector_0"), QString(), 3233, 1305, 855, Qt::AlignCenter);
    lblDetector[1] =
        label(values, QStringLiteral("lblDetector_1"), QString(), 4553, 1305, 855, Qt::AlignCenter);
    // Rows are 330 twips apart: row i's legend sits at 1605 + 330·i and its boxes 45 higher, at
    // 1560 + 330·i, so row 7 is at 3915 and 3870. All sixteen boxes are built in every layout,
    // values 0..7 at x 3060 and values 8..15 at x 4380.
    for (int i = 0; i < 8; ++i) {
        lblValueLegend[i] = label(values, QStringLiteral("lblValueLegend_%1").arg(i), QString(), 420,
                                  1605 + 330 * i, 2505, Qt::AlignRight | Qt::AlignVCenter);
        lblValue[i] = valueBox(values, QStringLiteral("lblValue_%1").arg(i), 3060, 1560 + 330 * i);
        lblValue[i + 8] = valueBox(values, QStringLiteral("lblValue_%1").arg(i + 8), 4380, 1560 + 330 * i);
    }
    // Both single-detector layouts hide the second column and put the unit labels at its x of
    // 4380. In TwoModules lblValueUnit stays null, which is why Form_Load tests it.
    if (columns_ != Columns::TwoModules) {
        // One detector: no module headings and no second column; each value has its unit.
        for (int d = 0; d < 2; ++d)
            lblDetector[d]->hide();
        for (int i = 0; i < 8; ++i) {
            lblValue[i + 8]->hide();
            lblValueUnit[i] = label(values, QStringLiteral("lblValueUnit_%1").arg(i), QString(), 4380,
                                    1605 + 330 * i, 1200);
        }
    }
    if (columns_ == Columns::NineWithUnits) {
        // The ninth row takes the value box of the unused second column.
        const int y = 1605 + 330 * 8;
        // y = 1605 + 330·8 = 4245, one step below row 7 at 3915.
        lblValueLegend[8] = label(values, QStringLiteral("lblValueLegend_8"), QString(), 420, y, 2505,
                                  Qt::AlignRight | Qt::AlignVCenter);
        // lblValue[8] was built as the first box of the second column and hidden above. Here it is
        // moved to x 3060, 45 twips above y, and shown, so in this layout index 8 is the ninth row
        // and not module 2's first value.
        lblValue[8]->setGeometry(TwipsToPixels(3060), TwipsToPixels(y - 45), TwipsToPixels(1200),
                                 TwipsToPixels(270));
        lblValue[8]->show();
        lblValueUnit[8] = label(values, QStringLiteral("lblValueUnit_8"), QString(), 4380, y, 1200);
    }

    QWidget* events = fraLogData[1];
    lblLogMessageLegend[0] = heading(events, QStringLiteral("lblLogMessageLegend_0"));
    lblLogMessageLegend[1] =
        label(events, QStringLiteral("lblLogMessageLegend_1"), QString(), 150, 540, 5600);

    // The sign is 32 pixels square and is not converted from twips like the rest of the layout.
    const int sign = 32;
    imaWritingData = new QLabel(this);
    imaWritingData->setObjectName(QStringLiteral("imaWritingData"));
    // Both sign labels share this rectangle, and only one of them is shown at a time.
    imaWritingData->setGeometry(TwipsToPixels(90), TwipsToPixels(5640 + extra), sign, sign);
    // Its picture comes with the first write (ShowWritingData): a plug-in is created at start.
    picWritingData = new QLabel(this);
    picWritingData->setObjectName(QStringLiteral("picWritingData"));
    picWritingData->setGeometry(TwipsToPixels(90), TwipsToPixels(5640 + extra), sign, sign);

    chkFastestIntervall = new QCheckBox(this);
    chkFastestIntervall->setObjectName(QStringLiteral("chkFastestIntervall"));
    chkFastestIntervall->setGeometry(TwipsToPixels(720), TwipsToPixels(5760 + extra), TwipsToPixels(3800),
                                     TwipsToPixels(255));

    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(TwipsToPixels(4695), TwipsToPixels(5670 + extra), TwipsToPixels(1215),
                           TwipsToPixels(375));
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogData::cmdCancel_Click);

    lblWindowIdentString = new QLabel(this);
    lblWindowIdentString->setObjectName(QStringLiteral("lblWindowIdentString"));
    // The marker stays hidden and holds text only while logging is on; its text is all that
    // LoggingOn reads.
    lblWindowIdentString->hide();

    tmrWritingData = new QTimer(this);
    tmrWritingData->setObjectName(QStringLiteral("tmrWritingData"));
    connect(tmrWritingData, &QTimer::timeout, this, &frmLogData::tmrWritingData_Timer);

    // The order matches closeEvent. Form_Load needs the timer and every label to exist already,
    // and it overwrites only the variable texts.
    resetToDesign();
    Form_Load();
}

void frmLogData::resetToDesign() {
    // An empty title remains until other code sets one.
    setWindowTitle(QString());
    lblLogDataLegend[0]->setText(
        QStringLiteral("Logging TAB-separated data to the following file in application directory:"));
    lblLogMessageLegend[0]->setText(
        QStringLiteral("Logging alarm and fault events to the following file in application directory:"));
    lblDetector[0]->setText(QStringLiteral("Module 1"));
    lblDetector[1]->setText(QStringLiteral("Module 2"));
    chkFastestIntervall->setText(QStringLiteral("Fastest logging interval"));
    chkFastestIntervall->setChecked(false);
    cmdCancel->setText(QStringLiteral("Quit"));
    // Clearing the marker is what turns LoggingOn false after a close.
    lblWindowIdentString->clear();
}

void frmLogData::Form_Load() {
    // The timer is stopped before the interval is set, so a sign that was still lit at the close
    // is put out, and the idle picture is shown below.
    tmrWritingData->stop();
    tmrWritingData->setInterval(200);
    imaWritingData->hide();
    picWritingData->show();
    lblLogDataLegend[1]->setText(kPlaceholder);
    lblLogMessageLegend[1]->setText(kPlaceholder);
    lblDateAndTimeLegend->setText(kPlaceholder);
    lblDateAndTime->setText(kPlaceholder);
    for (int i = 0; i < 8; ++i) {
        lblValueLegend[i]->setText(kPlaceholder);
        lblValue[i]->setText(kPlaceholder);
        // The module-2 boxes are left empty rather than given the placeholder. With NineWithUnits,
        // index 8 is emptied here at i = 0 and then given the placeholder again by the block
        // below, so that block must come after this loop.
        lblValue[i + 8]->clear();
        if (lblValueUnit[i])
            lblValueUnit[i]->setText(kPlaceholder);
    }
    if (columns_ == Columns::NineWithUnits) {
        lblValueLegend[8]->setText(kPlaceholder);
        lblValue[8]->setText(kPlaceholder);
        lblValueUnit[8]->setText(kPlaceholder);
    }
}

void frmLogData::ShowWritingData() {
    // Only the first write of each window sets the picture; after that the pixmap is no longer
    // null and is kept.
    if (imaWritingData->pixmap().isNull()) {
        // One picture for every logging window: the pixmap of a fresh icon would stay in Qt's
        // pixmap cache under a key of its own each time a plug-in is created.
        static const QPixmap writingData =
            style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(imaWritingData->size());
        imaWritingData->setPixmap(writingData);
    }
    tmrWritingData->stop();
    // Stopping and starting restarts the 200 ms count. Writes every 100 ms therefore keep the sign
    // lit until 200 ms after the last of them.
    tmrWritingData->start();
    imaWritingData->show();
    picWritingData->hide();
}

bool frmLogData::LoggingOn() const {
    return !lblWindowIdentString->text().isEmpty();
}

void frmLogData::tmrWritingData_Timer() {
    // The timer fires once per restart: it puts the sign out and stops itself until the next
    // ShowWritingData.
    imaWritingData->hide();
    picWritingData->show();
    tmrWritingData->stop();
}

void frmLogData::cmdCancel_Click() {
    // close() reaches closeEvent, which does the reset.
    close();
}

void frmLogData::closeEvent(QCloseEvent* event) {
    // Closing unloads the window: logging ends, and the next opening starts from the placeholders.
    event->accept();
    // The reset runs after the close has been accepted, so the placeholders are back while the
    // window is hidden.
    resetToDesign();
    Form_Load();
}
