#pragma once
// The device window as the program makes it: frmDisplay with the dialogs, the report, the data
// logger and the learning dialog it opens. The shell is the one place that knows them all.
#include <functional>
#include <memory>

class frmDisplay;
class StartForm;

std::unique_ptr<frmDisplay> NewQuendaDisplay(StartForm& startForm);

// Gives the shell the program's own value model and device window, as main does; `made`, when
// given, is told each device window the shell has made (tests and benchmarks read it).
void UseQuendaParts(std::function<void(frmDisplay*)> made = {});
