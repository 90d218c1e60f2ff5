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
#include <QWindow>
#include <QFontInfo>
#include <QTabBar>
#include <QWidget>

#include <cmath>
#include <optional>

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

qreal leastTextSize(const QFont &design)
{
    if (design.pixelSize() > 0)
        return std::min(design.pixelSize(), LeastTextPx);
    // points at the 96 dots an inch of Qt's logical pixels
    return std::min(design.pointSizeF(), LeastTextPx * 72.0 / 96.0);
}

namespace {

// `font` (as designed) at `pc` percent of its size; never smaller than leastTextSize().
QFont scaledFont(QFont font, int pc)
{
    const qreal least = leastTextSize(font);
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(int(least), scaled(font.pixelSize(), pc)));
    else
        font.setPointSizeF(std::max(least, font.pointSizeF() * pc / 100.0));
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

// What a widget of a window drawn to a fixed design is like in the design, kept on the widget when
// its window is first scaled.
struct Design {
    QRect geometry;
    QSize minimum;
    QSize maximum;
    QSize iconSize; // of a button or a tab bar
    QFont font;
    bool ownFont = false; // set on the widget itself, not inherited
};

constexpr char kDesignProperty[] = "scalingDesign";

QSize iconSizeOf(const QWidget *w)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->iconSize();
    if (auto *tabs = qobject_cast<const QTabBar *>(w))
        return tabs->iconSize();
    return QSize();
}

// Keeps the design of `root` and every widget inside it that has none kept yet.
void keepDesign(QWidget *root, bool rootIsWindow)
{
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets)) {
        if (w->property(kDesignProperty).isValid())
            continue;
        Design d{w->geometry(), w->minimumSize(), w->maximumSize(), iconSizeOf(w), w->font(),
                 (w == root && rootIsWindow) || w->testAttribute(Qt::WA_SetFont)};
        w->setProperty(kDesignProperty, QVariant::fromValue(d));
    }
}

