#pragma once
// The strip below a window's output text: the red "ОЧИСТИТЬ ВСЁ" panel button on the left, the
// output, and the green copy panel button on the right, which Ctrl+Shift+C clicks too. The window
// gives the parts their places and pictures and connects the buttons to its commands.

#include <QFrame>

class PanelButton;
class QPlainTextEdit;

class OutputStrip : public QFrame
{
    Q_OBJECT
public:
    // `output`, made by the window, becomes the strip's, between the buttons; it keeps the colour
    // `field` and the font `font`, and a screen reader names it `spokenName`.
    OutputStrip(QPlainTextEdit *output, const QString &spokenName, const QFont &font, const QColor &field,
                QWidget *parent);

    PanelButton *clearAllButton() const { return m_clearAll; }
    QPlainTextEdit *output() const { return m_output; }
    PanelButton *copyButton() const { return m_copy; }

public slots:
    // Puts the whole output on the clipboard (Clipboard::copyAll).
    void copyOutput();

private:
    PanelButton *m_clearAll;
    QPlainTextEdit *m_output;
    PanelButton *m_copy;
};
