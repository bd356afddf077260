/*
 * Builds, once and on first use, the flat list of caption rows for every window and for the
 * program-wide messages, and turns a row into text for the chosen language. Small builders make
 * the pieces: text numbers, literals, version strings and another control's text. The Form class
 * stamps each row with its window name while appending to one shared vector. buildTable calls one
 * filler per window in sequence. CaptionRowsOf then picks a window's rows out by exact name, and
 * ComposeCaption joins a row's pieces, giving no value when any looked-up text is missing.
 */
#include "service/base/caption_table.h"

#include "service/base/mod_global.h"

#include <initializer_list>

namespace {

using Pieces = std::vector<CaptionPiece>;

// A text number is resolved later by ComposeCaption against the current language, not here, so one
// table serves every language.
CaptionPiece T(int number) {
    CaptionPiece p;
    p.kind = CaptionPiece::TextNumber;
    p.number = number;
    return p;
}

CaptionPiece L(const char* text) {
    CaptionPiece p;
    p.kind = CaptionPiece::Literal;
    p.text = QString::fromUtf8(text);
    return p;
}

// The decimal number without a leading blank, as "(i+1)" is written into a caption.
CaptionPiece N(int number) {
    CaptionPiece p;
    p.kind = CaptionPiece::Literal;
    p.text = QString::number(number);
    return p;
}

// Blank and L(" ") make the same piece, and both forms appear in the table.
CaptionPiece Blank() {
    return L(" ");
}

CaptionPiece CrLf() {
    return L("\r\n");
}

// Version pieces carry no text; ComposeCaption fills them from the context when the row is
// composed.
CaptionPiece Version() {
    CaptionPiece p;
    p.kind = CaptionPiece::ProgramVersion;
    return p;
}

CaptionPiece HostVersion() {
    CaptionPiece p;
    p.kind = CaptionPiece::HostVersion;
    return p;
}

// Names another window's control, whose current caption is read through the context when the row
// is composed. That window must already hold the new text for the result to be in the new
// language.
CaptionPiece TextOf(const char* form, const char* control) {
    CaptionPiece p;
    p.kind = CaptionPiece::ControlText;
    p.form = QString::fromLatin1(form);
    p.control = QString::fromLatin1(control);
    return p;
}

// Appends the rows of one window.
class Form {
public:
    // The vector is held by reference and must outlive the Form. Every row this Form appends
    // carries its window name.
    Form(std::vector<CaptionRow>& rows, const char* name) : rows_(rows), name_(QString::fromLatin1(name)) {}

    // The window's own title.
    void caption(Pieces pieces) { add("", -1, CaptionAction::Text, std::move(pieces)); }
    // A control's caption: one text number, or composed of pieces.
    void t(const char* control, int number) { add(control, -1, CaptionAction::Text, {T(number)}); }
    void t(const char* control, int index, int number) {
        add(control, index, CaptionAction::Text, {T(number)});
    }
    void c(const char* control, Pieces pieces) { add(control, -1, CaptionAction::Text, std::move(pieces)); }
    void c(const char* control, int index, Pieces pieces) {
        add(control, index, CaptionAction::Text, std::move(pieces));
    }
    // Here the index is the entry inside one control, such as a combo-box item or a tab, not an
    // element of a control array; applyRow looks such rows up with index -1.
    void item(const char* control, int item, int number) {
        add(control, item, CaptionAction::Item, {T(number)});
    }
    // Tabs are always items of the control named tabDisplay.
    void tab(int tab, Pieces pieces) { add("tabDisplay", tab, CaptionAction::Item, std::move(pieces)); }
    void mark(CaptionAction which, const char* control, int index, int number) {
        add(control, index, which, {T(number)});
    }
    void hide(const char* control) { add(control, -1, CaptionAction::Hide, {}); }
    void noBorder(const char* control, int index = -1) { add(control, index, CaptionAction::NoBorder, {}); }
    // The colour is stored on the returned row, not in pieces, so the row has no text to compose.
    void backColor(const char* control, int index, std::uint32_t color) {
        add(control, index, CaptionAction::BackColor, {}).color = color;
    }
    void circle(const char* control, int index) { add(control, index, CaptionAction::Circle, {}); }
    // Only the window-size row uses these two fields, and they hold the outer size in twips.
    void size(int widthTwips, int heightTwips) {
        CaptionRow& row = add("", -1, CaptionAction::WindowSize, {});
        row.widthTwips = widthTwips;
        row.heightTwips = heightTwips;
    }
    void global(const char* name, Pieces pieces) { add(name, -1, CaptionAction::Global, std::move(pieces)); }
    void global(const char* name, int index, Pieces pieces) {
        add(name, index, CaptionAction::Global, std::move(pieces));
    }

private:
    // Returns a reference to the row just appended so a caller can fill extra fields. A later
    // push_back may reallocate the vector, so callers use the reference only before the next add.
    CaptionRow& add(const char* control, int index, CaptionAction action, Pieces pieces) {
        CaptionRow row;
        row.form = name_;
        row.control = QString::fromLatin1(control);
        row.index = index;
        row.action = action;
        row.pieces = std::move(pieces);
        rows_.push_back(std::move(row));
        return rows_.back();
    }

