#include "controls/relay/relais_pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace relais {

namespace {

// Terminals at a quarter and three quarters of the width, on the middle row.
constexpr double kRow = 15.5;
constexpr double kLeftTerminal = 18.0;
constexpr double kRightTerminal = 54.0;
constexpr double kHalfLine = 2.5;   // lines 5 pixels thick
constexpr double kDiscRadius = 4.5; // terminals a little wider than the line
// The open lever ends in the air above the right terminal.
constexpr double kLeverEndX = 52.0;
constexpr double kLeverEndY = 3.5;

struct Segment {
    double x1, y1, x2, y2;
};

double DistanceToSegment(double px, double py, const Segment& s) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - s.x1) * dx + (py - s.y1) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy));
}

QImage Draw(const std::vector<Segment>& segments) {
    QImage img(kPictureWidth, kPictureHeight, QImage::Format_Mono);
    img.setColor(0, qRgb(255, 255, 255));
    img.setColor(1, qRgb(0, 0, 0));
    img.fill(0);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            // Pixel centres; the horizontal lines cover whole rows 13..17.
            const double px = x + 0.5;
            const double py = y + 0.5;
            bool black = std::hypot(px - kLeftTerminal, py - kRow) <= kDiscRadius ||
                         std::hypot(px - kRightTerminal, py - kRow) <= kDiscRadius;
            for (const auto& s : segments)
                black = black || DistanceToSegment(px, py, s) < kHalfLine;
            if (black)
                img.setPixel(x, y, 1);
        }
    }
    return img;
}

} // namespace

QImage OpenContactPicture() {
    return Draw({{0, kRow, kLeftTerminal, kRow},
                 {kLeftTerminal, kRow, kLeverEndX, kLeverEndY},
                 {kRightTerminal, kRow, double(kPictureWidth), kRow}});
}

QImage ClosedContactPicture() {
    return Draw({{0, kRow, double(kPictureWidth), kRow}});
}

} // namespace relais
