/*
 * Builds the spinner from two arrow tool buttons that fill its upper and lower halves and move a
 * clamped position by one. Both buttons repeat while held and take no focus, so focus stays on
 * whatever widget the spinner serves.
 */
#include "ui/UpDown.h"

#include <QToolButton>
#include <algorithm>

namespace zorv {

namespace {
QToolButton *arrowButton(QWidget *parent, Qt::ArrowType arrow)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    return button;
}
} // namespace

UpDown::UpDown(QWidget *parent)
    : QWidget(parent), up_(arrowButton(this, Qt::UpArrow)), down_(arrowButton(this, Qt::DownArrow))
{
    setFocusPolicy(Qt::NoFocus);
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    connect(up_, &QToolButton::clicked, this, [this] { click(Button::Up); });
    connect(down_, &QToolButton::clicked, this, [this] { click(Button::Down); });
}

void UpDown::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    // A maximum below the minimum is raised to it, and the position is clamped again: a range of 5
    // to 3 becomes 5 to 5, and a position of 0 becomes 5.
    maximum_ = std::max(minimum, maximum);
    setPosition(position_);
}

void UpDown::setPosition(int position)
{
    position_ = std::clamp(position, minimum_, maximum_);
}

void UpDown::click(Button button)
{
    const int moved = std::clamp(position_ + (button == Button::Up ? 1 : -1), minimum_, maximum_);
    // At either end the clamp leaves the position unchanged, so no signal goes out.
    if (moved == position_)
        return;
    position_ = moved;
    Q_EMIT clicked(button);
}

void UpDown::setArrowNames(const QString &up, const QString &down)
{
    up_->setAccessibleName(up);
    down_->setAccessibleName(down);
}

void UpDown::resizeEvent(QResizeEvent *)
{
    // An odd height gives the spare pixel to the down arrow: a height of 21 makes the up arrow 10
    // and the down arrow 11 pixels high.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace zorv
