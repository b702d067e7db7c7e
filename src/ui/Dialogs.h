#pragma once

#include <QString>
#include <optional>

class QWidget;

// Every message box, file dialog and beep of the program goes through this interface. The
// windows receive it at construction; the program hands in QtDialogs, tests a scripted fake.
namespace zorv {

class Dialogs {
public:
    enum class Icon { Error, Information, Question };
    // Cancel: a question left with Esc or its close box, which answers neither Yes nor No;
    // whatever asked it does not go on.
    enum class Answer { Ok, Yes, No, Cancel };

    struct FileRequest {
        QString proposedName;
        QString filterList;  // "description|pattern|description|pattern"
        int filterIndex = 1; // 1-based, the filter selected when the dialog opens
    };

    virtual ~Dialogs() = default;

    // A modal box. A question offers Yes and No (and Cancel through Esc or its close box); the
    // other icons one OK button.
    virtual Answer message(QWidget *parent, Icon icon, const QString &caption,
                           const QString &text) = 0;
    // The full name of the chosen file, or nothing when the user cancelled.
    virtual std::optional<QString> openFileName(QWidget *parent, const FileRequest &request) = 0;
    virtual std::optional<QString> saveFileName(QWidget *parent, const FileRequest &request) = 0;
    virtual void beep() = 0;
};

} // namespace zorv
