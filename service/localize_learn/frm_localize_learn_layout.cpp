// frmLocalizeLearn: the controls at their design places, in twips. The smoke levels on the
// left, the pipe with the holes and the learning run in the middle, the parameters, the
// indicators and the colour legends on the right. The design captions are German; the caption
// pass writes the language's texts over them.
#include "service/localize_learn/frm_localize_learn.h"

#include "controls/bar_graph/ctl_stavik.h"
#include "plugins/common/form_pictures.h"
#include "plugins/common/form_placement.h"
#include "plugins/common/twips.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The holes' rows: top of row i, and their height.
constexpr int kRowTop = 720;
// Row i starts at 720 + 600·i and is 300 high. Example: row 4 spans 3120..3420.
constexpr int kRowPitch = 600;
constexpr int kRowHeight = 300;
int rowTop(int i) {
    return kRowTop + kRowPitch * i;
}

// The pipe: two walls, and per hole a branch of two lines out to the hole and a tick.
constexpr int kPipeLeft = 2220;
constexpr int kPipeRight = 2400;
constexpr int kBranchEnd = 2640;
constexpr int kPipeTop = 540;

// The parameter column: legend, box, unit, "?".
constexpr int kLegendLeft = 4560;
constexpr int kLegendWidth = 2580;
constexpr int kBoxLeft = 7200;
constexpr int kBoxWidth = 840;
constexpr int kUnitLeft = 8100;
constexpr int kHelpLeft = 8580;

constexpr int kButtonWidth = 1260;
constexpr int kButtonHeight = 375;

// A placeholder widget takes the twips geometry, and the control fills it from 0,0. The View hides
// the whole place through the placeholder.
template <class T> T* placedControl(QWidget* parent, int x, int y, int width, int height) {
    auto* place = TwipsPlaced<QWidget>(parent, x, y, width, height);
    auto* control = new T(place);
    control->setGeometry(0, 0, place->width(), place->height());
    return control;
}

QPushButton* button(QWidget* parent, int x, int y, int width, const QString& text) {
    // Every button is 375 twips high, 75 more than a row.
    auto* b = TwipsPlaced<QPushButton>(parent, x, y, width, kButtonHeight);
    b->setText(text);
    // Return in a text box sends nothing: no button is the form's default.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* textBox(QWidget* parent, int x, int y, int width) {
    auto* t = TwipsPlaced<QLineEdit>(parent, x, y, width, kRowHeight);
    // Right-aligned so the numbers line up at the box's right edge.
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return t;
}

} // namespace

