#pragma once
// What a screen reader and a keyboard-only user get from a window, through QAccessible and real
// key presses.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <functional>

// Fails the test with the names of the controls when `list` is not empty.
#define A11Y_VERIFY_NONE(list)                                                                      \
    do {                                                                                            \
        const QStringList found_ = (list);                                                          \
        QVERIFY2(found_.isEmpty(), qPrintable(found_.join(QStringLiteral(", "))));                  \
    } while (false)

namespace A11y {

// Roles of controls a user acts on.
inline bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Link:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::ComboBox:
    case QAccessible::PageTab:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

// Every interactive control shown on `window`, as the accessibility tree has it (scroll bars and
// other parts that belong to a control are not separate controls).
inline void collect(QAccessibleInterface *iface, QWidget *window, QList<QAccessibleInterface *> &out)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *c = iface->child(i);
        if (!c || c->state().invisible)
            continue;
        if (auto *w = qobject_cast<QWidget *>(c->object()); w && !w->isVisibleTo(window))
            continue;
        if (c->role() == QAccessible::ScrollBar)
            continue;
        if (isInteractive(c->role()))
            out.append(c);
        collect(c, window, out);
    }
}

inline QList<QAccessibleInterface *> controls(QWidget *window)
{
    QList<QAccessibleInterface *> out;
    collect(QAccessible::queryAccessibleInterface(window), window, out);
    return out;
}

// How a control is reported in failure messages: its object name, or its parent's and its name.
inline QString label(QAccessibleInterface *iface)
{
    QObject *o = iface->object();
    if (o && !o->objectName().isEmpty())
        return o->objectName();
    QAccessibleInterface *p = iface->parent();
    const QString parentName = p && p->object() ? p->object()->objectName() : QString();
    return parentName + QLatin1Char('/') + iface->text(QAccessible::Name);
}

// Controls with no name in plain words (empty, or with line breaks left in).
inline QStringList unnamedControls(QWidget *window)
{
    QStringList bad;
    for (QAccessibleInterface *c : controls(window)) {
        const QString name = c->text(QAccessible::Name);
        if (name.trimmed().isEmpty() || name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')))
            bad << label(c) + QStringLiteral(" [") + name + QLatin1Char(']');
    }
    return bad;
}

// Controls whose tool tip is not their accessible description.
inline QStringList undescribedControls(QWidget *window)
{
    QStringList bad;
    for (QAccessibleInterface *c : controls(window)) {
        auto *w = qobject_cast<QWidget *>(c->object());
        if (w && !w->toolTip().isEmpty() && c->text(QAccessible::Description) != w->toolTip())
            bad << w->objectName();
    }
    return bad;
}

// The role a screen reader gets for the control named `name` on `window`.
inline QAccessible::Role roleOf(QWidget *window, const QString &name)
{
    auto *w = window->findChild<QWidget *>(name);
    if (!w)
        return QAccessible::NoRole;
    return QAccessible::queryAccessibleInterface(w)->role();
}

// Shows and activates `window` (a keyboard needs an active window).
inline bool activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The widgets that Tab (or Shift+Tab) visits, starting from the control the window gives the focus
// to (else the first of the chain), until the focus comes back to where it started; at most
// `limit` presses.
inline QList<QWidget *> walk(QWidget *window, bool forward = true, int limit = 400)
{
    QWidget *first = window->nextInFocusChain();
    while (first != window && !((first->focusPolicy() & Qt::TabFocus) && first->isVisible() && first->isEnabled()))
        first = first->nextInFocusChain();
    if (QWidget *given = window->focusWidget(); given && given->isVisible() && given->isEnabled())
        first = given;
    QList<QWidget *> visited;
    if (first == window)
        return visited;
    first->setFocus(Qt::TabFocusReason);
    QWidget *start = QApplication::focusWidget();
    if (!start)
        return visited;
    visited.append(start);
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget *now = QApplication::focusWidget();
        if (!now || now == start)
            break;
        visited.append(now);
    }
    return visited;
}

inline QStringList names(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (QWidget *w : widgets)
        out << w->objectName();
    return out;
}

// Whether `radio` belongs to an exclusive group one of whose buttons Tab has reached: Tab stops
// once in such a group and the arrow keys choose within it.
inline bool groupReached(const QAbstractButton *radio, const QList<QWidget *> &visited)
{
    if (!radio || !radio->autoExclusive() || !radio->isCheckable())
        return false;
    for (QWidget *w : visited) {
        auto *other = qobject_cast<QAbstractButton *>(w);
        if (other && other->autoExclusive() && other->parentWidget() == radio->parentWidget())
            return true;
    }
    return false;
}

// Controls shown on `window` that Tab never reaches (a control inside a list or a tab strip counts
// as reached with it, an option of an exclusive group with the group).
inline QStringList unreached(QWidget *window, const QList<QWidget *> &visited)
{
    QStringList missing;
    for (QAccessibleInterface *c : controls(window)) {
        auto *w = qobject_cast<QWidget *>(c->object());
        if (!w || !w->isEnabled())
            continue;
        if (!visited.contains(w) && !groupReached(qobject_cast<QAbstractButton *>(w), visited))
            missing << label(c);
    }
    return missing;
}

// Whether `order` (object names) appears in `visited` in that order.
inline bool inOrder(const QList<QWidget *> &visited, const QStringList &order)
{
    const QStringList got = names(visited);
    qsizetype at = -1;
    for (const QString &name : order) {
        const qsizetype i = got.indexOf(name);
        if (i <= at)
            return false;
        at = i;
    }
    return true;
}

// What a screen reader would get wrong about `window` as a whole: the window not announced as a
// window (a frame), a panel inside it announced as one or as an unnamed group or border, an unnamed
// container that takes the keyboard, and more than one thing focused at once (a focused list or
// tab strip and its current item are one).
inline QStringList misannounced(QWidget *window)
{
    QStringList faults;
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(window);
    if (top->role() != QAccessible::Window)
        faults << QStringLiteral("%1: role %2, not a window").arg(window->objectName()).arg(int(top->role()));
    QStringList focused;
    const std::function<void(QAccessibleInterface *)> visit = [&](QAccessibleInterface *iface) {
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *c = iface->child(i);
            if (!c)
                continue;
            auto *w = qobject_cast<QWidget *>(c->object());
            if (w && w->isWindow())
                continue; // a window of its own (a side window, a dialog)
            const QString name = c->text(QAccessible::Name);
            const QAccessible::Role role = c->role();
            if (role == QAccessible::Window || role == QAccessible::Border
                || (role == QAccessible::Grouping && name.isEmpty()))
                faults << QStringLiteral("%1: an unnamed panel of role %2").arg(label(c)).arg(int(role));
            if (c->state().focusable && name.isEmpty() && role == QAccessible::Client)
                faults << QStringLiteral("%1: an unnamed container the keyboard stops on").arg(label(c));
            if (c->state().focused && !iface->state().focused) // a focused control's item counts with it
                focused << label(c);
            visit(c);
        }
    };
    visit(top);
    if (focused.size() > 1)
        faults << QStringLiteral("focused at once: %1").arg(focused.join(QStringLiteral(", ")));
    return faults;
}

} // namespace A11y
