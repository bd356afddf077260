#pragma once
// The captions of an alarm-threshold editor, for the families that have one (the common
// frmSetAlarm and DrelmKesQVB's own): the same text numbers in both string tables.
#include "plugins/common/caption_pass.h"

template <class Editor> const captions::CaptionTable<Editor>& SetAlarmCaptions() {
    using namespace captions;
    static const CaptionTable<Editor> table = [] {
        CaptionTable<Editor> f;
        f.t(&Editor::cmdSendAlarmLevel, 79);
        f.t(&Editor::cmdCancelAlarmLevel, 80);
        f.t(&Editor::lblSetAlarmLegend, {0, 1, 2}, 83);
        f.c(&Editor::lblMessageString, 0, {});
        f.t(&Editor::lblMessageString, 1, 100);
        f.c(&Editor::lblMessageString, 2, {T(101), L(" ")});
        f.t(&Editor::lblMessageString, 3, 102);
        f.c(&Editor::lblMessageString, 4, {T(103), L(" ")});
        f.c(&Editor::lblMessageString, 5, {T(104), L(" ")});
        return f;
    }();
    return table;
}
