#pragma once
// Pictures both programs draw rather than ship.
// The four tray images, by indicator bits: a sunken 32 x 32 square, black inside, its upper
// half (rows 2..15) green for bit 1 and its lower half (rows 16..29) red for bit 2. Bit 4 (a
// lost serial line) adds a red cross over the inside.
#include <QImage>
#include <QPixmap>
#include <QRectF>

class QPainter;

constexpr int kTrayLostBit = 4;
QImage TrayIconImage(int bits);
// The mark of a lost line over an indicator: a red cross from corner to corner of area.
void DrawLostCross(QPainter& p, const QRectF& area);
// The program's own icon (window and About box).
QPixmap ProgramIconPixmap();
// The flag of a language (1 German, 2 English, 3 French, 4 Dutch), 32 x 20; grey for others.
QPixmap LanguageFlagPixmap(int language);
