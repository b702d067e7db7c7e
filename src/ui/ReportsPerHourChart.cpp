/*
 * Draws reports per hour as a bar chart. setCounts and setEmptyText store their data and ask for a
 * repaint. paintEvent draws a value axis marked with 0 and the highest count, one bar per hour
 * from firstHour, and hour labels thinned by hoursPerLabel. Screen readers get a Chart role
 * through a factory that the first chart installs once for the whole process.
 */
#include "ui/ReportsPerHourChart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace zorv {

namespace {

// A reader asks the chart what it is: a chart, not a pane.
QAccessibleInterface *chartAccessibleFactory(const QString &className, QObject *object)
{
    // The match is by class name, so the factory answers only for this chart and returns nullptr
    // for every other object.
    if (object && object->isWidgetType() &&
        className == QLatin1String(ReportsPerHourChart::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    return nullptr;
}

// Hours between two written hours: the fewest that leave room for each text.
int hoursPerLabel(double barWidth, int labelWidth)
{
    // Each step divides 24, so labels land on the same clock hours every day; bars 9.5 pixels wide
    // and a 22-pixel label give 3, since 28.5 is at least 22.
    for (const int step : {1, 2, 3, 4, 6, 12})
        if (step * barWidth >= labelWidth)
            return step;
    return 24;
}

} // namespace

ReportsPerHourChart::ReportsPerHourChart(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // A function-local static runs the install once, however many charts are made.
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(&chartAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
}

void ReportsPerHourChart::setCounts(const QDateTime &firstHour, const QList<int> &counts)
{
    firstHour_ = firstHour;
    counts_ = counts;
    update();
}

void ReportsPerHourChart::setEmptyText(const QString &text)
{
    emptyText_ = text;
    update();
}

QSize ReportsPerHourChart::sizeHint() const
{
    return {480, 10 * fontMetrics().height()};
}

QSize ReportsPerHourChart::minimumSizeHint() const
{
    return {160, 5 * fontMetrics().height()};
}

void ReportsPerHourChart::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect area = contentsRect().adjusted(4, 4, -4, -4);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    painter.setPen(palette().color(QPalette::Text));
    // With no counts or no valid first hour, only the empty text is drawn and no axes.
    if (counts_.isEmpty() || !firstHour_.isValid()) {
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
        return;
    }

    // At least 1, so an all-zero list draws flat bars with no division by zero.
    const int highest = std::max(1, *std::max_element(counts_.cbegin(), counts_.cend()));
    const QString highestText = QString::number(highest);
    // The axis sits to the right of the widest value label, the highest count, plus 4 pixels.
    const int axisX = area.left() + metrics.horizontalAdvance(highestText) + 4;
    // Below the base line stay one text line and 2 pixels for the hour labels.
    const int baseY = area.bottom() - metrics.height() - 2;
    const int topY = area.top() + metrics.height() / 2;
    const QRect plot(QPoint(axisX + 1, topY), QPoint(area.right(), baseY - 1));
    // When the widget is too small, nothing is drawn beyond the focus frame.
    if (plot.width() < 1 || plot.height() < 1)
        return;

    painter.drawText(
        QRect(area.left(), topY - metrics.height() / 2, axisX - area.left() - 3, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, highestText);
    painter.drawText(
        QRect(area.left(), baseY - metrics.height() / 2, axisX - area.left() - 3, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    painter.drawLine(axisX, topY, axisX, baseY);
    painter.drawLine(axisX, baseY, area.right(), baseY);

    // 24 counts over 240 pixels give 10-pixel slots, and each bar is drawn 8 pixels wide between
    // 1-pixel gaps.
    const double barWidth = double(plot.width()) / double(counts_.size());
    // Slots narrower than 4 pixels get no gap, so the bars touch.
    const double gap = barWidth >= 4 ? 1 : 0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Highlight));
    for (qsizetype i = 0; i < counts_.size(); ++i) {
        const double height = double(plot.height()) * counts_.at(i) / highest;
        // A bar is never drawn narrower than 1 pixel.
        painter.drawRect(QRectF(plot.left() + i * barWidth + gap, baseY - height,
                                std::max(1.0, barWidth - 2 * gap), height));
    }

    // The hours on the clock's round numbers, as far as their texts fit.
    painter.setPen(palette().color(QPalette::Text));
    // The room for a label is two digits plus 6 pixels.
    const int step = hoursPerLabel(barWidth, metrics.horizontalAdvance(QStringLiteral("00")) + 6);
    for (qsizetype i = 0; i < counts_.size(); ++i) {
        // The hour is read from the clock, so a chart that starts at 13:00 labels its bars 13, 14
        // and so on, skipping the hours that are not multiples of step.
        const int hour = firstHour_.addSecs(i * 3600).time().hour();
        if (hour % step != 0)
            continue;
        const double middle = plot.left() + (i + 0.5) * barWidth;
        // Each label gets a box 40 pixels wide, centred under its bar.
        painter.drawText(QRectF(middle - 20, baseY + 2, 40, metrics.height()), Qt::AlignCenter,
                         QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')));
    }
}

} // namespace zorv
