#pragma once

#include <QWidget>

class QToolButton;

// The up-down spinner: two arrows that move a position by one between a minimum and a maximum,
// repeating while held. It takes no focus and shows no number. Its click reaction runs after
// the move and says which arrow moved it; at either end an arrow does nothing at all.
namespace zorv {

class UpDown : public QWidget {
    Q_OBJECT

public:
    enum class Button { Up, Down };

    explicit UpDown(QWidget *parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // A position outside the range is held at the nearer end.
    void setPosition(int position);
    int position() const { return position_; }

    // What a click on an arrow does; tests call it too.
    void click(Button button);
    // What a screen reader calls each arrow.
    void setArrowNames(const QString &up, const QString &down);

Q_SIGNALS:
    void clicked(zorv::UpDown::Button button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    QToolButton *up_;
    QToolButton *down_;
};

} // namespace zorv