    std::vector<CaptionRow>& rows_;
    QString name_;
};

// Texts in index order onto the elements first, first + 1, ... of a control array.
void inOrder(Form& f, const char* control, int first, std::initializer_list<Pieces> texts) {
    // Example: with first 0 and three texts, the rows go to elements 0, 1 and 2. Each text's
    // position in the list alone decides its index.
    int i = first;
    for (const Pieces& p : texts)
        f.c(control, i++, p);
}

// The start window's title is text 0 of the language, then " - ", then the program version; with
// language 2, text 0 is looked up as number 2000. gTitle takes text 0 alone.
void startForm(Form& f) {
    f.caption({T(0), L(" - "), Version()});
    f.t("mnuFile", 1);
    f.t("mnuLoad", 3);
    f.t("mnuCloseApp", 4);
    f.t("mnuSettings", 5);
    f.t("mnuInterface", 106);
    f.t("mnuLanguage", 7);
    f.t("mnuHelp", 8);
    f.t("mnuInfo", 9);
    f.global("gTitle", {T(0)});
    f.global("gFileFilter", {T(100)});
    f.global("gFileFilterAll", {T(101)});
    f.global("gSaveMessages", 0, {T(104)});
    f.global("gSaveMessages", 1, {T(105)});
    // No pieces: this composes to an empty string, which clears the label's caption.
    f.c("lblAppName", {});
    f.t("lblReceive", 102);
    f.t("lblSend", 103);
    // The window's outer size in twips, applied by resizeWindow only when the window is in its
    // normal state.
    f.size(9120, 6210);
    f.hide("fraComSend");
    f.hide("fraComReceive");
}

// Only entry 0 of cboPort is renamed; its other entries keep their text.
void portDialog(Form& f) {
    f.caption({T(106)});
    f.t("lblCOMPort", 107);
    f.item("cboPort", 0, 53);
    f.t("cmdOKButton", 71);
    f.t("cmdCancelButton", 49);
}

// Only the title of this dialog is in the table.
void languageDialog(Form& f) {
    f.caption({T(7)});
}

// Covers the device window's menus, its eight display tabs and the legends of its status views.
void deviceWindowHead(Form& f) {
    f.t("mnuFile", 1);
    f.t("mnuSave", 2);
    f.t("mnuLoad", 3);
    f.t("mnuExit", 4);
    f.t("mnuSettings", 5);
    f.t("mnuInterface", 106);
    f.t("mnuLanguage", 7);
    f.t("mnuTemperature", 26);
    f.t("mnuSmokeUnit", 14);
    f.t("mnuProtocol", 66);
    f.t("mnuProtocolCreate", 67);
    f.t("mnuDeviceSelect", 12);
    f.t("mnuDeviceSearch", 13);
    f.t("mnuAdvancedSettings", 368);
    f.c("mnuExtinguishSettings", {T(369), L(" - "), T(370)});
    f.c("mnuDeviceSettings", {T(0), L(" - "), T(370)});
    f.t("mnuHelp", 8);
    f.t("mnuPDFHelp", 68);
    f.t("mnuInfo", 9);

    // Tabs 3 and 4 share text 11 and differ only by a literal suffix, as do tabs 6 and 7 with text
    // 369. The suffix is the same in every language.
    f.tab(0, {T(10)});
    f.tab(1, {T(371)});
    f.tab(2, {T(372)});
    f.tab(3, {T(11), L(" A")});
    f.tab(4, {T(11), L(" B")});
    f.tab(5, {T(24)});
    f.tab(6, {T(369), L(" A")});
    f.tab(7, {T(369), L(" B")});

    // N(i + 1) numbers the two legends from 1: for i = 0 the pieces give text 14, a blank and "1".
    for (int i = 0; i <= 1; ++i) {
        f.c("lblSmokeLevelLegend", i, {T(14), Blank(), N(i + 1)});
        f.noBorder("fraFireAlarm", i);
        f.noBorder("fraActionAlarm", i);
    }
    f.t("lblFireAlarmLegend", 0, 15);
    f.t("lblActionAlarmLegend", 0, 16);
    // Elements 2 and 3 of the alarm legends hold only fixed digits, beside the translated legends
    // at elements 0 and 1.
    f.c("lblFireAlarmLegend", 2, {L("1")});
    f.c("lblActionAlarmLegend", 2, {L("1")});
    f.t("lblFireAlarmLegend", 1, 15);
    f.t("lblActionAlarmLegend", 1, 16);
    f.c("lblFireAlarmLegend", 3, {L("2")});
    f.c("lblActionAlarmLegend", 3, {L("2")});

    f.c("lblStatusLegend", 3, {T(15), L(" LED")});
    f.t("lblRelayStateLegend", 12, 20);
    f.t("lblRelayStateLegend", 13, 110);
    f.t("lblRelayStateLegend", 14, 111);
    f.t("lblRelayStateLegend", 8, 373);
    f.t("lblManActLegend", 20, 374);
    f.t("lblEnableLegend", 20, 375);
    f.t("lblTemperatureLegend", 0, 26);
    f.t("lblTemperatureLegend", 1, 28);
    f.t("lblAirFlowLegend", 28);

    for (int i = 0; i <= 1; ++i) {
        f.c("lblChamberLegend", i, {T(32), Blank(), N(i + 1)});
        // Each chamber control takes three mark texts as properties, which applyRow writes under
        // MarkenTxtSoll, MarkenTxtMax and MarkenTxtMin.
        f.mark(CaptionAction::MarkSoll, "ctlChamber", i, 35);
        f.mark(CaptionAction::MarkMax, "ctlChamber", i, 33);
        f.mark(CaptionAction::MarkMin, "ctlChamber", i, 34);
    }
    for (int i = 0; i <= 7; ++i) {
        f.noBorder("fraReceiveLED", i);
        f.t("lblReceiveLEDLegend", i, 54);
        f.t("lblSerialNoLegend", i, 47);
    }
    for (int i = 0; i <= 1; ++i)
        f.t("lblStatusLegend", i, 18);
    // Fills elements 0 to 5 of lblDisplayLegend in list order.
    inOrder(f, "lblDisplayLegend", 0, {{T(19)}, {T(20)}, {T(108)}, {T(109)}, {T(110)}, {T(111)}});

    f.t("lblFirePlaceLegend", 5, 24);
    f.t("lblSensorTempLegend", 5, 112);
    f.t("lblRelayStateLegend", 5, 21);
    f.t("lblRelayStateLegend", 6, 127);
    f.t("lblRelayStateLegend", 7, 21);
    f.t("lblResetLegend", 60);
    f.t("cmdAlarmReset", 0, 376);
    f.t("cmdAlarmReset", 1, 120);
    f.t("lblMainboardName", 0, 121);
    for (int i = 0; i <= 1; ++i)
        f.c("lblDetectorName", i, {T(122), Blank(), N(i + 1)});
    for (int i = 0; i <= 2; ++i) {
        f.t("lblSoftwareNoLegend", i, 46);
        f.t("lblParameterNoLegend", i, 96);
        f.t("lblSerialNo2Legend", i, 47);
    }
}

// The 34 texts land on lblErr elements 0 to 33, and some elements share one text number. Element
// 29 is a fixed literal rather than a text number, so it reads the same in every language.
void deviceWindowMessages(Form& f) {
    inOrder(f, "lblErr", 0,
            {{T(377)},          {T(378)}, {T(263)},          {T(379)},          {T(380)},
             {T(381)},          {T(382)}, {T(383)},          {T(384)},          {T(385)},
             {T(386), L(" 1")}, {T(387)}, {T(388)},          {T(389)},          {T(390), L(" 1")},
             {T(390), L(" 2")}, {T(391)}, {T(392), L(" 1")}, {T(392), L(" 2")}, {T(393), L(" 1")},
             {T(393), L(" 2")}, {T(394)}, {T(332)},          {T(332)},          {T(253)},
             {T(262)},          {T(250)}, {T(255)},          {T(395)},          {L("frei")},
             {T(396)},          {T(397)}, {T(398)},          {T(398)}});
    f.t("lblLegend", 0, 62);
    f.t("lblLegend", 1, 63);
    f.t("cmdErrReset", 0, 399);
    f.c("cmdErrReset", 1, {T(60), Blank(), T(399)});
    // The colour rows come before the dot row, so applyRow sets element 1's colour first and then
    // draws the dot on it.
    f.backColor("picLegend", 0, 0x0000FFFFu);
    f.backColor("picLegend", 1, 0x80000005u);
    f.circle("picLegend", 1);
}

// The settings pages: frame borders are removed, and unit labels get fixed literals that stay the
// same in every language.
void deviceWindowSettings(Form& f) {
    f.noBorder("fraSettingsDevice");
    f.noBorder("fraDetectorSettings", 0);
    f.noBorder("fraDetectorSettings", 1);
    f.noBorder("fraBuzzer");
    f.noBorder("fraFaultStore");
    f.noBorder("fraHasLocalization");
    f.noBorder("fraAlarmAfterLoc");
    for (int i = 0; i <= 1; ++i) {
        f.noBorder("fraSensitivity", i);
        f.noBorder("fraPreAlarmThreshold", i);
        f.noBorder("fraHasDelvari", i);
        // Elements 2 and 3 of lblDetectorName sit on the settings page; elements 0 and 1 get the
        // same texts in deviceWindowHead.
        f.c("lblDetectorName", i + 2, {T(122), Blank(), N(i + 1)});
        f.t("lblSensitivityLegend", i, 40);
        f.c("lblSensitivityUnit", i, {L("%/m")});
        f.t("lblPreAlarmThresholdLegend", i, 95);
        f.c("lblPreAlarmThresholdUnit", i, {L("%")});
        f.t("lblDelvariLegend", i, 45);
    }
    // Element 1 is set here; element 0 is set in deviceWindowHead.
    f.t("lblMainboardName", 1, 121);
    f.t("lblAlarmDelayLegend", 41);
    f.c("lblAlarmDelayUnit", {L("s")});
    f.t("lblAirFlowRangeLegend", 42);
    f.c("lblAirFlowRangeUnit", {L("%")});
    f.t("lblFaultDelayLegend", 43);
    f.c("lblFaultDelayMinutesUnit", {L("min")});
    f.c("lblFaultDelaySecondsUnit", {L("s")});
    f.t("lblExtinguishDelayLegend", 98);
    f.c("lblExtinguishDelayUnit", {L("s")});
    f.t("lblBuzzerLegend", 120);
    f.t("lblFaultStoreLegend", 44);
    f.t("lblDynamicAirflowLegend", 36);
    f.t("lblLocalizationLegend", 24);
    f.c("lblAlarmAfterLocLegend", {T(97), Blank(), T(24)});
    f.t("cmdSettings", 48);
    f.t("cmdSettingsCancel", 49);
    f.t("cmdSettingsStandard", 50);
    f.t("cmdSettingsAssume", 51);
    f.t("lblAirflowSettings", 400);

    for (int i = 0; i <= 2; ++i)
        f.noBorder("fraHasAirFlow", i);
    f.noBorder("fraFanVoltageNormal");
    f.t("lblAltitudeLegend", 37);
    f.c("lblAltitudeUnit", {L("m")});
    f.t("lblAirPressureLegend", 38);
    f.c("lblAirPressureUnit", {L("hPa")});
    f.t("lblFanVoltageNormalLegend", 39);
    f.c("lblFanVoltageNormalUnit", {L("V")});
    f.t("lblAirFlowInitLEDLegend", 55);
    f.t("cmdAirFlowSet", 48);
    f.t("cmdAirFlowCancel", 49);
    f.t("cmdAirFlowStandard", 50);
    f.t("cmdAirFlowInit", 56);
}

void deviceWindowRelaysAndModules(Form& f) {
    // Element 5 only loses its border. Elements 0 to 4 get text 126, a blank and their number from
    // 1 to 5.
    f.noBorder("fraRelais", 5);
    for (int r = 0; r <= 4; ++r)
        f.c("fraRelais", r, {T(126), L(" "), N(r + 1)});
    // Sixteen entries, filling elements 0 to 15 of lblRelais.
    inOrder(f, "lblRelais", 0,
            {{T(15), Blank(), T(123), L(" 1")},
             {T(15), Blank(), T(123), L(" 2")},
             {T(16), Blank(), T(123), L(" 1")},
             {T(16), Blank(), T(123), L(" 2")},
             {T(24), L(" 1")},
             {T(24), L(" 2")},
             {T(24), L(" 3")},
             {T(24), L(" 4")},
             {T(24), L(" 5")},
             {T(119), L(" 1")},
             {T(119), L(" 2")},
             {T(119), L(" 3")},
             {T(119), L(" 4")},
             {T(119), L(" 5")},
             {T(124)},
             {T(125)}});
    f.t("cmdRelaySet", 48);
    f.t("cmdRelayCancel", 49);
    f.t("cmdRelayAssume", 51);
    f.t("cmdSensorTempAlarmSet", 48);
    f.t("cmdSensorTempAlarmCancel", 49);
    f.t("cmdSensorTempAlarmAssume", 51);
    // fraSensorTemp is offset by two: i = 0 removes the border of element 2 and i = 4 that of
    // element 6. The unit labels use elements 0 to 4.
    for (int i = 0; i <= 4; ++i) {
        f.noBorder("fraSensorTemp", i + 2);
        f.c("lblSensorTempAlarmUnit", i, {L("°C")});
    }
    f.t("lblSensorTempAlarmLegend", 5, 119);
    f.noBorder("fraLocalize", 0);
    f.t("lblLocNumberOfHolesLegend", 77);
    f.t("lblBlowTimeLegend", 78);
    f.c("lblBlowTimeUnit", {L("s")});
    f.t("lblSuckFanVoltageLegend", 79);
    f.c("lblSuckFanVoltageUnit", {L("V")});
    f.t("lblBlowFanVoltageLegend", 94);
    f.c("lblBlowFanVoltageUnit", {L("V")});
    for (int i = 0; i <= 4; ++i)
        f.c("lblLocTimeUnit", i, {L("s")});
    f.t("cmdShowLocLearnMode", 0, 61);
    f.t("cmdShowLocLearnMode", 1, 64);
    // Ten modules, filling elements 0 to 9 of each array.
    for (int i = 0; i <= 9; ++i) {
        f.t("lblExtOperatingLegend", i, 19);
        f.t("lblExtReleasedLegend", i, 111);
        f.t("lblExtFaultLegend", i, 20);
        f.t("lblExtBlockedLegend", i, 110);
        f.t("lblExtOnlineLegend", i, 401);
        f.t("lblExtIgnitionLegend", i, 402);
        f.t("lblExtCutOffLegend", i, 403);
        f.t("lblExtSerialNoLegend", i, 47);
        f.t("lblManActLegend", i, 374);
        f.t("lblEnableLegend", i, 375);
        f.t("cmdExtinguisherMessages", i, 372);
        f.t("cmdExtinguisherIdent", i, 404);
        f.t("lblExtinguishIsIntern", i, 423);
    }
}

// lblTolvadVersion ends in the host version. lblDisplay joins text 115, a blank, text 0, a comma
// with two blanks, the program version and two trailing blanks.
void aboutBox(Form& f) {
    f.caption({T(113)});
    f.c("lblTolvadVersion", {T(114), HostVersion()});
    f.c("lblDisplay", {T(115), Blank(), T(0), L(",  "), Version(), L("  ")});
    f.t("lblCopyright", 0, 116);
    f.t("lblCopyright", 1, 117);
    f.t("cmdOK", 71);
}

// Several legend texts here match the device window's localisation page. Each mode picture's
// colour row is followed by its legend text.
void localizeLearn(Form& f) {
    f.caption({T(24), L(" - "), T(61)});
    f.t("lblLocSmokeLevelLegend", 14);
    f.t("lblLocNumberOfHolesLegend", 77);
    f.t("lblBlowTimeLegend", 78);
    f.c("lblBlowTimeUnit", {L("s")});
    f.t("lblSuckFanVoltageLegend", 79);
    f.c("lblSuckFanVoltageUnit", {L("V")});
    f.t("lblBlowFanVoltageLegend", 94);
    f.c("lblBlowFanVoltageUnit", {L("V")});
    f.t("lblLocTemporaryBlowTimeLegend", 59);
    f.c("lblLocTemporaryBlowTimeMinutesUnit", {L("min")});
    f.c("lblLocTemporaryBlowTimeSecondsUnit", {L("s")});
    f.t("lblLocSingleHoleLearningLegend", 80);
    f.t("lblLocSingleHoleTestLegend", 81);
    f.t("cmdLocSingleHoleLearningStart", 57);
    f.t("cmdLocSingleHoleLearningAbort", 49);
    f.t("lblLocLearnModeLEDLegend", 82);
    f.t("lblLocTestModeLEDLegend", 83);
    f.t("lblLocLearnActivLEDLegend", 84);
    for (int i = 0; i <= 4; ++i)
        f.c("lblLocTimeUnit", i, {L("s")});
    f.t("cmdLocParameterAssume", 51);
    f.t("cmdLocParameterAbort", 49);
    f.backColor("picLocLearnMode", 0, 0x80000005u);
    f.t("lblLocLearnModeLegend", 0, 85);
    f.backColor("picLocLearnMode", 1, 0x0000FF00u);
    f.t("lblLocLearnModeLegend", 1, 86);
    f.backColor("picLocLearnMode", 2, 0x0000FFFFu);
    f.t("lblLocLearnModeLegend", 2, 87);
    f.backColor("picLocTestMode", 0, 0x80000005u);
    f.t("lblLocTestModeLegend", 0, 88);
    f.backColor("picLocTestMode", 1, 0x000000FFu);
    f.t("lblLocTestModeLegend", 1, 89);
}

void protocol(Form& f) {
    f.caption({T(72)});
    f.t("cmdSave", 73);
    f.t("cmdPrint", 74);
    f.t("cmdSavePrint", 75);
    f.t("cmdCancel", 76);
}

void protocolComment(Form& f) {
    f.caption({T(69)});
    f.t("fraComment", 70);
    f.t("cmdOK", 71);
}

// Eight lblErr texts for this window. Rows are resolved in this window's own CaptionTargets, so
// they do not collide with the device window's lblErr.
void extinguishDetails(Form& f) {
    f.caption({T(405), L(" - "), T(372)});
    f.t("lblExtOnlineLegend", 401);
    f.t("lblMessages", 372);
    inOrder(f, "lblErr", 0, {{T(406)}, {T(395)}, {T(407)}, {T(408)}, {T(409)}, {T(410)}, {T(383)}, {T(411)}});
    f.t("lblSoftwareNoLegend", 46);
    f.t("lblParameterNoLegend", 96);
    f.t("lblSerialNoLegend", 0, 47);
    f.t("lblSerialNoLegend", 1, 47);
    f.t("lblLegend", 0, 62);
    f.t("lblLegend", 1, 63);
    f.backColor("picLegend", 0, 0x0000FFFFu);
    f.backColor("picLegend", 1, 0x80000005u);
    f.circle("picLegend", 1);
    f.t("cmdClose", 76);
}

// The resistor group of the two settings dialogs.
void resistorGroup(Form& f) {
    // Shared by extinguishSettings and deviceSettings, so both show the same names, units and
    // buttons. Units 0 and 1 share text 414.
    f.t("lblParameterName", 0, 413);
    f.t("lblParameterUnit", 0, 414);
    f.t("lblParameterName", 1, 415);
    f.t("lblParameterUnit", 1, 414);
    f.t("lblParameterName", 2, 416);
    f.c("lblParameterUnit", 2, {L("%")});
    f.t("cmdSettings", 48);
    f.t("cmdSettingsAssume", 51);
    f.t("cmdSettingsCancel", 49);
}

void extinguishSettings(Form& f) {
    // The title copies the device window's menu entry through a ControlText piece.
    // CaptionFormOrder puts frmDisplay earlier, so when windows are visited in that order the
    // entry already holds the new language. If the context gives no control text, the title row is
    // skipped.
    f.caption({TextOf("frmDisplay", "mnuExtinguishSettings")});
    f.t("lblExtOnlineLegend", 401);
    f.t("lblExtSettings", 412);
    f.t("lblSerialNoLegend", 47);
    resistorGroup(f);
    f.t("cmdClose", 76);
    // No pieces, so the label's caption is set to an empty string.
    f.c("lblExtinguishHasManAct", {});
}

void deviceSettings(Form& f) {
    f.caption({TextOf("frmDisplay", "mnuDeviceSettings")});
    f.t("lblDeviceSettings", 412);
    resistorGroup(f);
    f.t("lblBetaFactorSettings", 417);
    for (int i = 0; i <= 4; ++i) {
        f.c("lblBetaFactorName", i, {T(112), Blank(), N(i + 1)});
        // The unit labels are emptied in the same way.
        f.c("lblBetaFactorUnit", i, {});
    }
    f.t("cmdBetaSettings", 48);
    f.t("cmdBetaSettingsAssume", 51);
    f.t("cmdBetaSettingsCancel", 49);
    f.t("cmdClose", 76);
}

void connectBox(Form& f) {
    f.caption({T(0)});
    f.t("lblConnection", 418);
    f.t("cmdCancel", 49);
}

// Filled after the last window.
void messages(Form& f) {
    // modGlobal has no window. Its rows are Global, which need no target, so ApplyCaptionRows
    // writes them even with null targets. Two entries use named text constants instead of literal
    // numbers.
    f.global("gMsgTitle", {T(0)});
    // The pieces join in order: text 0, a blank, text 350, a line break, text 351, two line breaks
    // and text 352.
    f.global("gMsgNormalMode", {T(0), Blank(), T(350), CrLf(), T(351), CrLf(), CrLf(), T(352)});
    f.global("gMsgNotPossible", {T(360)});
    f.global("gMsgCheckStandard", {T(355), CrLf(), T(356)});
    f.global("gMsgEnableLocalization", {T(360), CrLf(), T(361)});
    f.global("gMsgFileNotFound", {T(419)});
    f.global("gMsgReaderNotFound", {T(420)});
    f.global("gMsgBuzzerOff", {T(421)});
    f.global("gMsgReallyExit", {T(422)});
    f.global("gMsgBadDataFile", {T(kTextBadDataFile)});
    f.global("gMsgPassedOver", {T(kTextPassedOver)});
}

// Each Form appends to the same vector, so a window's rows are contiguous and keep the order its
// filler wrote them in. The window names here must match those passed to CaptionRowsOf exactly, or
// that window gets no rows.
std::vector<CaptionRow> buildTable() {
    std::vector<CaptionRow> rows;
    Form quenda(rows, "frmQuenda");
    startForm(quenda);
    Form port(rows, "frmInterface");
    portDialog(port);
    Form language(rows, "frmLanguage");
    languageDialog(language);
    Form display(rows, "frmDisplay");
    deviceWindowHead(display);
    deviceWindowMessages(display);
    deviceWindowSettings(display);
    deviceWindowRelaysAndModules(display);
    Form about(rows, "frmAbout");
    aboutBox(about);
    Form learn(rows, "frmLocalizeLearn");
    localizeLearn(learn);
    Form report(rows, "frmProtocol");
    protocol(report);
    Form comment(rows, "frmProtocolComment");
    protocolComment(comment);
    Form details(rows, "frmExtinguishDetails");
    extinguishDetails(details);
    Form extSettings(rows, "frmExtinguishSettings");
    extinguishSettings(extSettings);
    Form devSettings(rows, "frmDeviceSettings");
    deviceSettings(devSettings);
    Form connectForm(rows, "frmConnect");
    connectBox(connectForm);
    Form globals(rows, "modGlobal");
    messages(globals);
    return rows;
}

} // namespace

