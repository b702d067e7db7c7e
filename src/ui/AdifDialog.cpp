/*
 * The ADIF export window. The constructor places the controls and wires the two buttons. openFor
 * fills the comment with the current year and the operator with the listener's call, then shows
 * the window centred on the main window. saveAdifFile asks for a file name and writes the log's
 * lines through adifFileLines and writeLinesAtomically. Leaving by the back button or by closing
 * the window shows the main window again.
 */
#include "ui/AdifDialog.h"

#include "adif/AdifRecord.h"
#include "cabrillo/FileNames.h"
#include "ui/AccessibleNames.h"
#include "ui/Clock.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/EntryEdit.h"
#include "ui/MainWindow.h"
#include "ui/SaveReport.h"
#include "ui/Texts.h"
#include "ui/WindowLook.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace zorv {

AdifDialog::AdifDialog(MainWindow &mainWindow, const Clock &clock, QWidget *parent)
    : QWidget(parent), mainWindow_(mainWindow), clock_(clock)
{
    setObjectName(QStringLiteral("Form3"));
    setFont(look::windowFont());
    look::placeWindow(this, 284, 239, 519, 137);

    frequencyCheck = named(new QCheckBox(this), "CheckBox1");
    frequencyCheck->setGeometry(16, 64, 153, 17);
    commentEdit = makeEdit(this, "Edit1", 16, 24, 329);
    operatorEdit = makeEdit(this, "Edit2", 368, 24, 121);
    saveButton = makeButton(this, "Button1", 224, 64, 123, 25);
    backButton = makeButton(this, "Button2", 368, 64, 121, 25);
    commentLabel = makeLabel(this, "Label1", 16, 8);
    operatorLabel = makeLabel(this, "Label2", 368, 8);

    // Tab runs check box, comment, operator, save, back, whatever order the controls were made in.
    QWidget::setTabOrder(frequencyCheck, commentEdit);
    QWidget::setTabOrder(commentEdit, operatorEdit);
    QWidget::setTabOrder(operatorEdit, saveButton);
    QWidget::setTabOrder(saveButton, backButton);

    connect(saveButton, &QPushButton::clicked, this, &AdifDialog::saveAdifFile);
    connect(backButton, &QPushButton::clicked, this, &AdifDialog::returnToMainWindow);
    applyLanguage();
}

void AdifDialog::applyLanguage()
{
    const bool pl = mainWindow_.polish();
    commentLabel->setText(texts::AdifCommentLabel.in(pl));
    operatorLabel->setText(texts::AdifOperatorLabel.in(pl));
    frequencyCheck->setText(texts::AdifFrequencyCheck.in(pl));
    saveButton->setText(texts::AdifSaveButton.in(pl));
    backButton->setText(texts::AdifBackButton.in(pl));
    setWindowTitle(texts::AdifCaption.in(pl));
    // The labels are resized after each new text, so their width follows the language now shown.
    commentLabel->adjustSize();
    operatorLabel->adjustSize();
    nameAfterLabels({{commentEdit, commentLabel}, {operatorEdit, operatorLabel}});
}

void AdifDialog::openFor(const QString &listenerCall)
{
    // With year 2024 this gives "ZORV Contest 2024". Both fields are overwritten at every opening,
    // so edits from an earlier export are not kept.
    commentEdit->setText(QStringLiteral("ZORV Contest ") + QString::number(clock_.currentYear()));
    operatorEdit->setText(listenerCall);
    // Captions are set again because the main window's language may have changed since the last
    // opening.
    applyLanguage();
    // Centred where the main window stands.
    QRect frame = frameGeometry();
    // The whole frame, title bar included, is centred on the main window's frame.
    frame.moveCenter(mainWindow_.frameGeometry().center());
    move(frame.topLeft());
    show();
    raise();
    activateWindow();
}

AdifOptions AdifDialog::optionsFromControls() const
{
    AdifOptions options;
    options.withFrequency = frequencyCheck->isChecked();
    options.comment = commentEdit->text();
    options.operatorCall = operatorEdit->text();
    return options;
}

void AdifDialog::saveAdifFile()
{
    Dialogs &dialogs = mainWindow_.dialogs();
    // A cancelled file dialog gives nothing, and then nothing is written.
    const std::optional<QString> fileName = dialogs.saveFileName(
        this, {proposedFileName(mainWindow_.usedCallEdit->text(), QStringLiteral(".adi")),
               texts::AdifSaveFilter.in(mainWindow_.polish()), 1});
    if (!fileName)
        return;
    // The options are read from the controls at the moment of saving, not when the window opened.
    const SaveOutcome outcome = writeLinesAtomically(
        *fileName, adifFileLines(mainWindow_.log().lines(), optionsFromControls()));
    reportSave(dialogs, this, mainWindow_.polish(), *fileName, outcome, texts::AdifSaved);
}

void AdifDialog::showMainWindow()
{
    mainWindow_.show();
    mainWindow_.raise();
    mainWindow_.activateWindow();
}

void AdifDialog::returnToMainWindow()
{
    showMainWindow();
    hide();
}

void AdifDialog::closeEvent(QCloseEvent *event)
{
    showMainWindow();
    // The main window is already shown, so accepting lets this window close without leaving none
    // on screen.
    event->accept();
}

} // namespace zorv