void frmLocalizeLearn::buildForm() {
    // The window shows a title and a close box only; CustomizeWindowHint drops the default
    // minimise and maximise buttons. Closing it does not count toward quitting the application.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowIcon(DeviceWindowIcon());
    ApplyDesignFace(this);
    setFixedSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
    setWindowTitle(QStringLiteral("NIVARO - Lernen"));
    // captions must exist before named runs, because named registers every control with it.
    captions = CaptionTargets(this);
    // The object name carries the index in brackets, as in "optLocHole(3)", while captions
    // receives the bare name and the index separately (-1 for single controls).
    auto named = [this](auto* control, const char* name, int index = -1) {
        const QString n = QString::fromLatin1(name);
        control->setObjectName(index < 0 ? n
                                         : n + QLatin1Char('(') + QString::number(index) + QLatin1Char(')'));
        captions.add(n, index, control);
        return control;
    };
    auto heading = [](FormLabel* l) {
        l->setFont(Boldened(l->font()));
        return l;
    };

    // Smoke levels of the two detector modules.
    lblLocSmokeLevelLegend =
        named(heading(TwipsLabel(this, 120, 180, 1980, 255, QStringLiteral("Rauchpegel"))),
              "lblLocSmokeLevelLegend");
    // The two modules stand side by side at x 120 and 1140, each 960 wide and 5220 high.
    for (int d = 0; d < 2; ++d)
        ctlSmokeLevel.set(
            d, named(placedControl<ctlStavik>(this, 120 + 1020 * d, 600, 960, 5220), "ctlSmokeLevel", d));

    // The holes: the heading of either layout, the pipe, and per hole its option, time and
    // unit (learning) or its letter and lamp (fire place) at the same places.
    lblLocSingleHoleLearningLegend =
        named(heading(TwipsLabel(this, 2220, 180, 3600, 255, QStringLiteral("Transportzeit ermitteln"))),
              "lblLocSingleHoleLearningLegend");
    // Both headings share one place; ShowLocLearnMode shows the one matching the mode.
    lblLocSingleHoleTestLegend =
        named(heading(TwipsLabel(this, 2220, 180, 3600, 255, QStringLiteral("Brandort ermitteln"))),
              "lblLocSingleHoleTestLegend");
    for (int i = 0; i < 5; ++i) {
        const int y = rowTop(i);
        // Row 0's pipe starts at 540. Every later row starts at the previous row's bottom, so the
        // walls join without gaps. Example i 1: top 1020, y 1320, bottom 1620, middle 1470.
        const int top = i == 0 ? kPipeTop : rowTop(i - 1) + kRowHeight;
        const int bottom = y + kRowHeight;
        const int middle = y + kRowHeight / 2;
        auto line = [&](int k, int x, int ly, int width, int height) {
            linLocPipe.set(5 * i + k,
                           named(TwipsLine(this, x, ly, width, height, false), "linLocPipe", 5 * i + k));
        };
        // The outer wall runs the full height from top to bottom.
        line(0, kPipeLeft, top, 15, bottom - top);
        // The inner wall stops 60 above the middle (1410 for row 1), leaving a 120-twip opening
        // for the branch.
        line(1, kPipeRight, top, 15, middle - 60 - top);
        // The two 15-twip branch lines run from 2415 to 2640, at middle−60 and middle+45, and
        // frame the opening.
        line(2, kPipeRight + 15, middle - 60, kBranchEnd - kPipeRight - 15, 15);
        line(3, kPipeRight + 15, middle + 45, kBranchEnd - kPipeRight - 15, 15);
        // The inner wall resumes at middle+60 down to the row's bottom.
        line(4, kPipeRight, middle + 60, 15, bottom - middle - 60);

        // The option and the letter share one place, and the time box and the lamp share x 3060,
        // so either layout fills the same row.
        auto* option = named(TwipsPlaced<QRadioButton>(this, 2700, y, 300, kRowHeight), "optLocHole", i);
        optLocHole.set(i, option);
        lblLocPlace.set(
            i, named(TwipsLabel(this, 2700, y, 300, kRowHeight, QString(QChar('A' + i)), Qt::AlignCenter),
                     "lblLocPlace", i));
        txtLocTime.set(i, named(textBox(this, 3060, y, 900), "txtLocTime", i));
        picLocFirePlaceTest.set(
            i, named(TwipsPlaced<FormPicture>(this, 3060, y + 30, 375, 240), "picLocFirePlaceTest", i));
        // Lamps start at the window background, the colour ShowLocLearnMode also resets them to.
        picLocFirePlaceTest(i)->setBackColor(vbWindowBackground);
        lblLocTimeUnit.set(
            i, named(TwipsLabel(this, 4020, y, 360, kRowHeight, QStringLiteral("s")), "lblLocTimeUnit", i));
    }

    // The pre-selection time of a learning run, and its start and abort.
    lblLocTemporaryBlowTimeLegend =
        named(TwipsLabel(this, 2220, 3780, 2280, 255, QStringLiteral("Vorwahlzeit")),
              "lblLocTemporaryBlowTimeLegend");
    txtLocTemporaryBlowTimeMinutes = named(textBox(this, 2220, 4080, 600), "txtLocTemporaryBlowTimeMinutes");
    lblLocTemporaryBlowTimeMinutesUnit =
        named(TwipsLabel(this, 2880, 4080, 420, kRowHeight, QStringLiteral("min")),
              "lblLocTemporaryBlowTimeMinutesUnit");
    txtLocTemporaryBlowTimeSeconds = named(textBox(this, 3360, 4080, 600), "txtLocTemporaryBlowTimeSeconds");
    lblLocTemporaryBlowTimeSecondsUnit =
        named(TwipsLabel(this, 4020, 4080, 360, kRowHeight, QStringLiteral("s")),
              "lblLocTemporaryBlowTimeSecondsUnit");
    cmdLocSingleHoleLearningStart =
        named(button(this, 2220, 4620, 1740, QStringLiteral("Start")), "cmdLocSingleHoleLearningStart");
    cmdLocSingleHoleLearningAbort =
        named(button(this, 2220, 4620, 1740, QStringLiteral("Abbrechen")), "cmdLocSingleHoleLearningAbort");
    // The abort button covers the start button and stays hidden until setRunLock swaps the two.
    cmdLocSingleHoleLearningAbort->setVisible(false);

    // The parameters of the localisation.
    auto parameter = [&](int y, FormLabel*& legend, const char* legendName, const QString& legendText,
                         QLineEdit*& box, const char* boxName, FormLabel** unit, const char* unitName,
                         const QString& unitText) {
        legend = named(TwipsLabel(this, kLegendLeft, y, kLegendWidth, kRowHeight, legendText), legendName);
        box = named(textBox(this, kBoxLeft, y, kBoxWidth), boxName);
        // The unit is optional; the number of holes passes nullptr and gets no unit label.
        if (unit)
            *unit = named(TwipsLabel(this, kUnitLeft, y, 420, kRowHeight, unitText), unitName);
    };
    parameter(kRowTop, lblLocNumberOfHolesLegend, "lblLocNumberOfHolesLegend",
              QStringLiteral("Anzahl Ansaugöffnungen"), txtLocNumberOfHoles, "txtLocNumberOfHoles", nullptr,
              "", QString());
    parameter(kRowTop + 480, lblBlowTimeLegend, "lblBlowTimeLegend", QStringLiteral("Freiblaszeit"),
              txtBlowTime, "txtBlowTime", &lblBlowTimeUnit, "lblBlowTimeUnit", QStringLiteral("s"));
    parameter(kRowTop + 960, lblSuckFanVoltageLegend, "lblSuckFanVoltageLegend",
              QStringLiteral("Ansauglüfter"), txtSuckFanVoltage, "txtSuckFanVoltage", &lblSuckFanVoltageUnit,
              "lblSuckFanVoltageUnit", QStringLiteral("V"));
    parameter(kRowTop + 1440, lblBlowFanVoltageLegend, "lblBlowFanVoltageLegend",
              QStringLiteral("Freiblaslüfter"), txtBlowFanVoltage, "txtBlowFanVoltage",
              &lblBlowFanVoltageUnit, "lblBlowFanVoltageUnit", QStringLiteral("V"));
    // Beside the number of holes, the blow time and the fan voltages.
    const int helpRows[3] = {kRowTop, kRowTop + 480, kRowTop + 960};
    for (int k = 0; k < 3; ++k)
        cmdLocalizationHelp.set(k, named(button(this, kHelpLeft, helpRows[k] - 30, 360, QStringLiteral("?")),
                                         "cmdLocalizationHelp", k));

    // The indicators: learn (or test) mode, and a measurement running.
    picLocLearnModeLED = named(TwipsLamp(this, kLegendLeft, 2760 + 60), "picLocLearnModeLED");
    lblLocLearnModeLEDLegend =
        named(TwipsLabel(this, kLegendLeft + 480, 2760, 3600, kRowHeight, QStringLiteral("Lernmodus aktiv")),
              "lblLocLearnModeLEDLegend");
    // The test legend lies on the learn legend; the layout shows one of them.
    lblLocTestModeLEDLegend =
        named(TwipsLabel(this, kLegendLeft + 480, 2760, 3600, kRowHeight, QStringLiteral("Testmodus aktiv")),
              "lblLocTestModeLEDLegend");
    picLocLearnActivLED = named(TwipsLamp(this, kLegendLeft, 3180 + 60), "picLocLearnActivLED");
    lblLocLearnActivLEDLegend =
        named(TwipsLabel(this, kLegendLeft + 480, 3180, 3600, kRowHeight, QStringLiteral("Messung aktiv")),
              "lblLocLearnActivLEDLegend");

    // The colour legends of the time fields and of the lamps, at one place.
    auto legendFrame = [&](const char* name, ControlArray<FormPicture>& boxes, const char* boxName,
                           ControlArray<FormLabel>& texts, const char* textName,
                           const QStringList& captionsOf, const std::vector<OLE_COLOR>& colours) {
        // Both legend frames share this place at 3720. Inside a frame the entries stand 330 apart
        // starting at 180, and each entry k takes colour k, so colours needs an entry for every
        // caption.
        auto* frame = named(TwipsPlaced<FormFrame>(this, kLegendLeft, 3720, 4620, 1260), name);
        for (int k = 0; k < int(captionsOf.size()); ++k) {
            const int y = 180 + 330 * k;
            auto* box = named(TwipsPlaced<FormPicture>(frame, 180, y + 30, 375, 240), boxName, k);
            box->setBackColor(colours[std::size_t(k)]);
            boxes.set(k, box);
            texts.set(k, named(TwipsLabel(frame, 660, y, 3840, kRowHeight, captionsOf[k]), textName, k));
        }
        return frame;
    };
    fraLocLernModeLegend =
        legendFrame("fraLocLernModeLegend", picLocLearnMode, "picLocLearnMode", lblLocLearnModeLegend,
                    "lblLocLearnModeLegend",
                    {QStringLiteral("Transportzeit nicht ermittelt"),
                     QStringLiteral("Transportzeit ermittelt"), QStringLiteral("Transportzeit ungültig")},
                    {vbWindowBackground, vbGreen, vbYellow});
    fraLocTestModeLegend =
        legendFrame("fraLocTestModeLegend", picLocTestMode, "picLocTestMode", lblLocTestModeLegend,
                    "lblLocTestModeLegend",
                    {QStringLiteral("Brandort nicht ermittelt"), QStringLiteral("Brandort ermittelt")},
                    {vbWindowBackground, vbRed});

    // Sending the parameters, and leaving the learn mode; ShowLocLearnMode places the latter.
    cmdLocParameterAssume =
        named(button(this, 6540, 5700, kButtonWidth, QStringLiteral("Übernehmen")), "cmdLocParameterAssume");
    cmdLocParameterAbort = named(button(this, 6540 + 1380, 5700, kButtonWidth, QStringLiteral("Abbrechen")),
                                 "cmdLocParameterAbort");
}

int frmLocalizeLearn::LeftTwips(const QWidget* control) {
    // Counts 15 twips per pixel. Example: x 436 gives 6540.
    return control->x() * 15;
}
