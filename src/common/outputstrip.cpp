/*
 * Frames a text field supplied by the window between two buttons and copies its text on request.
 * The constructor sets names, looks and the order of the children; clicks are not connected here.
 */
#include "outputstrip.h"

#include "clipboard.h"
#include "looks.h"
#include "panelbutton.h"

#include <QPlainTextEdit>

OutputStrip::OutputStrip(QPlainTextEdit *output, const QString &spokenName, const QFont &font, const QColor &field,
                         QWidget *parent)
    : QFrame(parent), m_clearAll(new PanelButton(this)), m_output(output), m_copy(nullptr)
{
    setObjectName(QStringLiteral("outputStrip"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    m_clearAll->nameParts(QStringLiteral("clearAll"));
    m_clearAll->setLook(PanelButton::clearAllLook());
    // after the clear button and before the copy button, for the keyboard too
    m_output->setParent(this);
    m_output->setAccessibleName(spokenName);
    m_output->setFont(font);
    Looks::setFieldColour(m_output, field);
    Looks::showFocusFrame(m_output);
    // A new child goes to the end of the strip's child list: made in the initialiser list like
    // m_clearAll, this button would precede the output.
    m_copy = new PanelButton(this);
    m_copy->nameParts(QStringLiteral("copy"));
    m_copy->setLook(PanelButton::copyLook());
    m_copy->addCopyShortcut();
}

void OutputStrip::copyOutput()
{
    Clipboard::copyAll(m_output);
}
