#pragma once

#include <QDateTime>
#include <QList>
#include <QWidget>

// A bar chart of the reports in each hour of a log, drawn by hand: one bar an hour from the
// first hour on, the highest count at the top, the hours written below as far as they fit. It
// takes the focus, so that a screen reader reaches it with Tab and reads what the window sets
// as its accessible name and description (every hour with its count): a reader sees it as a
// chart.
namespace zorv {

class ReportsPerHourChart : public QWidget {
    Q_OBJECT

public:
    explicit ReportsPerHourChart(QWidget *parent = nullptr);

    // counts[i] is the number of reports in the hour that begins at firstHour plus i hours.
    void setCounts(const QDateTime &firstHour, const QList<int> &counts);
    const QList<int> &counts() const { return counts_; }
    QDateTime firstHour() const { return firstHour_; }

    // What the chart says while it has no hour to show.
    void setEmptyText(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QDateTime firstHour_;
    QList<int> counts_;
    QString emptyText_;
};

} // namespace zorv
