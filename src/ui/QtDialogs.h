#pragma once

#include "ui/Dialogs.h"

#include <QTranslator>
#include <functional>

// The real dialogs: QMessageBox and Qt's own file dialog, modal to the whole program, with
// their standard buttons in the language chosen at the moment each one opens.
namespace zorv {

class QtDialogs : public Dialogs {
public:
    QtDialogs();
    ~QtDialogs() override;

    // Where the dialogs learn the current language; read anew at every dialog.
    void setLanguageSource(std::function<bool()> isPolish);

    Answer message(QWidget *parent, Icon icon, const QString &caption,
                   const QString &text) override;
    std::optional<QString> openFileName(QWidget *parent, const FileRequest &request) override;
    std::optional<QString> saveFileName(QWidget *parent, const FileRequest &request) override;
    void beep() override;

private:
    bool polish() const;
    void followLanguage();
    std::optional<QString> runFileDialog(QWidget *parent, const FileRequest &request, bool save);

    std::function<bool()> isPolish_;
    QTranslator qtPolish_;
    bool qtPolishLoaded_ = false;
    bool qtPolishInstalled_ = false;
    QString lastOpenName_; // the open dialog offers the name last chosen in it
};

// "Cabrillo files|*.cbr|All files|*.*" as Qt's "Cabrillo files (*.cbr);;All files (*)".
QStringList qtNameFilters(const QString &filterList);

} // namespace zorv
