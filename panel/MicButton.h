#pragma once

#include <QAbstractButton>

namespace quenza {

// The dictation button over the input card: a microphone on a small circle, red while
// listening.
class MicButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit MicButton(QWidget* parent = nullptr);
    void setListening(bool listening);
    bool isListening() const { return m_listening; }
    QSize sizeHint() const override { return {26, 26}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_listening = false;
};

} // namespace quenza
