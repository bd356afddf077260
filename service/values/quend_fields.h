#pragma once
// The values of the device-10 data blocks 2, 3 and 5: one row per getter of clsQuendValues, in
// the order of its interface. The getters, their labels and units, the table below, its checks
// and the fuzz target are all made from this one list, so every position is written once.
//
// F(getter, block, position, bit, kind, family, step, label, unit)
//   position  byte of the stored telegram (STX is 0) where the field of index 0 starts; the
//             bytes of a wider field follow, the first the most significant
//   bit       lowest bit of a Flag or Code field in that byte, 0 for the rest
//   family    which indices the getter takes, their ranges and how they join the label
//   step      how far, in bits, the field moves per first index (a 36-byte detector record is
//             288); the second index of a two-index family is a bit number and moves one bit
//
// Bit sets are little-endian by byte: bit n of a set lies in byte n div 8 of the set. That is
// why every address here counts bits, position * 8 + bit + step * index.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

// clang-format off
#define QUEND_FIELDS(F) \
    /* Block 2: airflow, fans and localisation. */ \
    F(DET_GetFlowValue, 2, 8, 0, Float, None, 0, u"Akt. Luftstrom", u"m/s") \
    F(DET_GetFlowRefValue, 2, 12, 0, Float, None, 0, u"Luftstrom Sollwert", u"m/s") \
    F(DET_GetAirTemperature, 2, 16, 0, Float, None, 0, u"Akt. Lufttemperatur", u"°C") \
    F(DET_GetAltitude, 2, 20, 0, Int16, None, 0, u"Geodätische Höhe", u"m") \
    F(DET_GetAirPressureSetPoint, 2, 22, 0, UInt16, None, 0, u"Luftdruck bei Luftstrom-Init", u"hPa") \
    F(DET_GetAirFlowFailureDelayMax, 2, 24, 0, UInt16, None, 0, u"Max. Störungsverzögerungszeit LS", u"s") \
    F(DET_GetAirFlowFailureDelayMin, 2, 26, 0, UInt16, None, 0, u"Min. Störungsverzögerungszeit LS", u"s") \
    F(DET_GetAirFlowFailureDelaySetPoint, 2, 28, 0, UInt16, None, 0, u"Eingestellte Störungsverzögerungszeit", u"s") \
    F(DET_GetStaticFlowDevMax, 2, 30, 0, Byte, None, 0, u"Max. Luftstromstörgrenze, statisch", u"%") \
    F(DET_GetStaticFlowDevMin, 2, 31, 0, Byte, None, 0, u"Min. Luftstromstörgrenze, statisch", u"%") \
    F(DET_GetStaticFlowDevSetPoint, 2, 32, 0, Byte, None, 0, u"Eingestellte Luftstromstörungsgrenze", u"%") \
    F(DET_GetFlowInitIsActive, 2, 33, 1, Flag, None, 0, u"Luftstrominit läuft", u"") \
    F(DET_GetHasFlow, 2, 33, 2, Flag, None, 0, u"Luftstromüberwachung vorhanden", u"") \
    F(DET_GetFlowShouldBeOn, 2, 33, 3, Flag, None, 0, u"Luftstromüberwachung, Sollzustand", u"") \
    F(DET_GetFlowIsOn, 2, 33, 4, Flag, None, 0, u"Luftstromüberwachung, Istzustand", u"") \
    F(DET_GetHasDynFlow, 2, 33, 5, Flag, None, 0, u"Dyn. Luftstromüberwachung vorhanden", u"") \
    F(DET_GetDynFlowShouldBeOn, 2, 33, 6, Flag, None, 0, u"Dyn. Luftstromüberwachung, Sollzustand", u"") \
    F(DET_GetDynFlowIsOn, 2, 33, 7, Flag, None, 0, u"Dyn. Luftstromüberwachung, Istzustand", u"") \
    F(DET_GetFlowInitAborted, 2, 34, 0, Flag, None, 0, u"Luftstrominit abgebrochen", u"") \
    F(DET_GetAirFlowError, 2, 34, 1, Flag, None, 0, u"Sammelstörung der Luftstromüberwachung", u"") \
    F(DET_GetFlowDynDevPlus, 2, 34, 2, Flag, None, 0, u"Luftstromwert (dyn.) zu groß (Bruch)", u"") \
    F(DET_GetFlowDynDevMinus, 2, 34, 3, Flag, None, 0, u"Luftstromwert (dyn.) zu klein (Verstopfung)", u"") \
    F(DET_GetFlowStatDevPlus, 2, 34, 4, Flag, None, 0, u"Luftstromwert zu groß (Bruch)", u"") \
    F(DET_GetFlowStatDevMinus, 2, 34, 5, Flag, None, 0, u"Luftstromwert zu klein (Verstopfung)", u"") \
    F(DET_GetTemperatureIsHigh, 2, 34, 6, Flag, None, 0, u"Lufttemperatur zu hoch", u"") \
    F(DET_GetTemperatureIsLow, 2, 34, 7, Flag, None, 0, u"Lufttemperatur zu niedrig", u"") \
    F(DET_GetUFanMax, 2, 45, 0, UInt16, None, 0, u"Maximale Lüfterspannung", u"mV") \
    F(DET_GetUFanMin, 2, 47, 0, UInt16, None, 0, u"Minimale Lüfterspannung", u"mV") \
    F(DET_GetUFanSetPoint, 2, 49, 0, UInt16, None, 0, u"Eingestellte Lüfterspannung, Normal", u"mV") \
    F(DET_GetFanVoltage, 2, 51, 0, UInt16, None, 0, u"Lüfter Sollspannung", u"mV") \
    F(DET_GetSuckFanLrnVoltage, 2, 53, 0, UInt16, None, 0, u"Lüfterspannung Ansauglüfter (Lernmodus)", u"mV") \
    F(DET_GetBlowFanLrnVoltage, 2, 55, 0, UInt16, None, 0, u"Lüfterspannung Ausblaslüfter (Lernmodus)", u"mV") \
    F(DET_GetSuckFanLocVoltage, 2, 57, 0, UInt16, None, 0, u"Lüfterspannung Ansauglüfter (Lokalisierung)", u"mV") \
    F(DET_GetBlowFanVoltage, 2, 59, 0, UInt16, None, 0, u"Lüfterspannung Ausblaslüfter (Normal)", u"mV") \
    F(DET_GetBlowTime, 2, 61, 0, UInt16, None, 0, u"Ausblaszeit, für Lokalisierung", u"s") \
    F(DET_GetBlowLrnTime, 2, 63, 0, UInt16, None, 0, u"Ausblaszeit, für Einlernmodus", u"s") \
    F(DET_GetSuckTime1Max, 2, 65, 0, UInt16, None, 0, u"Max. Ansaugzeit Ansaugöffnung 1", u"s/100") \
    F(DET_GetSuckTime1Min, 2, 67, 0, UInt16, None, 0, u"Min. Ansaugzeit Ansaugöffnung 1", u"s/100") \
    F(DET_GetSuckTime2Max, 2, 69, 0, UInt16, None, 0, u"Max. Ansaugzeit Ansaugöffnung 2", u"s/100") \
    F(DET_GetSuckTime2Min, 2, 71, 0, UInt16, None, 0, u"Min. Ansaugzeit Ansaugöffnung 2", u"s/100") \
    F(DET_GetSuckTime3Max, 2, 73, 0, UInt16, None, 0, u"Max. Ansaugzeit Ansaugöffnung 3", u"s/100") \
    F(DET_GetSuckTime3Min, 2, 75, 0, UInt16, None, 0, u"Min. Ansaugzeit Ansaugöffnung 3", u"s/100") \
    F(DET_GetSuckTime4Max, 2, 77, 0, UInt16, None, 0, u"Max. Ansaugzeit Ansaugöffnung 4", u"s/100") \
    F(DET_GetSuckTime4Min, 2, 79, 0, UInt16, None, 0, u"Min. Ansaugzeit Ansaugöffnung 4", u"s/100") \
    F(DET_GetSuckTime5Max, 2, 81, 0, UInt16, None, 0, u"Max. Ansaugzeit Ansaugöffnung 5", u"s/100") \
    F(DET_GetSuckTime5Min, 2, 83, 0, UInt16, None, 0, u"Min. Ansaugzeit Ansaugöffnung 5", u"s/100") \
    F(DET_GetFirePlaceSuckTime, 2, 85, 0, UInt16, None, 0, u"Laufzeit der letzten Lokalisierung", u"s/100") \
    F(DET_GetFirePlace, 2, 87, 0, Byte, None, 0, u"Brandort", u"") \
    F(DET_GetHasSingleHoleDetection, 2, 88, 0, Flag, None, 0, u"Lokalisierung vorhanden", u"") \
    F(DET_GetLocShouldBeOn, 2, 88, 1, Flag, None, 0, u"Lokalisierung, Sollzustand", u"") \
    F(DET_GetLocIsActive, 2, 88, 2, Flag, None, 0, u"Lokalisierung läuft", u"") \
    F(DET_GetLearningIsOn, 2, 88, 3, Flag, None, 0, u"Gerät ist im Lernzustand f. Lokalisierung", u"") \
    F(DET_GetLocError, 2, 88, 4, Flag, None, 0, u"Fehler beim Lokalisieren", u"") \
    F(DET_GetFanError, 2, 88, 5, Flag, None, 0, u"Fehler in der Lüftersteuerung", u"") \
    F(DET_GetLocLocalized, 2, 88, 6, Flag, None, 0, u"Lokalisierung fertig, Brandort lokalisiert", u"") \
    /* Block 2: the two detector records of 36 bytes from byte 99. */ \
    F(DET_GetDetSerialNum, 2, 99, 0, Serial, Detector, 288, u"Seriennummer", u"") \
    F(DET_GetDetSoftwareNum, 2, 103, 0, SoftwareNum, Detector, 288, u"Softwarenummer", u"") \
    F(DET_GetDetParameterID, 2, 107, 0, ParameterNum, Detector, 288, u"Parametersatznummer", u"") \
    F(DET_GetSmokeValue10Max, 2, 112, 0, UInt16, Detector, 288, u"Max. Sensibilität bei Pegel 10", u"1/1000 * %/m") \
    F(DET_GetSmokeValue10Min, 2, 114, 0, UInt16, Detector, 288, u"Min. Sensibilität bei Pegel 10, Nennempf.", u"1/1000 * %/m") \
    F(DET_GetSmokeValue10SetPoint, 2, 116, 0, UInt16, Detector, 288, u"Eingestellte Sensibilität f. Bargraphpegel 10", u"1/1000 * %/m") \
    F(DET_GetChamberValueRatio, 2, 118, 0, Int16, Detector, 288, u"Aktueller Kammerwert, Prozent von GW", u"%") \
    F(DET_GetAlarmThreshold, 2, 120, 0, Byte, Detector, 288, u"Hauptalarmschwelle", u"%") \
    F(DET_GetPreAlarmThreshold, 2, 121, 0, Byte, Detector, 288, u"Voralarmschwelle", u"%") \
    F(DET_GetSmokeValueRatio, 2, 122, 0, Byte, Detector, 288, u"Aktueller Zustand Bargraphanzeige", u"%") \
    F(DET_GetAlarmLED, 2, 123, 0, Code, Detector, 288, u"Zustand Detektor Alarm LED", u"") \
    F(DET_GetPreAlarmLED, 2, 123, 2, Code, Detector, 288, u"Zustand Detektor Voralarm LED", u"") \
    F(DET_GetFailureLED, 2, 123, 4, Code, Detector, 288, u"Zustand Detektor Störungs LED", u"") \
    F(DET_GetChamberIsDirty, 2, 123, 6, Flag, Detector, 288, u"Messkammer verschmutzt", u"") \
    F(DET_GetLightTooDark, 2, 123, 7, Flag, Detector, 288, u"Lichtleistung abgefallen", u"") \
    F(DET_GetSmokeError, 2, 124, 0, Flag, Detector, 288, u"Fehler in der Rauchmessung", u"") \
    F(DET_GetDetDataStorageError, 2, 124, 1, Flag, Detector, 288, u"Fehler im Datenspeicher", u"") \
    F(DET_GetDetProgramStorageError, 2, 124, 2, Flag, Detector, 288, u"Fehler im Programmspeicher", u"") \
    F(DET_GetDetProgramError, 2, 124, 3, Flag, Detector, 288, u"Fehler im Programmablauf", u"") \
    F(DET_GetDetCommError, 2, 124, 4, Flag, Detector, 288, u"Kommunikationsfehler mit Detektor", u"") \
    F(DET_GetHasDelvari, 2, 124, 5, Flag, Detector, 288, u"Delvari vorhanden", u"") \
    F(DET_GetDelvariShouldBeOn, 2, 124, 6, Flag, Detector, 288, u"Delvari, Sollzustand", u"") \
    F(DET_GetAlarmAfterLoc, 2, 124, 7, Flag, Detector, 288, u"Alarmanz. verz. bis z. Ende der Lokalisierung", u"") \
    /* Block 3: identification, supply, counters and settings. */ \
    F(GetSoftwareNum, 3, 8, 0, SoftwareNum, None, 0, u"Softwarenummer", u"") \
    F(GetParameterID, 3, 12, 0, ParameterNum, None, 0, u"Parametersatznummer", u"") \
    F(GetUinBitVoltage, 3, 17, 0, Float, None, 0, u"Spannung / Bit ADC - Versorgungsspannung", u"V") \
    F(CTRL_GetUinVoltage, 3, 21, 0, Float, None, 0, u"Versorgungsspannung", u"V") \
    F(GetAlarmResistorValue, 3, 25, 0, Float, None, 0, u"Handauslösung, Alarmwiderstand", u"Ohm") \
    F(GetNormalResistorValue, 3, 29, 0, Float, None, 0, u"Handauslösung, Normalwiderstand", u"Ohm") \
    F(GetNumWriteFailureStorage, 3, 33, 0, Counter, None, 0, u"Anzahl Schreibzyklen Fehlersp.", u"") \
    F(GetNumWriteParameterStorage, 3, 37, 0, Counter, None, 0, u"Anzahl Schreibzyklen Parametersp.", u"") \
    F(GetNumResets, 3, 41, 0, Counter, None, 0, u"Anzahl Kaltstarts nach Programmierung", u"") \
    F(CTRL_GetUinADC, 3, 45, 0, UInt16, None, 0, u"Versorgungsspannung (ADC)", u"") \
    F(GetUinMinADC, 3, 47, 0, UInt16, None, 0, u"Min. Versorgungsspannung (ADC)", u"") \
    F(GetUNTCMax, 3, 49, 0, UInt16, None, 0, u"NTC max. Messwert (ADC)", u"") \
    F(GetUNTCMin, 3, 51, 0, UInt16, None, 0, u"NTC min. Messwert (ADC)", u"") \
    F(GetResetCounter, 3, 53, 0, Byte, None, 0, u"Resetcounter", u"") \
    F(GetNumOfExtModulesSet, 3, 54, 0, SByte, None, 0, u"Anzahl Löschmodule", u"") \
    F(DET_GetAlarmDelayMax, 3, 55, 0, Byte, None, 0, u"Max. Alarmverzögerung", u"s") \
    F(DET_GetAlarmDelayMin, 3, 56, 0, Byte, None, 0, u"Min. Alarmverzögerung", u"s") \
    F(DET_GetAlarmDelaySetPoint, 3, 57, 0, Byte, None, 0, u"Eingestellte Alarmverzögerungszeit", u"s") \
    F(GetExtinguishDelay, 3, 58, 0, Byte, None, 0, u"Eingestellte Vorwarnzeit", u"s") \
    F(GetResistorValueTolerance, 3, 59, 0, Byte, None, 0, u"Handauslösung, Widerstandstoleranz", u"%") \
    F(CTRL_GetNTCDisplayed, 3, 60, 0, Byte, None, 0, u"Nr. des angezeigten NTC Fühlers", u"") \
    F(CTRL_GetResetInput, 3, 61, 0, Flag, None, 0, u"Zustand Rücksetzeingang", u"") \
    F(CTRL_GetEnableInputState, 3, 61, 1, Flag, None, 0, u"Zustand Freigabeeingang", u"") \
    F(CTRL_GetManActLineState, 3, 61, 2, Code, None, 0, u"Zustand Handauslöselinie", u"") \
    F(CTRL_GetMainFailureFlag, 3, 61, 4, Flag, None, 0, u"Anlage gestört", u"") \
    F(DET_GetFailureStorageIsOn, 3, 61, 5, Flag, None, 0, u"Störungsspeicher", u"") \
    F(GetHasTwoDetectors, 3, 61, 6, Flag, None, 0, u"Melderbox vorhanden", u"") \
    F(CTRL_GetActivated, 3, 62, 0, Flag, None, 0, u"Ansteuerzustand", u"") \
    F(CTRL_GetReleased, 3, 62, 1, Flag, None, 0, u"Auslösezustand", u"") \
    F(CTRL_GetIsReleased, 3, 62, 2, Flag, None, 0, u"Anlage ausgelöst", u"") \
    F(REL_GetRelState, 3, 62, 3, Flag, RelayState, 1, u"Zustand Relais", u"") \
    F(DISP_GetStateOfChoice, 3, 63, 0, Code, None, 0, u"Funktion Ortsanzeige", u"") \
    F(GetConstDataError, 3, 63, 2, Flag, None, 0, u"Programmspeicher Quend, Konstanten", u"") \
    F(GetParameterStorageError, 3, 63, 3, Flag, None, 0, u"Programmspeicher Quend, Parameter", u"") \
    F(CTRL_GetProgramStorageError, 3, 63, 4, Flag, None, 0, u"Programmspeicher Quend, Programm", u"") \
    F(CTRL_GetProgramError, 3, 63, 5, Flag, None, 0, u"Programmausführung Quend", u"") \
    F(CTRL_GetHasBattery, 3, 63, 6, Flag, None, 0, u"Akkuladegerät vorhanden", u"") \
    F(CTRL_GetBatteryIsOn, 3, 63, 7, Flag, None, 0, u"Akku angeschaltet", u"") \
    /* Block 3: the five NTC records of 13 bytes from byte 64. */ \
    F(TEM_GetNTCTemperature, 3, 64, 0, Float, Ntc, 104, u"Aktuelle Temperatur", u"°C") \
    F(GetNTCAlarmValue, 3, 68, 0, Float, Ntc, 104, u"Eingestellte Alarmtemperatur", u"°C") \
    F(GetNTCbeta, 3, 72, 0, UInt16, Ntc, 104, u"NTC Betawert", u"") \
    F(io_GetNTCVoltageADC, 3, 74, 0, UInt16, Ntc, 104, u"NTC Messwert (ADC)", u"") \
    F(TEM_GetHasNTC, 3, 76, 0, Flag, Ntc, 104, u"NTC Fühler vorhanden", u"") \
    F(TEM_GetNTCState, 3, 76, 1, Code, Ntc, 104, u"NTC Fühler Zustand", u"") \
    /* Block 3: relays, keys, buzzer, panel relays. */ \
    F(GetRelayCombineMask, 3, 129, 0, Flag, RelayMask, 16, u"Relais Verknüpfungsmaske", u"") \
    F(REL_GetRelEventMask, 3, 139, 0, Flag, RelayEvent, 1, u"Relais Ereignismaske", u"") \
    F(GetTwoButtonDelay, 3, 141, 0, Byte, None, 0, u"Max. Zeitverzug zw. 2 Tasten", u"s/100") \
    F(GetResetButtonDelay, 3, 142, 0, Byte, None, 0, u"Min. Betätigungszeit f. Reset", u"s/100") \
    F(DISP_GetResetButton, 3, 143, 0, Flag, None, 0, u"Zustand physikalischer Resettaster", u"") \
    F(DISP_GetTemperatureButton, 3, 143, 1, Flag, None, 0, u"Zustand physikalischer Temperaturwahltaster", u"") \
    F(DISP_GetKeySwitch, 3, 143, 2, Flag, None, 0, u"Zustand Schlüsselschalter", u"") \
    F(DISP_GetVirtualConfigButton, 3, 143, 3, Flag, None, 0, u"Zustand virtuelle Konfig.-Taste", u"") \
    F(DISP_GetVirtualAirFlowInitButton, 3, 143, 4, Flag, None, 0, u"Zustand virtuelle LS-Init Taste", u"") \
    F(DISP_GetVirtualResetButton, 3, 143, 5, Flag, None, 0, u"Zustand virtuelle Resettaste", u"") \
    F(DISP_GetVirtualTempChoiceButton, 3, 143, 6, Flag, None, 0, u"Zustand virtuelle Temperaturwahltaste", u"") \
    F(DISP_GetVirtualSoundOffButton, 3, 143, 7, Flag, None, 0, u"Zustand virtuelle Taste Akustik AUS", u"") \
    F(GetBuzzerShouldBeOff, 3, 144, 0, Flag, None, 0, u"Flag Summer ausgeschaltet", u"") \
    F(DISP_GetBuzzerState, 3, 144, 1, Code, None, 0, u"Zustand Summer", u"") \
    F(BMZ_GetBlockedState, 3, 145, 0, Flag, None, 0, u"Relais Isoliert/blockiert", u"") \
    F(BMZ_GetAlarmState, 3, 145, 1, Flag, Detector, 1, u"Relais Hauptalarm", u"") \
    F(BMZ_GetPreAlarmState, 3, 145, 3, Flag, Detector, 1, u"Relais Voralarm", u"") \
    F(BMZ_GetFaultState, 3, 145, 5, Flag, None, 0, u"Relais Störung", u"") \
    F(BMZ_GetReleasedState, 3, 145, 6, Flag, None, 0, u"Relais Ausgelöst", u"") \
    /* Block 3: indicator LEDs, two bits each. */ \
    F(DISP_GetLedOp, 3, 146, 0, Code, None, 0, u"Zustand LED Betrieb", u"") \
    F(DISP_GetLedFailure, 3, 146, 2, Code, None, 0, u"Zustand LED Störung", u"") \
    F(DISP_GetLedBatt, 3, 146, 4, Code, None, 0, u"Zustand LED Akkustörung", u"") \
    F(DISP_GetLedMainsFailure, 3, 146, 6, Code, None, 0, u"Zustand LED Netzstörung", u"") \
    F(DISP_GetLedBlocked, 3, 147, 0, Code, None, 0, u"Zustand LED Blockiert", u"") \
    F(DISP_GetLedReleased, 3, 147, 2, Code, None, 0, u"Zustand LED Ausgelöst", u"") \
    F(DISP_GetLedMainAlarm, 3, 147, 4, Code, None, 0, u"Zustand LED Hauptalarm", u"") \
    F(DISP_GetLedAlarm, 3, 147, 6, Code, Detector, 2, u"Zustand LED Hauptalarm", u"") \
    F(DISP_GetLedPreAlarm, 3, 148, 2, Code, Detector, 2, u"Zustand LED Voralarm", u"") \
    F(DISP_GetLedA, 3, 148, 6, Code, None, 0, u"Zustand LED Ortsanzeige A", u"") \
    F(DISP_GetLedB, 3, 149, 0, Code, None, 0, u"Zustand LED Ortsanzeige B", u"") \
    F(DISP_GetLedC, 3, 149, 2, Code, None, 0, u"Zustand LED Ortsanzeige C", u"") \
    F(DISP_GetLedD, 3, 149, 4, Code, None, 0, u"Zustand LED Ortsanzeige D", u"") \
    F(DISP_GetLedE, 3, 149, 6, Code, None, 0, u"Zustand LED Ortsanzeige E", u"") \
    /* Block 3: bar graph, failure and message sets, firmware features. */ \
    F(DISP_GetBargraphLevel, 3, 150, 0, Byte, None, 0, u"Bargraphpegel", u"") \
    F(DISP_GetTemperatureCode, 3, 151, 0, Byte, None, 0, u"Temperaturanzeigecode", u"") \
    F(CTRL_GetFailures, 3, 152, 0, Flag, Bits32, 1, u"Sammelstörung aktuell", u"") \
    F(GetSavedFailures, 3, 156, 0, Flag, Bits32, 1, u"Sammelstörung gespeichert", u"") \
    F(CTRL_GetValidFailureMask, 3, 160, 0, Flag, Bits32, 1, u"Sammelstörung gültig", u"") \
    F(CTRL_GetMessages, 3, 164, 0, Flag, Bits16, 1, u"Sammelmeldung aktuell", u"") \
    F(GetSavedMessages, 3, 166, 0, Flag, Bits16, 1, u"Sammelmeldung gespeichert", u"") \
    F(CTRL_GetValidMessageMask, 3, 168, 0, Flag, Bits16, 1, u"Sammelmeldung gültig", u"") \
    F(GetDefaultValuesUsed, 3, 170, 0, Flag, None, 0, u"Default Werte aus Programm-Flash werden benutzt", u"") \
    F(GetHasBatteryLoader, 3, 170, 1, Flag, None, 0, u"Akkuladegerät muss vorhanden sein", u"") \
    F(GetHasNetworkModule, 3, 170, 2, Flag, None, 0, u"Firmware unterstützt Netzwerkkarte", u"") \
    F(GetHasBargraphDisplay, 3, 170, 3, Flag, None, 0, u"Firmware unterstützt Bargraph", u"") \
    F(GetHasPreAlarmDisplay, 3, 170, 4, Flag, None, 0, u"Firmware unterstützt Voralarmdisplay und -Relais", u"") \
    F(GetHasTemperatureSensors, 3, 170, 5, Flag, None, 0, u"Firmware unterstützt Temperatursensoren", u"") \
    F(GetHasProgRel, 3, 170, 6, Flag, None, 0, u"Firmware unterstützt programmierbare Relais", u"") \
    /* Block 5: ten extinguishing-module records of 40 bytes from byte 10. */ \
    F(EXT_GetSerialNum, 5, 10, 0, Serial, Module, 320, u"Seriennummer", u"") \
    F(EXT_GetSoftwareNum, 5, 14, 0, SoftwareNum, Module, 320, u"Softwarenummer", u"") \
    F(EXT_GetParameterID, 5, 18, 0, ParameterNum, Module, 320, u"Parametersatznummer", u"") \
    F(EXT_GetAlarmResistorValue, 5, 23, 0, Float, Module, 320, u"Handauslösung, Alarmwiderstand", u"Ohm") \
    F(EXT_GetNormalResistorValue, 5, 27, 0, Float, Module, 320, u"Handauslösung, Normalwiderstand", u"Ohm") \
    F(EXT_GetIgnitionVoltage, 5, 31, 0, Float, Module, 320, u"Zündspannung", u"V") \
    F(EXT_GetIgnitionVoltageMin, 5, 35, 0, Float, Module, 320, u"Min. Zündspannung", u"V") \
    F(EXT_GetResistorValueTolerance, 5, 39, 0, Byte, Module, 320, u"Handauslösung, Widerstandstoleranz", u"%") \
    F(EXT_GetLedOp, 5, 40, 0, Code, Module, 320, u"Zustand LED Betrieb", u"") \
    F(EXT_GetLedBlocked, 5, 40, 2, Code, Module, 320, u"Zustand LED Blockiert", u"") \
    F(EXT_GetLedFailure, 5, 40, 4, Code, Module, 320, u"Zustand LED Störung", u"") \
    F(EXT_GetLedReleased, 5, 40, 6, Code, Module, 320, u"Zustand LED Ausgelöst", u"") \
    F(EXT_GetIsOnline, 5, 41, 0, Flag, Module, 320, u"Modul online", u"") \
    F(EXT_GetIsBlocked, 5, 41, 1, Flag, Module, 320, u"Modul blockiert", u"") \
    F(EXT_GetIsIsolated, 5, 41, 2, Flag, Module, 320, u"Modul isoliert", u"") \
    F(EXT_GetDoActivate, 5, 41, 3, Flag, Module, 320, u"Ansteuerbefehl erhalten", u"") \
    F(EXT_GetIsActivated, 5, 41, 4, Flag, Module, 320, u"Abschaltrelais angesteuert", u"") \
    F(EXT_GetDoRelease, 5, 41, 5, Flag, Module, 320, u"Auslösebefehl erhalten", u"") \
    F(EXT_GetIsReleased, 5, 41, 6, Flag, Module, 320, u"Zündkreis ausgelöst", u"") \
    F(EXT_GetActualFailures, 5, 42, 0, Flag, ModuleBits, 320, u"Störmeldung aktuell", u"") \
    F(EXT_GetSavedFailures, 5, 43, 0, Flag, ModuleBits, 320, u"Störmeldung gespeichert", u"") \
    F(EXT_GetValidFailureMask, 5, 44, 0, Flag, ModuleBits, 320, u"Störmeldung gültig", u"") \
    F(EXT_GetIgnitionLineState, 5, 45, 0, Code, Module, 320, u"Zustand Zündkreis", u"") \
    F(EXT_GetManActLineState, 5, 45, 2, Code, Module, 320, u"Zustand Handauslöselinie", u"") \
    F(EXT_GetEnableInputState, 5, 45, 4, Flag, Module, 320, u"Zustand Freigabeeingang", u"") \
    F(EXT_GetCutOffRelState, 5, 45, 6, Code, Module, 320, u"Zustand Abschaltrelais", u"") \
    F(EXT_GetHasIgnition, 5, 46, 0, Flag, Module, 320, u"Zündkreis vorhanden", u"") \
    F(EXT_GetHasCutOffRelay, 5, 46, 1, Flag, Module, 320, u"Abschaltrelais vorhanden", u"") \
    F(EXT_GetHasManualActivationLine, 5, 46, 2, Flag, Module, 320, u"Handauslöselinie vorhanden", u"") \
    F(EXT_GetHasEnableInput, 5, 46, 3, Flag, Module, 320, u"Freigabeeingang vorhanden", u"")

