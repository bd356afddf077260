#pragma once
// The device window as the program makes it: frmDisplay with the dialogs, the report, the data
// logger and the learning dialog it opens. The shell is the one place that knows them all.
#include <memory>

class frmDisplay;
class StartForm;

std::unique_ptr<frmDisplay> NewQuendaDisplay(StartForm& startForm);
