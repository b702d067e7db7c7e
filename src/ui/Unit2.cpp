/*
 * The header dialog: it builds its fields, labels them in the language the main window's flag
 * gives, and on OK hands the main window a finished header. Button3Click reads every field into
 * HeaderFields and stops at the first missing required field with an error. Otherwise it hides the
 * dialog and passes the call, with blanks removed, and the built header block to
 * TForm1::acceptHeader. Button1 only hides the dialog. Closing the window brings the main window
 * forward.
 */
#include "ui/Unit2.h"

#include "cabrillo/HeaderBlock.h"
#include "ui/AltKeys.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/EntryEdit.h"
#include "ui/MemoLines.h"
#include "ui/Texts.h"
#include "ui/Unit1.h"
#include "ui/WindowLook.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace zorv {

// form1_ must be ready before FormCreate runs, because jezyk1 reads its language flag.
TForm2::TForm2(TForm1 &mainWindow, QWidget *parent) : QWidget(parent), form1_(mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    setFont(look::windowFont());
    look::placeWindow(this, 305, 140, 537, 472);
    createControls();
    FormCreate();
}

void TForm2::createControls()
{
    GroupBox1 = named(new QGroupBox(this), "GroupBox1");
    GroupBox1->setGeometry(224, 24, 281, 73);
    Label1 = named(new QLabel(QStringLiteral("SWL Mixed Mode"), GroupBox1), "Label1");
    Label1->setGeometry(80, 32, 131, 19);
    Label1->setFont(look::categoryFont());
    // The category label takes its palette's highlight colour as its text colour.
    QPalette highlight = Label1->palette();
    highlight.setColor(QPalette::WindowText, highlight.color(QPalette::Highlight));
    Label1->setPalette(highlight);

    Edit1 = makeEdit(this, "Edit1", 24, 32, 177);
    Edit1->setUpperCase(true);
    Edit2 = makeEdit(this, "Edit2", 24, 112, 369);
    Edit3 = makeEdit(this, "Edit3", 24, 152, 369);
    Edit4 = makeEdit(this, "Edit4", 64, 192, 329);
    Edit5 = makeEdit(this, "Edit5", 64, 216, 329);
    Edit6 = makeEdit(this, "Edit6", 64, 240, 329);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setGeometry(24, 320, 369, 105);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    // The filter is a child of Memo1, so it goes when the memo goes.
    Memo1->installEventFilter(new AltTypesNothing(Memo1));
    Button1 = makeButton(this, "Button1", 416, 384, 89, 41);
    Button3 = makeButton(this, "Button3", 416, 320, 89, 41);
    Button3->setText(QStringLiteral("OK"));
    Edit7 = makeEdit(this, "Edit7", 24, 72, 177);
    // The claimed score takes digits only.
    Edit7->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit7));
    Edit8 = makeEdit(this, "Edit8", 24, 280, 369);

    // These controls get the required-field background; Edit3, Edit6, Edit7, Edit8 and the memo
    // keep the plain one.
    for (QWidget *required : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(GroupBox1),
                              static_cast<QWidget *>(Edit2), static_cast<QWidget *>(Edit4),
                              static_cast<QWidget *>(Edit5)})
        look::paintBackground(required, look::requiredFieldColour());

    Label4 = makeLabel(this, "Label4", 24, 16);
    Label8 = makeLabel(this, "Label8", 24, 56);
    Label5 = makeLabel(this, "Label5", 24, 96);
    Label6 = makeLabel(this, "Label6", 24, 136);
    Label6->setText(QStringLiteral("E-mail"));
    Label7 = makeLabel(this, "Label7", 72, 176);
    Label11 = makeLabel(this, "Label11", 24, 196);
    Label12 = makeLabel(this, "Label12", 24, 220);
    Label13 = makeLabel(this, "Label13", 24, 244);
    Label9 = makeLabel(this, "Label9", 24, 264);
    Label10 = makeLabel(this, "Label10", 24, 304);

    Image1 = named(new QLabel(this), "Image1");
    Image1->setGeometry(416, 112, 89, 193);
    Image1->setScaledContents(true);
    Image1->setPixmap(look::emblem());

    // Each neighbouring pair is chained, so Tab runs down the address fields and buttons before it
    // reaches the score (Edit7) and the operators (Edit8), though those sit higher or lower in the
    // window.
    const QList<QWidget *> order{Edit1, Edit2,   Edit3,   Edit4, Edit5, Edit6,
                                 Memo1, Button1, Button3, Edit7, Edit8};
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order.at(i), order.at(i + 1));

    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

