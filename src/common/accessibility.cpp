/*
 * Supplies accessible interfaces for buttons, clickable labels, tab bars, plain panels and
 * windows, and adjusts how the keyboard walks and presses controls. install() registers
 * controlFactory(), which Qt asks when a widget needs an interface and which picks a class by the
 * widget's type. The interfaces read names, roles and states from the widget at each query, and
 * nameOf() and plainText() turn captions into spoken names. The keyboard functions work without
 * the factory: letEnterClickButtons() puts one EnterClicks filter on a window's buttons, and that
 * filter and isPressKey() both ask enterGoesToDialog() before taking Enter.
 */
#include "accessibility.h"

#include "clicklabel.h"
#include "outputstrip.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTextDocumentFragment>

namespace {

// A button-like control: its role, its name from the caption, its tool tip, checked state for
// checkable buttons and a press action that clicks it.
class ControlAccessible : public QAccessibleWidget
{
public:
    ControlAccessible(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QAccessible::Role role() const override
    {
        // A label is a control only while something listens to its clicks.
        if (const auto *label = qobject_cast<const ClickLabel *>(widget())) {
            // For a ClickLabel the role given to the constructor is not used: without a listener,
            // a label with a picture or pixmap is a Graphic and one with neither is StaticText.
            if (!label->isClickable())
                return !label->hasPicture() && label->pixmap().isNull() ? QAccessible::StaticText
                                                                              : QAccessible::Graphic;
            return label->isLink() ? QAccessible::Link : QAccessible::Button;
        }
        return QAccessibleWidget::role();
    }

    // An accessible description set on the widget wins over its tool tip. The name comes from
    // nameOf(), which may fall back to the tool tip's first line, so name and description can
    // share text.
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return Accessibility::nameOf(widget());
        case QAccessible::Description:
            return widget()->accessibleDescription().isEmpty() ? widget()->toolTip()
                                                               : widget()->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const auto *b = qobject_cast<const QAbstractButton *>(widget())) {
            if (b->isCheckable()) {
                s.checkable = true;
                s.checked = b->isChecked();
            }
            s.pressed = b->isDown();
        }
        // Asks the overridden role(), so a ClickLabel counts as linked only while it is both
        // clickable and a link.
        if (role() == QAccessible::Link)
            s.linked = true;
        return s;
    }

