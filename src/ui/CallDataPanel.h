#pragma once

// The panel right of the designed window: the country of the call being typed in Call 1 and in
// Call 2 ("Poland · EU · CQ 15"), the calls that contain what is typed in the call field being
// typed (check-partial: the log's own calls first, then MASTER.SCP's), a word when a complete
// call is in neither, what became of the data files, and the button of the log check. It reads
// calls/; it takes no key from the entry fields and never blocks an Add.

#include "calls/CallData.h"

#include <QGroupBox>
#include <array>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

namespace zorv {

class LogCallIndex;

class CallDataPanel : public QGroupBox {
    Q_OBJECT

public:
    enum class Field { Call1, Call2 };

    CallDataPanel(const LogCallIndex &logCalls, QWidget *parent);

    QLabel *call1Country;
    QLabel *call2Country;
    QLabel *partialCaption;
    QListWidget *partialList;
    QLabel *scpNote;  // a complete call in neither the log nor MASTER.SCP
    QLabel *dataNote; // reading, or a data file missing or damaged
    QPushButton *checkLogButton;

    // Every text in the language chosen now.
    void applyLanguage(bool polish);
    // The data read off the interface's thread; until then the panel says it is reading.
    void setCallData(std::shared_ptr<const CallData> data);
    const std::shared_ptr<const CallData> &callData() const { return data_; }

    // The call field's text as typed now: its country line, and the partial list when the
    // field is the one followed.
    void showCall(Field field, const QString &typed);
    // The partial list and the note follow this field from now on.
    void follow(Field field);
    // The log changed: the partial list shows its calls as they are now.
    void logChanged();

Q_SIGNALS:
    void logCheckRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showCountry(Field field);
    void showPartials();
    void showDataNote();
    // How many calls the list shows without scrolling.
    int rowsThatFit() const;

    const LogCallIndex &logCalls_;
    std::shared_ptr<const CallData> data_;
    std::array<QString, 2> typed_;
    Field followed_ = Field::Call1;
    bool polish_ = true;
    // What the list shows now, each item's text and its accessible text: a keystroke that
    // leaves the matches as they were leaves the list alone.
    QStringList shownItems_;
};

} // namespace zorv
