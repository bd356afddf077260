#pragma once
// What the decoder targets of the two-module families (drelma_decoder, drelmkesa_decoder,
// drelmkesqvb_decoder)
// check alike: no text shows NaN or infinity, number texts read back as numbers, the board
// part is consistent, and each air-flow gauge holds an ordered band, the telegram's band
// whenever that band is ordered. Each target adds what its family decodes on its own.
//
// Input of those targets: one byte of settings (bit 0 degrees Fahrenheit, bit 1 per cent per
// foot), then telegrams of the family's size; a shorter rest is not a telegram.
#include "fuzz/input_reader.h"
#include "plugins/common/panel_decode.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace fuzz {

void CheckText(const QString& text);
// A number as the pattern writes it, then the unit.
void CheckNumber(const QString& text, const QString& unit = QString());
QString SmokeUnit(const PanelSettings& s);

void CheckBoard(const BoardView& v, int moduleCountBefore);
void CheckModulePanel(const ModulePanel& v, const PanelSettings& s);

// The settings byte: English texts under the family's title.
PanelSettings SettingsOf(std::uint8_t flags, const QString& title);

// The telegrams of the input through DataDisp's steps, carrying what the window keeps from one
// to the next (module count, the band each air-flow gauge holds). timeOf is the family's time
// stamp; decodeModule(telegram, index, heldMax, heldMin) decodes and checks one module block
// and returns its view.
template <class TimeOf, class DecodeModule>
void RunTelegramChain(InputReader& in, std::size_t size, const BoardLayout& layout,
                      const PanelSettings& settings, TimeOf timeOf, DecodeModule decodeModule) {
    // What a new window holds.
    int moduleCount = -1;
    float airFlowMax[2] = {100, 100};
    float airFlowMin[2] = {-100, -100};

    while (in.remaining() >= size) {
        const Bytes t = in.bytes(size);
        // DataDisp drops a telegram without a real time stamp before anything changes.
        const std::optional<QDateTime> time = timeOf(t);
        if (!time)
            continue;
        const BoardView board = DecodeBoard(t, layout, *time, settings, moduleCount);
        CheckBoard(board, moduleCount);
        moduleCount = board.moduleCount;
        for (int i = 0; i < 2; ++i) {
            const auto module = decodeModule(t, i, airFlowMax[i], airFlowMin[i]);
            CheckModulePanel(module, settings);
            airFlowMax[i] = module.luft.heldMax;
            airFlowMin[i] = module.luft.heldMin;
        }
    }
}

// The same for the board of devices 5, 6 and 12.
template <class TimeOf, class DecodeModule>
void RunTelegramChain(InputReader& in, std::size_t size, const PanelSettings& settings, TimeOf timeOf,
                      DecodeModule decodeModule) {
    RunTelegramChain(in, size, kCommonBoardLayout, settings, timeOf, decodeModule);
}

} // namespace fuzz