    // The caption and picture inside a panel button are part of the button, not controls.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Press goes ahead of the actions QAccessibleWidget offers, and is left out while the
        // widget would not respond to it.
        if (widget()->isEnabled() && clickable())
            names.prepend(pressAction());
        return names;
    }

    // A widget that is no ClickLabel passes at once, so for buttons the enabled state alone
    // decides.
    bool clickable() const
    {
        const auto *label = qobject_cast<const ClickLabel *>(widget());
        return !label || label->isClickable();
    }

    void doAction(const QString &action) override
    {
        // The conditions of actionNames() are tested again, as the widget may have been disabled
        // since a client read the list.
        if (action == pressAction() && widget()->isEnabled() && clickable()) {
            // Called by name because this class serves both QAbstractButton and ClickLabel; a
            // widget type added to the factory needs an invokable click() too.
            QMetaObject::invokeMethod(widget(), "click");
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// Enter and Return click the button they are typed on.
class EnterClicks : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Enter on the keypad arrives with KeypadModifier set, so that bit is masked out;
            // Ctrl+Enter still has a modifier and is passed on.
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            auto *button = qobject_cast<QAbstractButton *>(watched);
            if (enter && mods == Qt::NoModifier && button && button->isEnabled()
                && !Accessibility::enterGoesToDialog(button)) {
                button->click();
                // Consumes the key press, so that neither the button nor its parents act on the
                // same Enter again.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// A window of the program's own made of a plain widget (the main, severity and composer windows,
// the side windows): announced as a frame, as the system's windows are, not as a bare container.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Window) {}
};

// A plain panel inside a window: a group named by its caption where it is given one (its
// accessible name), else a container that screen readers pass over, as the other panels.
class PanelAccessible : public QAccessibleWidget
{
public:
    explicit PanelAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Client) {}

    QAccessible::Role role() const override
    {
        // Decided at each query, so a panel that is given its accessible name after the interface
        // was made still becomes a group.
        return widget()->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Grouping;
    }
};

// A tab of a tab bar: its text; selected while it is the current tab, and focused only while the
// bar has the keyboard focus as well (Qt's own tab calls the current tab focused whatever has the
// focus, so that two things are focused at once); pressed, it becomes the current tab.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabAccessible(QTabBar *bar, int index) : m_bar(bar), m_index(index) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the action methods through this cast; without it clients could not press a tab.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    // The interface stands for a position, not a particular tab: with the bar cut to two tabs,
    // index 2 is invalid, and it is valid again when a third is added. The QPointer turns null
    // once the bar is destroyed.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.selected = m_index == m_bar->currentIndex();
        s.focusable = m_bar->focusPolicy() != Qt::NoFocus;
        s.focused = s.selected && m_bar->hasFocus();
        s.disabled = !m_bar->isTabEnabled(m_index);
        s.invisible = !m_bar->isVisible() || !m_bar->isTabVisible(m_index);
        return s;
    }
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // tabRect() is in the bar's coordinates while clients expect screen coordinates; the
        // corner is mapped and the size kept.
        const QRect r = m_bar->tabRect(m_index);
        return QRect(m_bar->mapToGlobal(r.topLeft()), r.size());
    }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name)
            return Accessibility::plainText(m_bar->tabText(m_index));
        if (t == QAccessible::Description)
            return m_bar->tabToolTip(m_index);
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    // Qt's cache returns the bar's registered interface here, which is what lets
    // TabBarAccessible::indexOfChild() compare parent() with itself.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_bar.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && isValid() && m_bar->isTabEnabled(m_index))
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    int index() const { return m_index; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

// A tab bar: its tabs (TabAccessible), then its own buttons; named by its current tab.
class TabBarAccessible : public QAccessibleWidget
{
public:
    explicit TabBarAccessible(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TabBarAccessible() override
    {
        // The tab interfaces have no QObject whose destruction would remove them from Qt's cache,
        // so the bar's interface must delete them.
        for (QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return bar()->count() + QAccessibleWidget::childCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0)
            return nullptr;
        // Indexes past the tabs belong to the bar's child widgets: with three tabs, index 4 is
        // widget child 1, and indexOfChild() maps 1 back to 4.
        if (index >= bar()->count())
            return QAccessibleWidget::child(index - bar()->count());
        // A missing entry reads as 0, which is no registered id. Tab interfaces are made on first
        // request and reused, so a client keeps meeting the same object for an index.
        if (const QAccessible::Id id = m_tabs.value(index))
            return QAccessible::accessibleInterface(id);
        auto *tab = new TabAccessible(bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The role and parent checks must come before the cast, as only a tab of this bar is known
        // to be a TabAccessible.
        if (child && child->role() == QAccessible::PageTab && child->parent() == this)
            return static_cast<const TabAccessible *>(child)->index();
        const int i = QAccessibleWidget::indexOfChild(child);
        return i < 0 ? -1 : bar()->count() + i;
    }
    QAccessibleInterface *focusChild() const override
    {
        return bar()->hasFocus() && bar()->currentIndex() >= 0 ? child(bar()->currentIndex()) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        // A bar with its own accessible name keeps it; the current tab's text is the fallback, and
        // with no current tab the base class answers.
        if (t == QAccessible::Name && bar()->currentIndex() >= 0 && bar()->accessibleName().isEmpty())
            return Accessibility::plainText(bar()->tabText(bar()->currentIndex()));
        return QAccessibleWidget::text(t);
    }

private:
    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }
    mutable QHash<int, QAccessible::Id> m_tabs;
};

// Tests for a class exactly one step below QWidget in the meta-object chain. A plain QWidget
// fails, as its superclass is QObject, and so do deeper subclasses such as CentredDialog.
bool isOwnWindow(const QWidget *w)
{
    return w->isWindow() && w->metaObject()->superClass() == &QWidget::staticMetaObject
           && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
}

// The order of the tests matters: QRadioButton and QCheckBox are also QAbstractButtons and must be
// caught before the general case. A null result leaves the object to Qt's other factories.
QAccessibleInterface *controlFactory(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (isOwnWindow(w))
        return new WindowAccessible(w);
    if (auto *bar = qobject_cast<QTabBar *>(w))
        return new TabBarAccessible(bar);
    // Compares the meta-object itself, since a cast to QFrame would also catch its subclasses,
    // QLabel among them.
    if ((w->metaObject() == &QFrame::staticMetaObject || qobject_cast<OutputStrip *>(w)) && !w->isWindow())
        return new PanelAccessible(w);
    if (qobject_cast<QRadioButton *>(w))
        return new ControlAccessible(w, QAccessible::RadioButton);
    if (qobject_cast<QCheckBox *>(w))
        return new ControlAccessible(w, QAccessible::CheckBox);
    if (qobject_cast<QAbstractButton *>(w))
        return new ControlAccessible(w, QAccessible::Button);
    if (qobject_cast<ClickLabel *>(w))
        return new ControlAccessible(w, QAccessible::Link); // the role follows the label's state
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    // The initialiser of a local static runs once, so later calls do not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString plainText(const QString &caption)
{
    // Markup is removed first, so the ampersand pass below sees the displayed words and not the
    // HTML source.
    QString text = Qt::mightBeRichText(caption) ? QTextDocumentFragment::fromHtml(caption).toPlainText() : caption;
    // "&" marks the shortcut letter and is dropped; "&&" stands for one "&"
    QString plain;
    plain.reserve(text.size());
    // "Save && E&xit" becomes "Save & Exit": a doubled mark adds one "&" and skips its second
    // half, while a single one, even at the end, adds nothing.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&')
            plain.append(text.at(i));
        else if (i + 1 < text.size() && text.at(i + 1) == u'&')
            plain.append(text.at(++i));
    }
    // Also turns the line feed and carriage return pairs of a vertical caption into single spaces
    // and trims both ends.
    return plain.simplified();
}

QString nameOf(const QWidget *control)
{
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    QString caption;
    if (const auto *b = qobject_cast<const QAbstractButton *>(control))
        caption = b->text();
    else if (const auto *l = qobject_cast<const QLabel *>(control))
        caption = l->text();
    caption = plainText(caption);
    // Taking the first line alone keeps out a shortcut that addShortcutToToolTip() put below it:
    // "Open\n(Ctrl+O)" gives "Open".
    if (caption.isEmpty())
        caption = control->toolTip().section(QLatin1Char('\n'), 0, 0).simplified();
    return caption;
}

// Null groups are skipped. The focus chain is circular, so the walk for a group ends when it comes
// back to that group. A control found through two overlapping groups keeps its first place.
void setReadingOrder(const QList<QWidget *> &groups)
{
    QList<QWidget *> stops;
    for (QWidget *group : groups) {
        if (!group)
            continue;
        if (group->focusPolicy() & Qt::TabFocus) {
            stops.append(group);
            continue;
        }
        // The window's focus chain holds its controls in the order they were created.
        for (QWidget *w = group->nextInFocusChain(); w != group; w = w->nextInFocusChain())
            if (group->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !stops.contains(w))
                stops.append(w);
    }
    // Links neighbours from front to back: stops A, B, C give A to B, then B to C. The order
    // matters, as each call moves its second widget behind its first.
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
    // A focus already chosen in the window is left alone.
    if (!stops.isEmpty() && !stops.first()->window()->focusWidget())
        stops.first()->setFocus(Qt::OtherFocusReason); // taken when the window is first activated
}

void letEnterClickButtons(QWidget *window)
{
    // The window owns the filter, which therefore lives as long as the window does. Buttons
    // created after this call are not covered, so call it once the window is fully built.
    auto *filter = new EnterClicks(window);
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *b : buttons)
        b->installEventFilter(filter);
}

// A hidden or disabled default button does not claim Enter, and outside a QDialog the answer is
// false.
bool enterGoesToDialog(const QWidget *control)
{
    const auto *dialog = qobject_cast<const QDialog *>(control->window());
    if (!dialog)
        return false;
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const QPushButton *b) { return b->isDefault() && b->isVisible() && b->isEnabled(); });
}

void addShortcutToToolTip(QWidget *control, const QString &shortcut)
{
    const QString mark = QLatin1Char('(') + shortcut + QLatin1Char(')');
    const QString tip = control->toolTip();
    // Makes a repeated call harmless: "Open" becomes "Open\n(Ctrl+O)" once and then stays so.
    if (tip.contains(mark))
        return;
    control->setToolTip(tip.isEmpty() ? mark : tip + QLatin1Char('\n') + mark);
}

} // namespace Accessibility

namespace Accessibility {

bool isPressKey(const QWidget *control, const QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter && event->key() != Qt::Key_Space)
        return false;
    // The dialog's claim is tested for Enter alone; Space presses the control even beside a
    // default button.
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && !(enter && enterGoesToDialog(control));
}

} // namespace Accessibility
