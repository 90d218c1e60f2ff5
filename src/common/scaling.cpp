#include "scaling.h"

#include "common/sideplacement.h"
#include "common/textfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QTabBar>
#include <QWidget>

#include <cmath>

namespace Scaling {

int percent(int height, Rule rule)
{
    if (height <= rule.threshold)
        return 100;
    // round((height - 950) * 100 / divisor), halves to even, in exact integer arithmetic
    const long long num = (static_cast<long long>(height) - 950) * 100;
    const long long den = rule.divisor;
    long long q = num / den;
    long long r = num % den;
    if (r < 0) { // floor division
        q -= 1;
        r += den;
    }
    if (2 * r > den || (2 * r == den && (q % 2 != 0)))
        q += 1;
    return 100 + static_cast<int>(q);
}

int scaled(int length, int percent)
{
    return static_cast<int>(std::lround(length * percent / 100.0));
}

namespace {

// Scales `root` and everything inside it; a window keeps its place, a part of a window moves with
// its parent's scale.
void scaleWidgets(QWidget *root, int pc, bool rootIsWindow)
{
    if (pc == 100 || !root)
        return;
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();

    // Fonts first, from the sizes as they were, so that inherited fonts are not scaled twice.
    struct FontChange {
        QWidget *w;
        QFont font;
    };
    QList<FontChange> fonts;
    for (QWidget *w : widgets) {
        if ((w != root || !rootIsWindow) && !w->testAttribute(Qt::WA_SetFont))
            continue;
        QFont f = w->font();
        if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, scaled(f.pixelSize(), pc)));
        else
            f.setPointSizeF(f.pointSizeF() * pc / 100.0);
        fonts.append({w, f});
    }
    for (const FontChange &c : fonts)
        c.w->setFont(c.font);

    // The pictures on buttons and tabs grow with their captions.
    const auto scaledSize = [pc](QSize s) { return QSize(scaled(s.width(), pc), scaled(s.height(), pc)); };
    for (QWidget *w : widgets) {
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->setIconSize(scaledSize(button->iconSize()));
        else if (auto *tabs = qobject_cast<QTabBar *>(w))
            tabs->setIconSize(scaledSize(tabs->iconSize()));
    }

    for (QWidget *w : widgets) {
        const QSize minS = w->minimumSize();
        const QSize maxS = w->maximumSize();
        auto scaleLimit = [pc](int v) { return v >= QWIDGETSIZE_MAX ? v : scaled(v, pc); };
        const QRect g = w->geometry();
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (w == root && rootIsWindow)
            w->resize(scaled(g.width(), pc), scaled(g.height(), pc));
        else
            w->setGeometry(scaled(g.x(), pc), scaled(g.y(), pc), scaled(g.width(), pc), scaled(g.height(), pc));
        w->setMinimumSize(scaleLimit(minS.width()), scaleLimit(minS.height()));
        w->setMaximumSize(scaleLimit(maxS.width()), scaleLimit(maxS.height()));
    }
}

} // namespace

// The percentage a window was scaled by, kept on the window for the style's indicator sizes.
constexpr char kPercentProperty[] = "scalePercent";

void scaleTree(QWidget *window, int pc)
{
    scaleWidgets(window, pc, true);
    if (window)
        window->setProperty(kPercentProperty, percentOf(window) * pc / 100);
}

int percentOf(const QWidget *window)
{
    const QVariant pc = window ? window->property(kPercentProperty) : QVariant();
    return pc.isValid() ? pc.toInt() : 100;
}

void scalePart(QWidget *part, int pc)
{
    scaleWidgets(part, pc, false);
}

int primaryScreenHeight()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = window ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void centreOnScreen(QWidget *window)
{
    if (!window)
        return;
    // The screen of the window the user works in (the main window, which opened this one), else
    // the primary one.
    const QWidget *active = QApplication::activeWindow();
    const QRect area = availableArea(active && active != window ? active : nullptr);
    if (!area.isEmpty())
        window->move(SidePlacement::centred(area, window->frameGeometry().size()).topLeft());
}

int applyRule(QWidget *window, Rule rule)
{
    const int pc = percent(primaryScreenHeight(), rule);
    scaleTree(window, pc);
    TextFit::fitTexts(window);
    return pc;
}

} // namespace Scaling
