/*
 * Takes the view's text, whose lines end in a bare LF, and hands it to the clipboard with CR LF.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace Clipboard {

void copyAll(QPlainTextEdit *view)
{
    view->selectAll();
    QString text = view->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace Clipboard
