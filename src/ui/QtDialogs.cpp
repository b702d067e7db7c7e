#include "ui/QtDialogs.h"

#include "ui/QtSettingsKept.h"

#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>

namespace zorv {

QtDialogs::QtDialogs()
{
    qtPolishLoaded_ = qtPolish_.load(QStringLiteral("qtbase_pl"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QtDialogs::~QtDialogs()
{
    if (qtPolishInstalled_)
        QCoreApplication::removeTranslator(&qtPolish_);
}

void QtDialogs::setLanguageSource(std::function<bool()> isPolish)
{
    isPolish_ = std::move(isPolish);
}

bool QtDialogs::polish() const
{
    return isPolish_ ? isPolish_() : true;
}

void QtDialogs::followLanguage()
{
    const bool wanted = polish() && qtPolishLoaded_;
    if (wanted == qtPolishInstalled_)
        return;
    if (wanted)
        QCoreApplication::installTranslator(&qtPolish_);
    else
        QCoreApplication::removeTranslator(&qtPolish_);
    qtPolishInstalled_ = wanted;
}

Dialogs::Answer QtDialogs::message(QWidget *parent, Icon icon, const QString &caption,
                                   const QString &text)
{
    followLanguage();
    QMessageBox box(parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case Icon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    if (icon == Icon::Question) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Qt lets Esc and the close box press No, which would drop what the question guards.
        // They press a Cancel that is never shown instead, and the action that asked stops.
        QAbstractButton *cancel = box.addButton(QMessageBox::Cancel);
        cancel->hide();
        box.setEscapeButton(cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int pressed = box.exec();
    if (icon != Icon::Question)
        return Answer::Ok;
    switch (pressed) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QStringList qtNameFilters(const QString &filterList)
{
    const QStringList parts = filterList.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts.at(i + 1);
        // "*.*" means every file, also one whose name has no dot.
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        filters << QStringLiteral("%1 (%2)").arg(parts.at(i), pattern);
    }
    return filters;
}

std::optional<QString> QtDialogs::runFileDialog(QWidget *parent, const FileRequest &request,
                                                bool save)
{
    followLanguage();
    // Made before the dialog, so that it ends after the dialog has written its state.
    const QtSettingsKept sharedSettings;
    QFileDialog dialog(parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A typed name is used as typed: no extension is added, an existing file is replaced
    // without a question, and the open dialog lets the loader report a missing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = qtNameFilters(request.filterList);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex - 1));
    const QString proposed = save ? request.proposedName : lastOpenName_;
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (!save)
        lastOpenName_ = chosen;
    return chosen;
}

std::optional<QString> QtDialogs::openFileName(QWidget *parent, const FileRequest &request)
{
    return runFileDialog(parent, request, false);
}

std::optional<QString> QtDialogs::saveFileName(QWidget *parent, const FileRequest &request)
{
    return runFileDialog(parent, request, true);
}

void QtDialogs::beep()
{
    QApplication::beep();
}

} // namespace zorv
