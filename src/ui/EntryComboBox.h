#pragma once

#include <QComboBox>

// A drop-down box with an editable text. Its item index becomes -1 as soon as the user types
// into the text, until an item is chosen again. Only the user raises userChanged: choosing an
// item or typing; setting the index from the program raises nothing.
namespace zorv {

class EntryComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit EntryComboBox(QWidget *parent = nullptr);

    int itemIndex() const { return typed_ ? -1 : currentIndex(); }
    void setItemIndex(int index);

Q_SIGNALS:
    void userChanged();
    // The item index or the text may have changed, by the user or the program: for what only
    // shows the box's value (the dupe mark), never for the mode reaction.
    void valueChanged();

private:
    bool typed_ = false;
};

} // namespace zorv
