#include "ui/DupeMark.h"

#include <QAccessible>

namespace zorv {

namespace {

QAccessibleInterface *dupeMarkAccessibleFactory(const QString &className, QObject *object)
{
    auto *mark = qobject_cast<DupeMark *>(object);
    if (mark && className == QLatin1String(DupeMark::staticMetaObject.className()))
        return new DupeMarkAccessible(mark);
    return nullptr;
}

} // namespace

DupeMark::DupeMark(QWidget *field, QWidget *parent) : QLabel(parent), field_(field)
{
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(&dupeMarkAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
    QPalette red = palette();
    red.setColor(QPalette::WindowText, Qt::red);
    setPalette(red);
    // It shows and goes as Call 1 is typed: opaque, the window beneath is not painted again
    // when it shows.
    setAutoFillBackground(true);
    hide();
}

void DupeMark::setMark(const QString &text)
{
    if (text == this->text())
        return;
    // Hidden and shown again, not only renamed, when other words replace the shown ones (another
    // line of the log, another language): a reader announces a notification as it appears.
    hide();
    setText(text);
    adjustSize();
    if (field_)
        field_->setAccessibleDescription(text);
    if (!text.isEmpty())
        show();
}

DupeMarkAccessible::DupeMarkAccessible(DupeMark *mark)
    : QAccessibleWidget(mark, QAccessible::Notification)
{
}

QString DupeMarkAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name)
        return static_cast<const DupeMark *>(widget())->text();
    return QAccessibleWidget::text(type);
}

} // namespace zorv
