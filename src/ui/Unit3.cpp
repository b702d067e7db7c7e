/*
 * Builds the ADIF export window and runs its two commands. openFor fills the comment with a title
 * ending in the clock's current year and the operator with the given call, applies the texts
 * again, centres the window over the main window and brings it forward. Save asks the main
 * window's dialogs for a file name, proposed from the main window's call field with an .adi
 * extension. It then turns the main window's log lines and this window's checkbox and edits into
 * ADIF lines, writes them in one atomic step and reports the outcome. Going back or closing the
 * window brings the main window forward again.
 */
#include "ui/Unit3.h"

#include "adif/AdifRecord.h"
#include "cabrillo/FileNames.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/EntryEdit.h"
#include "ui/SaveReport.h"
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
    // Designed place and outer size; placeWindow takes off the 8-pixel frame width and 27-pixel
    // frame height, so the client area is 511 by 110.
    look::placeWindow(this, 284, 239, 519, 137);

    CheckBox1 = named(new QCheckBox(this), "CheckBox1");
    CheckBox1->setGeometry(16, 64, 153, 17);
    Edit1 = makeEdit(this, "Edit1", 16, 24, 329);
    Edit2 = makeEdit(this, "Edit2", 368, 24, 121);
    Button1 = makeButton(this, "Button1", 224, 64, 123, 25);
    Button2 = makeButton(this, "Button2", 368, 64, 121, 25);
    Label1 = makeLabel(this, "Label1", 16, 8);
    Label2 = makeLabel(this, "Label2", 368, 8);

    QWidget::setTabOrder(CheckBox1, Edit1);
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Button1);
    QWidget::setTabOrder(Button1, Button2);

    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    // The texts are set here once and again on every openFor, so a language change made in the
    // meantime shows at the next opening.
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
    // Resized after the new text is set, so each label's width follows the length of the text in
    // the chosen language.
    Label1->adjustSize();
    Label2->adjustSize();
}

void TForm3::openFor(const QString &listenerCall)
{
    // Each opening overwrites both edits, so anything typed during an earlier opening is lost.
    Edit1->setText(QStringLiteral("ZORV Contest ") + QString::number(clock_.currentYear()));
    Edit2->setText(listenerCall);
    jezyk3();
    // Centred where the main window stands.
    QRect frame = frameGeometry();
    // frameGeometry includes the window decoration, so putting the frame's centre on the main
    // window's frame centre and moving to the frame's top-left centres the whole window, not just
    // its client area.
    frame.moveCenter(form1_.frameGeometry().center());
    move(frame.topLeft());
    show();
    raise();
    activateWindow();
}

AdifOptions TForm3::optionsFromControls() const
{
    AdifOptions options;
    options.withFrequency = CheckBox1->isChecked();
    options.comment = Edit1->text();
    options.operatorCall = Edit2->text();
    return options;
}

void TForm3::Button1Click()
{
    Dialogs &dialogs = form1_.dialogs();
    const std::optional<QString> fileName =
        dialogs.saveFileName(this, {proposedFileName(form1_.Edit1->text(), QStringLiteral(".adi")),
                                    texts::AdifSaveFilter.in(form1_.polish()), 1});
    // A cancelled file dialog gives no name, and then nothing is written or reported.
    if (!fileName)
        return;
    // The log's lines are taken when the button is clicked; reportSave then shows the outcome with
    // the AdifSaved text.
    const SaveOutcome outcome =
        writeLinesAtomically(*fileName, adifFileLines(form1_.log().lines(), optionsFromControls()));
    reportSave(dialogs, this, form1_.polish(), *fileName, outcome, texts::AdifSaved);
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
    // Closing by the title bar does what the back button does; accepting the event lets the window
    // close.
    showMainWindow();
    event->accept();
}

} // namespace zorv