void TForm2::FormCreate()
{
    for (EntryEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        e->clear();
    // The claimed score starts at "0", which its digits-only validator accepts; every other field
    // starts empty.
    Edit7->setText(QStringLiteral("0"));
    Edit8->clear();
    Memo1->clear();
    jezyk1();
}

void TForm2::jezyk1()
{
    // The flag is read at each call, so a language switch shows here only once jezyk1 runs again.
    const bool pl = form1_.polish();
    Label4->setText(texts::HeaderLabel4.in(pl));
    Label5->setText(texts::HeaderLabel5.in(pl));
    Label7->setText(texts::HeaderLabel7.in(pl));
    Label8->setText(texts::HeaderLabel8.in(pl));
    Label9->setText(texts::HeaderLabel9.in(pl));
    Label10->setText(texts::HeaderLabel10.in(pl));
    Label11->setText(texts::HeaderLabel11.in(pl));
    Label12->setText(texts::HeaderLabel12.in(pl));
    Label13->setText(texts::HeaderLabel13.in(pl));
    setWindowTitle(texts::HeaderCaption.in(pl));
    GroupBox1->setTitle(texts::HeaderGroupBox1.in(pl));
    Button1->setText(texts::HeaderButton1.in(pl));
    // Label6 keeps its fixed "E-mail" text but is resized with the others, so each label fits its
    // current text.
    for (QLabel *l :
         {Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12, Label13})
        l->adjustSize();
}

void TForm2::showDialog()
{
    // raise and activateWindow bring the dialog forward even when it is already shown behind the
    // main window.
    show();
    raise();
    activateWindow();
}

HeaderFields TForm2::fieldsFromControls() const
{
    HeaderFields fields;
    fields.usedCall = Edit1->text();
    fields.claimedScore = Edit7->text();
    fields.name = Edit2->text();
    fields.email = Edit3->text();
    fields.street = Edit4->text();
    fields.city = Edit5->text();
    fields.country = Edit6->text();
    fields.operators = Edit8->text();
    // The memo wraps at its width and displayedLines reads it, so the soapbox lines are taken from
    // the memo as the dialog displays them.
    fields.soapboxLines = displayedLines(Memo1);
    return fields;
}

void TForm2::Button3Click()
{
    const HeaderFields fields = fieldsFromControls();
    // Only the first missing field is reported; the dialog stays open with everything typed still
    // in place.
    if (const Text *missing = texts::missingHeaderFieldText(firstMissingHeaderField(fields))) {
        const bool pl = form1_.polish();
        form1_.dialogs().message(this, Dialogs::Icon::Error, texts::ErrorCaption.in(pl),
                                 missing->in(pl));
        return;
    }
    // The dialog hides before acceptHeader, so whatever the main window does next happens with the
    // dialog out of the way.
    hide();
    form1_.acceptHeader(removeBlanks(fields.usedCall), buildHeaderBlock(fields));
}

void TForm2::Button1Click()
{
    // Nothing is cleared, so the fields hold their text at the next showDialog.
    hide();
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // Whatever closes this window hands the focus back to the main window, and the close is always
    // accepted.
    form1_.show();
    form1_.raise();
    form1_.activateWindow();
    event->accept();
}

} // namespace zorv
