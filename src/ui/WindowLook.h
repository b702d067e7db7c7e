#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>

class QWidget;

// Fonts, colours and places shared by the three windows. The designed fonts stand in for
// their nearest Debian equivalents: a sans-serif of 11 pixels for the 8-point dialog font,
// Liberation Mono (metric-compatible with Courier New) for the log, Liberation Sans bold for the
// emblem-like "SWL Mixed Mode" label.
namespace zorv::look {

QFont windowFont();
QFont logFont();
QFont categoryFont();

// The navy of the listener's call.
QColor navy();
// The one colour the required fields of the header dialog share ("the blue fields"): light
// enough that black text stays readable on it.
QColor requiredFieldColour();

// Places a window as designed: left and top of its frame, width and height of the whole
// window including the frame and title bar of the desktop the layout was drawn on. A screen too
// small for that place moves the window as far as it must to show it whole.
void placeWindow(QWidget *window, int left, int top, int width, int height);

// The contest emblem, decoded from its JPEG.
QPixmap emblem();

// Paints a widget's base (an edit's or a group box's background) in colour.
void paintBackground(QWidget *widget, const QColor &colour);

} // namespace zorv::look
