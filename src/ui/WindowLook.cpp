#include "ui/WindowLook.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPalette>
#include <QPixmapCache>
#include <QScreen>
#include <QWidget>
#include <algorithm>

// Resources linked from a static library are registered by hand, once, before first use.
static void registerResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(ui);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace zorv::look {

namespace {
// The frame the designed sizes include: 4 pixels at each side, a 19-pixel title bar.
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 27;
} // namespace

QFont windowFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QFont logFont()
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(11);
    return font;
}

QFont categoryFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(16);
    return font;
}

QColor navy()
{
    return {0, 0, 128};
}

QColor requiredFieldColour()
{
    return {166, 202, 240};
}

QPixmap emblem()
{
    registerResources();
    // The windows show the emblem at a fraction of the picture's size. Decoded at a quarter of
    // its size (libjpeg scales while it decodes) it takes a fifth of the time of the full
    // picture and a sixteenth of the memory, and still has more pixels each way (137 x 298)
    // than the larger of the two windows shows (89 x 193), so both still scale it down; decoded
    // in full it was most of the time the main window took to build. Both windows share it.
    const QString key = QStringLiteral("zorv::look::emblem");
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImageReader reader(QStringLiteral(":/emblem.jpg"));
    reader.setScaledSize(reader.size() / 4);
    pixmap = QPixmap::fromImage(reader.read());
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void placeWindow(QWidget *window, int left, int top, int width, int height)
{
    // On a screen too narrow or too low for the designed place the window moves up or left as
    // far as it must to be seen whole, never off the screen's start.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        left = std::max(room.left(), std::min(left, room.right() + 1 - width));
        top = std::max(room.top(), std::min(top, room.bottom() + 1 - height));
    }
    window->move(left, top);
    window->resize(width - FrameWidth, height - FrameHeight);
}

void paintBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace zorv::look
