#pragma once
// The extent of a text as QFontMetrics gives it: advance width and line height. The controls
// measure the same scale and mark texts with every layout and every paint, so extents are
// remembered, per font and resolution.
#include <QFont>
#include <QSize>
#include <QString>

QSize TextExtent(const QFont& font, const QString& text);
