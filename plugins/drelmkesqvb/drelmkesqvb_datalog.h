#pragma once
// What the value and event logs of devices 8 and 9 watch: the two-module panels' logs
// (panel_data_log.h) with board messages 8 and 9 in place of the model's shut-off message.
#include "plugins/common/panel_data_log.h"

#include <QString>
#include <array>

namespace drelmkesqvb {

// The 20 watched message boxes in the order they are compared, with the group each is logged
// under (-1 the connection board, else the module).
inline constexpr std::array<PanelLogLamp, 20> kLogLamps{{
    {600, 0}, {601, 1}, {602, -1}, {603, -1}, {608, -1}, {609, -1}, {612, 0}, {614, 1}, {613, 0}, {615, 1},
    {32, 0},  {33, 0},  {34, 0},   {35, 0},   {36, 0},   {72, 1},   {73, 1},  {74, 1},  {75, 1},  {76, 1},
}};

// The device word of both log files: "AlmiraQVBi" for device 9, "BeltroQVBi" for any other.
QString LogProductWord(int device);

} // namespace drelmkesqvb
