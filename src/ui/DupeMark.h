#pragma once

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>

// The red mark under the Call 2 group that says Call 1 is already in the log. It is hidden while
// it has nothing to say and shows when it has: a screen reader hears it as a notification the
// moment it appears, and the field it is about (Call 1) carries the same words as its
// description for as long as it shows, so that the mark is heard again with the field.
namespace zorv {

class DupeMark : public QLabel {
    Q_OBJECT

public:
    // field: the control the mark is about.
    explicit DupeMark(QWidget *field, QWidget *parent);

    // The mark's words; an empty text hides it.
    void setMark(const QString &text);

private:
    QPointer<QWidget> field_;
};

// The mark as accessibility sees it: a notification named by its text.
class DupeMarkAccessible : public QAccessibleWidget {
public:
    explicit DupeMarkAccessible(DupeMark *mark);
    QString text(QAccessible::Text type) const override;
};

} // namespace zorv
