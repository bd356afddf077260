// frmDisplay: the indicator timers. The display update keeps the device's codes in
// LedStateTable; tmrBlink paints off, blinking and lit every 500 ms, tmrFlash paints flashing
// (lit 100 ms, dark 900 ms). Between them every code is painted by exactly one timer.
#include "service/device_window/frm_display.h"

#include "service/device_window/display_values.h"

void frmDisplay::setupIndicators() {
    indicators_ = display::IndicatorsInOrder(LedStateTable);
    auto back = [](FormPicture* picture) {
        return [picture](OLE_COLOR color) { picture->setBackColor(color); };
    };
    for (int i = 0; i < 4; ++i) {
        indicatorPaint_.push_back(back(picActionAlarm(i)));
        indicatorPaint_.push_back(back(picFireAlarm(i)));
    }
    for (int i = 0; i < 6; ++i)
        indicatorPaint_.push_back(back(picDisplay(i)));
    for (int i = 0; i < 5; ++i)
        indicatorPaint_.push_back(back(picFirePlace(i)));
    indicatorPaint_.push_back(back(picAirFlowInitLED));
    for (int m = 0; m < 10; ++m) {
        for (ControlArray<FormPicture>* pictures :
             {&picExtOperating, &picExtReleased, &picExtFault, &picExtBlocked})
            indicatorPaint_.push_back(back((*pictures)(m)));
    }
    indicatorPaint_.push_back([this](OLE_COLOR color) { frmLocalizeLearn().setLearnModeLedColor(color); });
    indicatorPaint_.push_back([this](OLE_COLOR color) { frmLocalizeLearn().setLearnActivLedColor(color); });

    // Both run from loading to unloading, whether the window is shown or not.
    tmrBlink.setHandler([this] { tmrBlink_Timer(); });
    tmrBlink.setInterval(500);
    tmrBlink.setEnabled(true);
    tmrFlash.setHandler([this] { tmrFlash_Timer(); });
    tmrFlash.setInterval(100);
    tmrFlash.setEnabled(true);
}

display::LocalizeLearnView& frmDisplay::frmLocalizeLearn() {
    return localizeLearnView_ ? *localizeLearnView_ : localizeLearnState_;
}

void frmDisplay::tmrBlink_Timer() {
    BlinkPhase = !BlinkPhase;
    for (std::size_t i = 0; i < indicators_.size(); ++i) {
        if (auto color = display::BlinkColour(*indicators_[i].code, BlinkPhase, indicators_[i].lit))
            indicatorPaint_[i](*color);
    }
    FormPicture* mainAlarm = picFireAlarm(4);
    if (auto color = display::BlinkColour(LedStateTable.MainAlarmLedState, BlinkPhase, vbRed))
        mainAlarm->setFillColor(*color);
    if (LedStateTable.MainAlarmLedState != display::LED_FLASH)
        mainAlarm->DrawDot();
}

void frmDisplay::tmrFlash_Timer() {
    // A new interval counts from now, as setting it on a running timer does.
    tmrFlash.setInterval(FlashPhase ? 900 : 100);
    tmrFlash.restart();
    FlashPhase = !FlashPhase;
    for (std::size_t i = 0; i < indicators_.size(); ++i) {
        if (auto color = display::FlashColour(*indicators_[i].code, FlashPhase, indicators_[i].lit))
            indicatorPaint_[i](*color);
    }
    if (LedStateTable.MainAlarmLedState == display::LED_FLASH) {
        picFireAlarm(4)->setFillColor(FlashPhase ? vbRed : vbWindowBackground);
        picFireAlarm(4)->DrawDot();
    }
}
