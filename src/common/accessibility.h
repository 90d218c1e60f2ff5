#pragma once
// What assistive technology (screen readers) gets from the program's controls, and how the
// keyboard walks a window.
//
// install() gives every button, check box, radio button, clickable label and panel button an
// interface that reports the role of what the control does (radio buttons as radio buttons even
// when they are not exclusive, clickable labels as links or buttons), a name in plain words (line
// breaks of a caption read as spaces, a picture-only control named by its tool tip) and its tool
// tip as the description. The program's own windows made of plain widgets are announced as
// frames (windows); a plain panel inside a window as a group named by its accessible name where
// it has one, else as a container that screen readers pass over. A tab bar's current tab is
// focused only while the bar has the focus.

#include <QList>
#include <QString>

class QKeyEvent;
class QWidget;

namespace Accessibility {

// Installs the interfaces once for the whole application; every window calls it when it is built.
void install();

// A caption as one phrase: mnemonic ampersands dropped, line breaks read as spaces, runs of
// spaces collapsed, rich text reduced to its words.
QString plainText(const QString &caption);

// The name a screen reader announces for `control`: its accessible name when set, else its caption
// in plain words, else the first line of its tool tip.
QString nameOf(const QWidget *control);

// Makes Tab walk `groups` in the order given: a group that takes focus itself is one stop, any
// other group adds the focusable controls inside it in the order they were created. The first
// stop has the focus when the window is first activated.
void setReadingOrder(const QList<QWidget *> &groups);

// Lets Enter click the buttons, check boxes and radio buttons inside `window` as Space does (a
// dialog keeps Enter for its default button: do not call this for dialogs).
void letEnterClickButtons(QWidget *window);

// Whether Enter typed on `control` belongs to its dialog's default button rather than to the
// control itself.
bool enterGoesToDialog(const QWidget *control);

// Whether `event` presses `control` as a button: Space, or Enter where it is not the dialog's,
// without modifiers.
bool isPressKey(const QWidget *control, const QKeyEvent *event);

// Appends the key `shortcut` to the tool tip of `control` as "(shortcut)" on a line of its own (or
// makes it the tool tip when there is none).
void addShortcutToToolTip(QWidget *control, const QString &shortcut);

} // namespace Accessibility