// Scales `root` and everything inside it whose design is kept to `pc` percent of that design; a
// window keeps its place, a part of a window moves with its parent's scale.
void scaleWidgets(QWidget *root, int pc, bool rootIsWindow)
{
    if (!root)
        return;
    keepDesign(root, rootIsWindow);
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    QList<std::pair<QWidget *, Design>> designs;
    for (QWidget *w : std::as_const(widgets)) {
        const QVariant d = w->property(kDesignProperty);
        if (d.isValid())
            designs.append({w, d.value<Design>()});
    }

    QList<FontChange> fonts;
    for (const auto &[w, d] : std::as_const(designs))
        if (d.ownFont)
            fonts.append({w, scaledFont(d.font, pc)});
    setFonts(fonts);

    // The pictures on buttons and tabs grow with their captions.
    const auto scaledSize = [pc](QSize s) { return QSize(scaled(s.width(), pc), scaled(s.height(), pc)); };
    for (const auto &[w, d] : std::as_const(designs)) {
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->setIconSize(scaledSize(d.iconSize));
        else if (auto *tabs = qobject_cast<QTabBar *>(w))
            tabs->setIconSize(scaledSize(d.iconSize));
    }

    const auto scaleLimit = [pc](int v) { return v >= QWIDGETSIZE_MAX ? v : scaled(v, pc); };
    for (const auto &[w, d] : std::as_const(designs)) {
        const QRect g = d.geometry;
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (w == root && rootIsWindow)
            w->resize(scaled(g.width(), pc), scaled(g.height(), pc));
        else
            w->setGeometry(scaled(g.x(), pc), scaled(g.y(), pc), scaled(g.width(), pc), scaled(g.height(), pc));
        w->setMinimumSize(scaleLimit(d.minimum.width()), scaleLimit(d.minimum.height()));
        w->setMaximumSize(scaleLimit(d.maximum.width()), scaleLimit(d.maximum.height()));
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

void applyKeptLengths(QWidget *window, int pc)
{
    if (auto *kept = window->findChild<KeptLengths *>(QString(), Qt::FindDirectChildrenOnly))
        for (const auto &set : std::as_const(kept->setters))
            set(Lengths{pc});
}

// How a window is brought to a percentage (applyRule, applyFontRule), and how it was last fitted.
class WindowScaling : public QObject
{
    Q_OBJECT
public:
    WindowScaling(QWidget *window, int rulePercent, std::function<void(int)> rescale)
        : QObject(window), rulePercent(rulePercent), rescale(std::move(rescale))
    {
        setObjectName(QStringLiteral("windowScaling"));
    }
    int rulePercent;
    std::function<void(int)> rescale;
    int least = 1;
    bool scaled = false; // rescale has run once
    QRect area;
    QMargins frame;
};

WindowScaling *scalingOf(const QWidget *window)
{
    return window ? window->findChild<WindowScaling *>(QStringLiteral("windowScaling"), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

// The smallest pixel size of the texts of `window` and the widgets inside it, among those of
// LeastTextPx or more; 0 when there is none.
int smallestText(const QWidget *window)
{
    QList<const QWidget *> widgets{window};
    for (const QWidget *w : window->findChildren<QWidget *>())
        widgets.append(w);
    int smallest = 0;
    QList<QFont> seen;
    for (const QWidget *w : std::as_const(widgets)) {
        const QVariant kept = w->property(kDesignProperty);
        const QFont f = kept.isValid() ? kept.value<Design>().font : w->font();
        if (seen.contains(f))
            continue;
        seen.append(f);
        const int px = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
        if (px >= LeastTextPx && (smallest == 0 || px < smallest))
            smallest = px;
    }
    return smallest;
}

// Registers how `window` is scaled and brings it to its rule's percentage, or less where it would
// not fit its screen.
int applyScaling(QWidget *window, int rulePercent, std::function<void(int)> rescale)
{
    delete scalingOf(window);
    auto *s = new WindowScaling(window, rulePercent, std::move(rescale));
    s->least = leastPercent(window);
    return fitOnScreen(window);
}

} // namespace

// The percentage a window was scaled by, kept on the window for the style's indicator sizes.
constexpr char kPercentProperty[] = "scalePercent";
// The font a widget had before its window was first scaled by scaleFonts().
constexpr char kDesignFontProperty[] = "designFont";

void scaleTree(QWidget *window, int pc)
{
    if (!window)
        return;
    scaleWidgets(window, pc, true);
    window->setProperty(kPercentProperty, pc);
    applyKeptLengths(window, pc);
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

QRect areaToShowOn(const QWidget *window)
{
    // The screen of the window the user works in (the main window, which opened this one), else
    // the primary one.
    const QWidget *active = QApplication::activeWindow();
    return availableArea(active && active != window ? active : nullptr);
}

QMargins frameMargins(const QWidget *window)
{
    if (!window || (window->windowFlags() & Qt::FramelessWindowHint))
        return QMargins();
    // A window's frame is known once it has one, or once the window is on the screen (the window
    // system frames a window before it shows it).
    const auto framed = [](const QWidget *w) -> std::optional<QMargins> {
        const QWindow *handle = w->windowHandle();
        if (!handle)
            return std::nullopt;
        const QMargins m = handle->frameMargins();
        if (!m.isNull() || handle->isExposed())
            return m;
        return std::nullopt;
    };
    if (const std::optional<QMargins> own = framed(window))
        return *own;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows) {
        if (w == window || !w->isVisible() || (w->windowFlags() & Qt::FramelessWindowHint)
            || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog))
            continue;
        if (const std::optional<QMargins> other = framed(w))
            return *other;
    }
    // Before any window is on the screen: a usual title bar and border, in the screen's pixels.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const auto px = [ratio](int device) { return int(std::ceil(device / ratio)); };
    return QMargins(px(4), px(30), px(4), px(4));
}

int leastPercent(const QWidget *window)
{
    const int smallest = window ? smallestText(window) : 0;
    return smallest > 0 ? (LeastTextPx * 100 + smallest - 1) / smallest : 1;
}

int fitOnScreen(QWidget *window)
{
    WindowScaling *s = scalingOf(window);
    if (!s)
        return percentOf(window);
    const QRect area = areaToShowOn(window);
    const QMargins frame = frameMargins(window);
    if (s->scaled && area == s->area && frame == s->frame)
        return percentOf(window);
    s->area = area;
    s->frame = frame;
    const auto bringTo = [window, s](int pc) {
        if (!s->scaled || pc != percentOf(window))
            s->rescale(pc);
        s->scaled = true;
    };
    int pc = s->rulePercent;
    bringTo(pc);
    const QSize room = area.size().shrunkBy(frame);
    const auto fits = [window, room] { return window->width() <= room.width() && window->height() <= room.height(); };
    if (area.isEmpty() || fits() || pc <= s->least)
        return pc;
    // As much smaller as the window is too big; then, as texts and layouts do not shrink quite in
    // proportion, a percent at a time: down while it is still too big, else up while one more fits.
    const int rulePercent = pc;
    const double ratio = std::min(double(room.width()) / window->width(), double(room.height()) / window->height());
    pc = std::clamp(int(std::floor(pc * ratio)), s->least, pc - 1);
    bringTo(pc);
    if (!fits()) {
        while (!fits() && pc > s->least)
            bringTo(--pc);
        return pc;
    }
    while (pc + 1 < rulePercent) {
        bringTo(pc + 1);
        if (!fits()) {
            bringTo(pc);
            break;
        }
        ++pc;
    }
    return pc;
}

void centreOnScreen(QWidget *window)
{
    if (!window)
        return;
    fitOnScreen(window);
    const QRect area = areaToShowOn(window);
    if (!area.isEmpty())
        window->move(SidePlacement::centred(area, window->size().grownBy(frameMargins(window))).topLeft());
}

int applyRule(QWidget *window, Rule rule, std::function<void()> fit)
{
    return applyScaling(window, percent(primaryScreenHeight(), rule), [window, fit = std::move(fit)](int pc) {
        scaleTree(window, pc);
        if (fit)
            fit();
        else
            TextFit::fitTexts(window);
    });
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
    applyKeptLengths(window, pc);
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
    return applyScaling(window, percent(primaryScreenHeight(), rule), [window](int pc) {
        if (pc != percentOf(window))
            scaleFonts(window, pc);
        layOutNow(window);
    });
}

} // namespace Scaling

#include "scaling.moc"
