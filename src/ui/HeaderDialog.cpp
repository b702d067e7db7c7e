/*
 * Builds the Cabrillo header window: call, claimed score, name, address, operators and soapbox
 * fields, the category frame, an emblem, and OK and Cancel buttons, each at a fixed place. Its
 * texts follow mainWindow_'s language whenever the window is cleared or shown. OK collects the
 * controls into HeaderFields and checks them. If a required field is empty, it shows an error box
 * and the window stays open with what was typed. Otherwise the window hides and
 * MainWindow::acceptHeader receives the call without blanks and the built header block.
 */
#include "ui/HeaderDialog.h"

#include "cabrillo/HeaderBlock.h"
#include "ui/AccessibleNames.h"
#include "ui/AltKeys.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/EntryEdit.h"
#include "ui/MainWindow.h"
#include "ui/MemoLines.h"
#include "ui/Texts.h"
#include "ui/WindowLook.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace zorv {

HeaderDialog::HeaderDialog(MainWindow &mainWindow, QWidget *parent)
    : QWidget(parent), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    setFont(look::windowFont());
    look::placeWindow(this, 305, 140, 537, 472);
    // createControls must come first: clearFields and applyLanguage both work on the controls it
    // creates.
    createControls();
    clearFields();
}

void HeaderDialog::createControls()
{
    categoryFrame = named(new QGroupBox(this), "GroupBox1");
    categoryFrame->setGeometry(224, 24, 281, 73);
    // The category text is fixed in code; applyLanguage translates only the frame's title around
    // it.
    categoryLabel = named(new QLabel(QStringLiteral("SWL Mixed Mode"), categoryFrame), "Label1");
    categoryLabel->setGeometry(80, 32, 131, 19);
    categoryLabel->setFont(look::categoryFont());
    QPalette highlight = categoryLabel->palette();
    // The category label is drawn in the palette's highlight colour instead of the usual text
    // colour.
    highlight.setColor(QPalette::WindowText, highlight.color(QPalette::Highlight));
    categoryLabel->setPalette(highlight);

    usedCallEdit = makeEdit(this, "Edit1", 24, 32, 177);
    // Only the call field turns typed or pasted letters into upper case; the other fields keep
    // what is typed.
    usedCallEdit->setUpperCase(true);
    nameEdit = makeEdit(this, "Edit2", 24, 112, 369);
    emailEdit = makeEdit(this, "Edit3", 24, 152, 369);
    streetEdit = makeEdit(this, "Edit4", 64, 192, 329);
    cityEdit = makeEdit(this, "Edit5", 64, 216, 329);
    countryEdit = makeEdit(this, "Edit6", 64, 240, 329);
    soapboxEdit = named(new QPlainTextEdit(this), "Memo1");
    soapboxEdit->setGeometry(24, 320, 369, 105);
    soapboxEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    soapboxEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With wrapping at the widget's width and no horizontal scroll bar, a long soapbox line folds
    // onto more lines. Tab moves the focus instead of typing a tab character.
    soapboxEdit->setTabChangesFocus(true);
    // The soapbox is a QPlainTextEdit, not an EntryEdit, so it needs the Alt filter installed
    // directly to keep Alt keys from typing.
    soapboxEdit->installEventFilter(new AltTypesNothing(soapboxEdit));
    cancelButton = makeButton(this, "Button1", 416, 384, 89, 41);
    // OK is created after Cancel but placed above it (y 320 against 384).
    okButton = makeButton(this, "Button3", 416, 320, 89, 41);
    okButton->setText(QStringLiteral("OK"));
    // The validator accepts an empty text too, so the score can still be erased completely.
    // clearFields starts it at "0".
    claimedScoreEdit = makeEdit(this, "Edit7", 24, 72, 177);
    // The claimed score takes digits only.
    claimedScoreEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), claimedScoreEdit));
    operatorsEdit = makeEdit(this, "Edit8", 24, 280, 369);

    // The category frame is painted along with the required edits, although it holds no field to
    // fill.
    for (QWidget *required :
         {static_cast<QWidget *>(usedCallEdit), static_cast<QWidget *>(categoryFrame),
          static_cast<QWidget *>(nameEdit), static_cast<QWidget *>(streetEdit),
          static_cast<QWidget *>(cityEdit)})
        look::paintBackground(required, look::requiredFieldColour());

    usedCallLabel = makeLabel(this, "Label4", 24, 16);
    claimedScoreLabel = makeLabel(this, "Label8", 24, 56);
    nameLabel = makeLabel(this, "Label5", 24, 96);
    emailLabel = makeLabel(this, "Label6", 24, 136);
    emailLabel->setText(QStringLiteral("E-mail"));
    addressLabel = makeLabel(this, "Label7", 72, 176);
    streetLabel = makeLabel(this, "Label11", 24, 196);
    cityLabel = makeLabel(this, "Label12", 24, 220);
    countryLabel = makeLabel(this, "Label13", 24, 244);
    operatorsLabel = makeLabel(this, "Label9", 24, 264);
    soapboxLabel = makeLabel(this, "Label10", 24, 304);

    emblem = named(new QLabel(this), "Image1");
    emblem->setGeometry(416, 112, 89, 193);
    emblem->setScaledContents(true);
    emblem->setPixmap(look::emblem());

    // Tab order differs from screen order: after Cancel and OK, Tab jumps back up to the claimed
    // score (y 72), then to the operators (y 280).
    const QList<QWidget *> order{usedCallEdit, nameEdit,         emailEdit,    streetEdit,
                                 cityEdit,     countryEdit,      soapboxEdit,  cancelButton,
                                 okButton,     claimedScoreEdit, operatorsEdit};
    // Each pair is linked in turn, so i stops one short of the end. Eleven controls give ten
    // links.
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order.at(i), order.at(i + 1));

    connect(okButton, &QPushButton::clicked, this, &HeaderDialog::acceptHeader);
    connect(cancelButton, &QPushButton::clicked, this, &HeaderDialog::cancel);
}