// The parameters and arguments each family's getters take.
#define QUEND_PARAMS_None
#define QUEND_PARAMS_Detector std::int16_t index
#define QUEND_PARAMS_Ntc std::int16_t index
#define QUEND_PARAMS_RelayState std::int16_t index
#define QUEND_PARAMS_RelayMask std::int16_t index, std::int16_t bitNo
#define QUEND_PARAMS_RelayEvent std::int16_t bitNo
#define QUEND_PARAMS_Bits32 std::int16_t bitNo
#define QUEND_PARAMS_Bits16 std::int16_t bitNo
#define QUEND_PARAMS_Module std::int16_t index
#define QUEND_PARAMS_ModuleBits std::int16_t index, std::int16_t bitNo
#define QUEND_ARGS_None
#define QUEND_ARGS_Detector , index
#define QUEND_ARGS_Ntc , index
#define QUEND_ARGS_RelayState , index
#define QUEND_ARGS_RelayMask , index, bitNo
#define QUEND_ARGS_RelayEvent , bitNo
#define QUEND_ARGS_Bits32 , bitNo
#define QUEND_ARGS_Bits16 , bitNo
#define QUEND_ARGS_Module , index
#define QUEND_ARGS_ModuleBits , index, bitNo
// clang-format on

namespace quend {

// Stored sizes of blocks 1 to 5.
inline constexpr int kBlockSize[5] = {19, 202, 211, 54, 421};

constexpr bool IsBlockNumber(int block) {
    return block >= 1 && block <= 5;
}

// Block 5 is the long frame, whose length field takes three bytes instead of one.
constexpr int FirstDataPosition(int block) {
    return block == 5 ? 10 : 8;
}

// CRC (2 bytes), time stamp (7) and sum (2) follow the data. Block 1 has none.
constexpr int LastDataPosition(int block) {
    return kBlockSize[block - 1] - 12;
}

enum class FieldKind : std::uint8_t {
    Float,        // the IEEE single of four bytes; no value for an exponent field of 255
    UInt16,       // as a single
    Int16,        // as a single
    Byte,         // the unsigned byte as a single
    SByte,        // the signed byte as a single
    Serial,       // four bytes, exact, as a double
    Counter,      // four bytes as the nearest single
    Flag,         // one bit: 1 or 0
    Code,         // two bits: 0 to 3
    SoftwareNum,  // "1234.05.007": UInt16, byte, byte
    ParameterNum, // "0123.005.009": UInt16, UInt16, byte
};

constexpr int FieldBits(FieldKind kind) {
    switch (kind) {
    case FieldKind::Flag:
        return 1;
    case FieldKind::Code:
        return 2;
    case FieldKind::Byte:
    case FieldKind::SByte:
        return 8;
    case FieldKind::UInt16:
    case FieldKind::Int16:
        return 16;
    case FieldKind::Float:
    case FieldKind::Serial:
    case FieldKind::Counter:
    case FieldKind::SoftwareNum:
        return 32;
    case FieldKind::ParameterNum:
        return 40;
    }
    return 0;
}

// What a getter of each kind returns.
template <FieldKind K> struct FieldResultOf { using type = float; };
template <> struct FieldResultOf<FieldKind::Float> { using type = std::optional<float>; };
template <> struct FieldResultOf<FieldKind::Serial> { using type = double; };
template <> struct FieldResultOf<FieldKind::Flag> { using type = std::int16_t; };
template <> struct FieldResultOf<FieldKind::Code> { using type = std::int16_t; };
template <> struct FieldResultOf<FieldKind::SoftwareNum> { using type = QString; };
template <> struct FieldResultOf<FieldKind::ParameterNum> { using type = QString; };
template <FieldKind K> using FieldResult = typename FieldResultOf<K>::type;

// The indices a getter takes, their ranges, and the shape of its label.
enum class Family : std::uint8_t {
    None,       // label
    Detector,   // "Detektor d+1: " label; d 0..1
    Ntc,        // "NTC Fühler s+1: " label; s 0..4
    RelayState, // label " r+1"; r 0..4
    RelayMask,  // "Relais r+1 Bit nn: " label; r 0..4, bit 0..15
    RelayEvent, // "Bit nn: " label; bit 0..15
    Bits32,     // "Bit n: " label; bit 0..31
    Bits16,     // "Bit n: " label; bit 0..15
    Module,     // "Löscheinschub m+1: " label; m 0..9
    ModuleBits, // "Löscheinschub m+1: Bit n: " label; m 0..9, bit 0..7
};

struct IndexRange {
    int count;       // values of the first index, 0 for a getter without one
    int secondCount; // values of the second index (a bit number), 0 for none
};

constexpr IndexRange RangeOf(Family family) {
    switch (family) {
    case Family::None:
        return {0, 0};
    case Family::Detector:
        return {2, 0};
    case Family::Ntc:
    case Family::RelayState:
        return {5, 0};
    case Family::RelayMask:
        return {5, 16};
    case Family::RelayEvent:
    case Family::Bits16:
        return {16, 0};
    case Family::Bits32:
        return {32, 0};
    case Family::Module:
        return {10, 0};
    case Family::ModuleBits:
        return {10, 8};
    }
    return {0, 0};
}

struct FieldSpec {
    const char* name;
    std::int8_t block;
    std::int16_t position;
    std::int8_t bit;
    FieldKind kind;
    Family family;
    std::int16_t step;
    const char16_t* label;
    const char16_t* unit;
};

// The getters by number, in interface order.
enum class Field : std::uint16_t {
#define QUEND_FIELD_ENUM(name, block, position, bit, kind, family, step, label, unit) name,
    QUEND_FIELDS(QUEND_FIELD_ENUM)
#undef QUEND_FIELD_ENUM
};

inline constexpr FieldSpec kFields[] = {
#define QUEND_FIELD_ROW(name, block, position, bit, kind, family, step, label, unit)                         \
    {#name, block, position, bit, FieldKind::kind, Family::family, step, label, unit},
    QUEND_FIELDS(QUEND_FIELD_ROW)
#undef QUEND_FIELD_ROW
};

inline constexpr std::size_t kFieldCount = std::size(kFields);

constexpr const FieldSpec& SpecOf(Field field) {
    return kFields[std::size_t(field)];
}

// The bit address of a field for its indices (both in range): position * 8 + bit, moved by
// the first index and, in a two-index family, by the bit number.
constexpr int BitAddress(const FieldSpec& f, int index, int bitNo) {
    const int second = RangeOf(f.family).secondCount > 0 ? bitNo : 0;
    return f.position * 8 + f.bit + f.step * index + second;
}

// Data bytes that no getter reads.
struct DataRange {
    std::int8_t block;
    std::int16_t first;
    std::int16_t last;
};
inline constexpr DataRange kUnreadData[] = {{2, 35, 44},   {2, 89, 98},   {2, 125, 134},
                                            {2, 161, 170}, {2, 171, 190}, {3, 171, 199}};

// Every field, at every index its getter accepts, lies inside the data of its block and outside
// the bytes no getter reads; a wider field starts on a byte, a Flag or Code stays inside one
// byte; the rows keep block order. A getter therefore never reads outside its block, whatever
// arrived: the block arrays never change their size.
consteval bool FieldsKeepToTheirData() {
    int previousBlock = 2;
    for (const FieldSpec& f : kFields) {
        if (f.block != 2 && f.block != 3 && f.block != 5)
            return false;
        if (f.block < previousBlock || f.bit < 0 || f.bit > 7 || f.step < 0)
            return false;
        previousBlock = f.block;
        const IndexRange range = RangeOf(f.family);
        if ((range.count == 0) != (f.step == 0))
            return false;
        const int bits = FieldBits(f.kind);
        for (int i = 0; i < (range.count > 0 ? range.count : 1); ++i) {
            for (int n = 0; n < (range.secondCount > 0 ? range.secondCount : 1); ++n) {
                const int address = BitAddress(f, i, n);
                const int first = address / 8;
                const int last = (address + bits - 1) / 8;
                if (bits >= 8 ? address % 8 != 0 : first != last)
                    return false;
                if (first < FirstDataPosition(f.block) || last > LastDataPosition(f.block))
                    return false;
                for (const DataRange& r : kUnreadData) {
                    if (r.block == f.block && first <= r.last && last >= r.first)
                        return false;
                }
                if (f.block == 5 && (first - 10) % 40 > 36)
                    return false; // the last three bytes of a module record are not decoded
            }
        }
    }
    return true;
}
static_assert(FieldsKeepToTheirData(), "a field reads outside the data of its block");

} // namespace quend