// The order in which windows are visited. frmDisplay comes before the two settings windows whose
// titles copy its menu entries, and modGlobal comes last.
const QStringList& CaptionFormOrder() {
    static const QStringList order{QStringLiteral("frmQuenda"),
                                   QStringLiteral("frmInterface"),
                                   QStringLiteral("frmLanguage"),
                                   QStringLiteral("frmDisplay"),
                                   QStringLiteral("frmAbout"),
                                   QStringLiteral("frmLocalizeLearn"),
                                   QStringLiteral("frmProtocol"),
                                   QStringLiteral("frmProtocolComment"),
                                   QStringLiteral("frmExtinguishDetails"),
                                   QStringLiteral("frmExtinguishSettings"),
                                   QStringLiteral("frmDeviceSettings"),
                                   QStringLiteral("frmConnect"),
                                   QStringLiteral("modGlobal")};
    return order;
}

// Built on the first call and kept for the life of the program, so the row pointers that
// CaptionRowsOf returns stay valid.
const std::vector<CaptionRow>& CaptionTable() {
    static const std::vector<CaptionRow> table = buildTable();
    return table;
}

// Scans the whole table on every call; an unknown name gives an empty list.
std::vector<const CaptionRow*> CaptionRowsOf(const QString& form) {
    std::vector<const CaptionRow*> rows;
    for (const CaptionRow& row : CaptionTable()) {
        if (row.form == form)
            rows.push_back(&row);
    }
    return rows;
}

// Text numbers are offset by the language times 1000: with language 2 and number 106, the lookup
// is QuendaText(2106). A missing text, or a ControlText piece with no controlText callback or no
// result, gives no value for the whole row. A row with no pieces gives an empty string.
std::optional<QString> ComposeCaption(const CaptionRow& row, const CaptionContext& context) {
    QString text;
    for (const CaptionPiece& piece : row.pieces) {
        switch (piece.kind) {
        case CaptionPiece::TextNumber: {
            const auto t = QuendaText(context.language * 1000 + piece.number);
            if (!t)
                return std::nullopt;
            text += *t;
            break;
        }
        case CaptionPiece::Literal:
            text += piece.text;
            break;
        case CaptionPiece::ProgramVersion:
            text += context.programVersion;
            break;
        case CaptionPiece::HostVersion:
            text += context.hostVersion;
            break;
        case CaptionPiece::ControlText: {
            const auto t =
                context.controlText ? context.controlText(piece.form, piece.control) : std::nullopt;
            if (!t)
                return std::nullopt;
            text += *t;
            break;
        }
        }
    }
    return text;
}
