#pragma once
// The device-family table: everything that differs per device number, in one place. The
// frame scanner, the telegram checks, the dispatcher, the plug-in event relays, the data
// files and the device simulator read it. A new family is one row here plus its plug-in
// folder.
#include <cstdint>
#include <span>

// Plug-in events the host takes from a family beyond the ones every family raises (send,
// store, load, port, language, help, info, form closed).
enum FamilyEvent : std::uint32_t {
    kEventUnits = 1u << 0,          // NotifyTemperatur, NotifyRauchpegel
    kEventDataLog = 1u << 1,        // NotifyDataLog
    kEventStoreSerial = 1u << 2,    // NotifyStore with serial number and list file (AutoSave)
    kEventDeviceSelected = 1u << 3, // NotifyDeviceSelected
    kEventKillDisplay = 1u << 4,    // NotifyKillDisplay
    kEventShowDetector = 1u << 5,   // NotifyShowDetector (switches DTR)
};

struct DeviceFamily {
    std::uint8_t deviceNumber;

    // --- Frames on the line, 02 to the last sum byte ---
    // The exact accepted size, or 0 when the family's frames only have a minimum size.
    std::int32_t frameSize;
    std::int32_t minFrameSize;
    // The length byte the family announces when it differs from its real payload length
    // (device 2 says 173 for 171 bytes); 0 when it tells the truth.
    std::uint8_t announcedLength;
    // The payload ends in a CRC-16 trailer (checked by the dispatcher).
    bool crcTrailer;

    // --- Hosting ---
    // The device number of the plug-in variable that serves the family (9 shares 8's);
    // 0 when no plug-in serves it.
    std::uint8_t pluginSlot;
    // The plug-in library ("Drelma"), or the program that takes the family over ("Quenda").
    const char* library;
    bool serviceProgram;
    // The dispatcher calls DLLSettings before the data member.
    bool dllSettings;
    // The data member is DataDecoder rather than DataDisp.
    bool dataDecoder;
    // Commands are framed with a CRC-16 trailer, and each one restarts the idle poll.
    bool sendWithCrc;
    // Which of the optional plug-in events the host takes (FamilyEvent bits).
    std::uint32_t events;

    // --- Files ---
    // The word that names the family's data and AutoSave files; empty when it has none.
    const char* deviceWord;

    // --- Device simulator ---
    // The device answers the idle probe <device number> 01 00 00 00 00 (with CRC-16) rather
    // than the empty frame 02 00 00 02.
    bool ownProbe;

    bool hasPlugin() const { return pluginSlot != 0; }
    // The payload length of a fixed-size frame as the line carries it.
    std::int32_t payloadLength() const {
        return frameSize == 0 ? 0 : frameSize - (frameSize - 4 > 254 ? 6 : 4);
    }
};

// Every row, in device-number order.
std::span<const DeviceFamily> DeviceFamilies();

// The row of a device number; null for numbers no family uses.
const DeviceFamily* FindDeviceFamily(int deviceNumber);
