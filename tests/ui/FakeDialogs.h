#pragma once

#include "ui/Clock.h"
#include "ui/Dialogs.h"

#include <QList>
#include <QStringList>
#include <functional>

// Records every box and file dialog the windows open and answers from a script: questions
// take the next scripted answer (No when none is left), file dialogs the next scripted name
// (Cancel when none is left).
class FakeDialogs : public zorv::Dialogs {
public:
    struct Shown {
        Icon icon;
        QString caption;
        QString text;
    };

    QList<Shown> messages;
    QList<FileRequest> saveRequests;
    QList<FileRequest> openRequests;
    QList<Answer> answers;
    QList<std::optional<QString>> fileNames;
    int beeps = 0;
    // Runs while a box is "open", as a user would act before closing it.
    std::function<void(const Shown &)> whileShown;

    Answer message(QWidget *, Icon icon, const QString &caption, const QString &text) override
    {
        messages.append({icon, caption, text});
        if (whileShown)
            whileShown(messages.constLast());
        if (icon != Icon::Question)
            return Answer::Ok;
        return answers.isEmpty() ? Answer::No : answers.takeFirst();
    }

    std::optional<QString> openFileName(QWidget *, const FileRequest &request) override
    {
        openRequests.append(request);
        return nextFileName();
    }

    std::optional<QString> saveFileName(QWidget *, const FileRequest &request) override
    {
        saveRequests.append(request);
        return nextFileName();
    }

    void beep() override { ++beeps; }

    QStringList texts() const
    {
        QStringList all;
        for (const Shown &m : messages)
            all << m.text;
        return all;
    }

private:
    std::optional<QString> nextFileName()
    {
        return fileNames.isEmpty() ? std::nullopt : fileNames.takeFirst();
    }
};

class FixedClock : public zorv::Clock {
public:
    int year = 2003;
    int currentYear() const override { return year; }
};
