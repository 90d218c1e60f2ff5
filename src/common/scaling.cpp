#include "scaling.h"

#include "common/sideplacement.h"
#include "common/textfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QSpacerItem>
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

// `font` at `pc` percent of its size.
QFont scaledFont(QFont font, int pc)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), pc)));
    else
        font.setPointSizeF(font.pointSizeF() * pc / 100.0);
    return font;
}

// Gives each widget its font, all at once after they were found, so that an inherited font is
// not scaled twice.
struct FontChange {
    QWidget *w;
    QFont font;
};

void setFonts(const QList<FontChange> &fonts)
{
    for (const FontChange &c : fonts)
        c.w->setFont(c.font);
}

// Scales `root` and everything inside it; a window keeps its place, a part of a window moves with
// its parent's scale.
void scaleWidgets(QWidget *root, int pc, bool rootIsWindow)
{
    if (pc == 100 || !root)
        return;
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();

    QList<FontChange> fonts;
    for (QWidget *w : widgets)
        if ((w == root && rootIsWindow) || w->testAttribute(Qt::WA_SetFont))
            fonts.append({w, scaledFont(w->font(), pc)});
    setFonts(fonts);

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

// The lengths a window keeps at its scale (keepLengths).
class KeptLengths : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    QList<std::function<void(const Lengths &)>> setters;
};

} // namespace

// The percentage a window was scaled by, kept on the window for the style's indicator sizes.
constexpr char kPercentProperty[] = "scalePercent";
// The font a widget had before its window was first scaled by scaleFonts().
constexpr char kDesignFontProperty[] = "designFont";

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

int Lengths::operator()(int design) const
{
    return scaled(design, percent);
}

QSize Lengths::operator()(QSize design) const
{
    return {scaled(design.width(), percent), scaled(design.height(), percent)};
}

QMargins Lengths::operator()(QMargins design) const
{
    return {scaled(design.left(), percent), scaled(design.top(), percent), scaled(design.right(), percent),
            scaled(design.bottom(), percent)};
}

void keepLengths(QWidget *window, std::function<void(const Lengths &)> set)
{
    auto *kept = window->findChild<KeptLengths *>(QString(), Qt::FindDirectChildrenOnly);
    if (!kept)
        kept = new KeptLengths(window);
    set(Lengths{percentOf(window)});
    kept->setters.append(std::move(set));
}

QSpacerItem *addGap(QBoxLayout *layout, int design, QWidget *window)
{
    const bool across = layout->direction() == QBoxLayout::LeftToRight || layout->direction() == QBoxLayout::RightToLeft;
    auto *gap = new QSpacerItem(0, 0);
    layout->addSpacerItem(gap);
    keepLengths(window, [layout, gap, design, across](const Lengths &px) {
        if (across)
            gap->changeSize(px(design), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        else
            gap->changeSize(0, px(design), QSizePolicy::Minimum, QSizePolicy::Fixed);
        layout->invalidate();
    });
    return gap;
}

void scaleFonts(QWidget *window, int pc)
{
    if (!window)
        return;
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    QList<FontChange> fonts;
    for (QWidget *w : widgets) {
        QVariant design = w->property(kDesignFontProperty);
        if (!design.isValid()) {
            if (w != window && !w->testAttribute(Qt::WA_SetFont))
                continue;
            design = w->font();
            w->setProperty(kDesignFontProperty, design);
        }
        fonts.append({w, scaledFont(design.value<QFont>(), pc)});
    }
    window->setProperty(kPercentProperty, pc);
    setFonts(fonts);
    if (auto *kept = window->findChild<KeptLengths *>(QString(), Qt::FindDirectChildrenOnly))
        for (const auto &set : std::as_const(kept->setters))
            set(Lengths{pc});
}

void layOutNow(QWidget *window)
{
    // The window's layout first, which places the widgets inside it, then theirs.
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets))
        if (QLayout *layout = w->layout())
            layout->activate();
}

int applyFontRule(QWidget *window, Rule rule)
{
    const int pc = percent(primaryScreenHeight(), rule);
    if (pc != percentOf(window))
        scaleFonts(window, pc);
    layOutNow(window);
    return pc;
}

} // namespace Scaling

#include "scaling.moc"
