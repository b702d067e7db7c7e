#include "ui/Unit3.h"

#include "adif/AdifFile.h"
#include "adif/AdifRecord.h"
#include "cabrillo/FileNames.h"
#include "ui/Clock.h"
#include "ui/Dialogs.h"
#include "ui/EntryEdit.h"
#include "ui/Texts.h"
#include "ui/Unit1.h"
#include "ui/WindowLook.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace zorv {

TForm3::TForm3(TForm1 &mainWindow, const Clock &clock, QWidget *parent)
    : QWidget(parent), form1_(mainWindow), clock_(clock)
{
    setObjectName(QStringLiteral("Form3"));
    setFont(look::windowFont());
    look::placeWindow(this, 284, 239, 519, 137);

    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(16, 64, 153, 17);
    Edit1 = new EntryEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(16, 24, 329, 21);
    Edit2 = new EntryEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(368, 24, 121, 21);
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(224, 64, 123, 25);
    Button1->setAutoDefault(false);
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(368, 64, 121, 25);
    Button2->setAutoDefault(false);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(16, 8);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(368, 8);

    QWidget::setTabOrder(CheckBox1, Edit1);
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Button1);
    QWidget::setTabOrder(Button1, Button2);

    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    FormCreate();
}

void TForm3::FormCreate()
{
    jezyk3();
}

void TForm3::jezyk3()
{
    const bool pl = form1_.polish();
    Label1->setText(texts::AdifLabel1.in(pl));
    Label2->setText(texts::AdifLabel2.in(pl));
    CheckBox1->setText(texts::AdifCheckBox1.in(pl));
    Button1->setText(texts::AdifButton1.in(pl));
    Button2->setText(texts::AdifButton2.in(pl));
    setWindowTitle(texts::AdifCaption.in(pl));
    Label1->adjustSize();
    Label2->adjustSize();
}

void TForm3::openFor(const QString &listenerCall)
{
    Edit1->setText(QStringLiteral("ZORV Contest ") + QString::number(clock_.currentYear()));
    Edit2->setText(listenerCall);
    jezyk3();
    // Centred where the main window stands.
    QRect frame = frameGeometry();
    frame.moveCenter(form1_.frameGeometry().center());
    move(frame.topLeft());
    show();
    raise();
    activateWindow();
}

void TForm3::Button1Click()
{
    Dialogs &dialogs = form1_.dialogs();
    const std::optional<QString> fileName =
        dialogs.saveFileName(this, {proposedFileName(form1_.Edit1->text(), QStringLiteral(".adi")),
                                    texts::AdifSaveFilter.in(form1_.polish()), 1});
    if (!fileName)
        return;

    AdifOptions options;
    options.withFrequency = CheckBox1->isChecked();
    options.comment = Edit1->text();
    options.operatorCall = Edit2->text();
    const AdifSaveOutcome outcome =
        writeAdif(*fileName, adifFileLines(form1_.log().lines(), options));

    const bool pl = form1_.polish();
    switch (outcome.kind) {
    case AdifSaveOutcome::UnencodableLine:
        dialogs.message(this, Dialogs::Icon::Error, texts::ErrorCaption.in(pl),
                        texts::UnencodableLine.in(pl).arg(outcome.line + 1).arg(*fileName));
        return;
    case AdifSaveOutcome::WriteFailed:
        dialogs.message(this, Dialogs::Icon::Error, texts::ErrorCaption.in(pl),
                        texts::CannotWrite.in(pl).arg(*fileName, outcome.error));
        return;
    case AdifSaveOutcome::Saved:
        break;
    }
    dialogs.message(this, Dialogs::Icon::Information, QString::fromUtf8(texts::InformationCaption),
                    texts::AdifSaved.in(pl));
}

void TForm3::showMainWindow()
{
    form1_.show();
    form1_.raise();
    form1_.activateWindow();
}

void TForm3::Button2Click()
{
    showMainWindow();
    hide();
}

void TForm3::closeEvent(QCloseEvent *event)
{
    showMainWindow();
    event->accept();
}

} // namespace zorv