void HeaderDialog::clearFields()
{
    for (EntryEdit *field : {usedCallEdit, nameEdit, emailEdit, streetEdit, cityEdit, countryEdit})
        field->clear();
    claimedScoreEdit->setText(QStringLiteral("0"));
    operatorsEdit->clear();
    soapboxEdit->clear();
    // Clearing also sets every text again, so a cleared dialog shows the current language.
    applyLanguage();
}

void HeaderDialog::applyLanguage()
{
    const bool pl = mainWindow_.polish();
    usedCallLabel->setText(texts::HeaderUsedCallLabel.in(pl));
    nameLabel->setText(texts::HeaderNameLabel.in(pl));
    addressLabel->setText(texts::HeaderAddressLabel.in(pl));
    claimedScoreLabel->setText(texts::HeaderClaimedScoreLabel.in(pl));
    operatorsLabel->setText(texts::HeaderOperatorsLabel.in(pl));
    soapboxLabel->setText(texts::HeaderSoapboxLabel.in(pl));
    streetLabel->setText(texts::HeaderStreetLabel.in(pl));
    cityLabel->setText(texts::HeaderCityLabel.in(pl));
    countryLabel->setText(texts::HeaderCountryLabel.in(pl));
    setWindowTitle(texts::HeaderCaption.in(pl));
    categoryFrame->setTitle(texts::HeaderCategoryCaption.in(pl));
    cancelButton->setText(texts::HeaderCancelButton.in(pl));
    // Labels are resized after their texts change, because makeLabel gives them no fixed width. A
    // longer Polish word would otherwise be cut off.
    for (QLabel *label : {usedCallLabel, nameLabel, emailLabel, addressLabel, claimedScoreLabel,
                          operatorsLabel, soapboxLabel, streetLabel, cityLabel, countryLabel})
        label->adjustSize();
    // This runs only after the labels hold their new texts, so the fields are named in the
    // language now chosen.
    nameAfterLabels({{usedCallEdit, usedCallLabel},
                     {claimedScoreEdit, claimedScoreLabel},
                     {nameEdit, nameLabel},
                     {emailEdit, emailLabel},
                     {streetEdit, streetLabel},
                     {cityEdit, cityLabel},
                     {countryEdit, countryLabel},
                     {operatorsEdit, operatorsLabel},
                     {soapboxEdit, soapboxLabel}});
}

void HeaderDialog::showInFront()
{
    // Texts are set on every showing, so a language changed while the window was hidden shows at
    // once.
    applyLanguage();
    show();
    raise();
    // Raising and activating bring the window forward even when it is already open behind another
    // one.
    activateWindow();
}

void HeaderDialog::showInFrontFor(const QString &usedCall)
{
    // Only the call is overwritten; every other field keeps its earlier value.
    usedCallEdit->setText(usedCall);
    showInFront();
}

HeaderFields HeaderDialog::fieldsFromControls() const
{
    HeaderFields fields;
    fields.usedCall = usedCallEdit->text();
    fields.claimedScore = claimedScoreEdit->text();
    fields.name = nameEdit->text();
    fields.email = emailEdit->text();
    fields.street = streetEdit->text();
    fields.city = cityEdit->text();
    fields.country = countryEdit->text();
    fields.operators = operatorsEdit->text();
    fields.soapboxLines = displayedLines(soapboxEdit);
    return fields;
}

void HeaderDialog::acceptHeader()
{
    const HeaderFields fields = fieldsFromControls();
    // A non-null text means a required field is missing. For example, an empty city gives its
    // message, and the function returns without hiding the window.
    if (const Text *missing = texts::missingHeaderFieldText(firstMissingHeaderField(fields))) {
        const bool pl = mainWindow_.polish();
        mainWindow_.dialogs().message(this, Dialogs::Icon::Error, texts::ErrorCaption.in(pl),
                                      missing->in(pl));
        return;
    }
    // The window hides before the header is handed to the main window.
    hide();
    // Blanks are removed only from the call passed on its own. The header block is built from the
    // fields exactly as typed.
    mainWindow_.acceptHeader(removeBlanks(fields.usedCall), buildHeaderBlock(fields));
}

void HeaderDialog::cancel()
{
    // Cancel keeps the typed values and, unlike the close box, does not bring the main window
    // forward.
    hide();
}

void HeaderDialog::closeEvent(QCloseEvent *event)
{
    // Only closing with the close box brings the main window back to the front. hide() from OK or
    // Cancel does not reach closeEvent.
    mainWindow_.show();
    mainWindow_.raise();
    mainWindow_.activateWindow();
    event->accept();
}

} // namespace zorv
