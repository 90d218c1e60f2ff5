// Every window on the screen this test runs on looks as designed: no caption, heading, label or
// button text is cut; no frame line runs through a text or a control and no two controls touch;
// wrapped lines are spaced as on Windows; the options of a group share one font size; pictures
// grow with their windows; the side windows stand wholly on the screen. CTest runs it once per
// screen size (see CMakeLists.txt); each window is scaled by its own rule for that height.

#include "ceap/mainwindow.h"
#include "ceap/mainwindowwidgets.h"
#include "app/startup.h"
#include "common/desktopsetup.h"
#include "common/fonts.h"
#include "common/scaling.h"
#include "common/wrappingtext.h"
#include "diagnosis/diagnosiswindow.h"
#include "info/aboutwindow.h"
#include "info/helpwindow.h"
#include "info/partnerstrip.h"
#include "info/partnerswindow.h"
#include "info/statisticswindow.h"
#include "severity/severitywindow.h"
#include "templates/newtemplatedialog.h"
#include "templates/templatespanel.h"
#include "update/newversionwindow.h"
#include "info/partnerstripdriver.h"
#include "info/partnerstriptiming.h"
#include "testutil/programwindows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QAbstractScrollArea>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QListView>
#include <QScrollBar>
#include <QTimer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include <cmath>

namespace {

QString plain(QString text)
{
    text.remove(u'\r');
    return text;
}

QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Where `text` goes in `box`, laid out as Qt draws it (its lines a fraction of a pixel apart), to
// the nearest whole pixel.
QRect laidOut(const QFont &font, const QRect &box, int flags, const QString &text)
{
    return QFontMetricsF(font).boundingRect(QRectF(box), flags, text).toRect();
}

struct TextPlace {
    QRect box;  // where the text may go, in the control's coordinates
    QRect ink;  // where it goes; wider or higher than box when cut
};

// The box of a label's text and the rectangle its text takes, laid out the way QLabel does.
std::optional<TextPlace> labelText(const QLabel *label)
{
    if (label->text().isEmpty())
        return std::nullopt;
    const QFontMetrics fm(label->font());
    QRect cr = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            cr.setLeft(cr.left() + indent);
        if (align & Qt::AlignRight)
            cr.setRight(cr.right() - indent);
        if (align & Qt::AlignTop)
            cr.setTop(cr.top() + indent);
        if (align & Qt::AlignBottom)
            cr.setBottom(cr.bottom() - indent);
    }
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        if (label->wordWrap())
            doc.setTextWidth(cr.width());
        const QSize need(qCeil(label->wordWrap() ? doc.idealWidth() : doc.size().width()), qCeil(doc.size().height()));
        return TextPlace{cr, QRect(cr.topLeft(), need)};
    }
    const int flags = int(align) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return TextPlace{cr, laidOut(label->font(), cr, flags, plain(label->text()))};
}

std::optional<TextPlace> buttonText(const QAbstractButton *button)
{
    const QString text = withoutMnemonic(button->text());
    if (text.isEmpty())
        return std::nullopt;
    const QFontMetrics fm(button->font());
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    QStyle *style = button->style();
    if (auto *wrap = qobject_cast<const WrapRadioButton *>(button)) {
        const int left = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, wrap)
                         + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, wrap);
        const QRect box(left, 1, wrap->width() - left, wrap->height() - 1);
        return TextPlace{box, laidOut(wrap->font(), box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, plain(text))};
    }
    QRect box;
    if (qobject_cast<const QCheckBox *>(button)) {
        box = style->subElementRect(QStyle::SE_CheckBoxContents, &opt, button);
    } else if (qobject_cast<const QRadioButton *>(button)) {
        box = style->subElementRect(QStyle::SE_RadioButtonContents, &opt, button);
    } else if (qobject_cast<const QPushButton *>(button) || qobject_cast<const QToolButton *>(button)) {
        box = button->rect().adjusted(2, 2, -2, -2);
        if (!button->icon().isNull())
            box.setLeft(box.left() + button->iconSize().width() + 4);
    } else {
        return std::nullopt;
    }
    if (!opt.icon.isNull() && !qobject_cast<const QPushButton *>(button) && !qobject_cast<const QToolButton *>(button))
        box.setLeft(box.left() + opt.iconSize.width() + 4);
    if (text.contains(u'\n')) // a caption written downwards, a letter a line
        return TextPlace{box, fm.boundingRect(box, Qt::AlignCenter, plain(text))};
    return TextPlace{box, QRect(box.left(), box.top(), fm.horizontalAdvance(plain(text)), std::min(fm.height(), box.height()))};
}

std::optional<TextPlace> groupTitle(const QGroupBox *group)
{
    if (group->title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox opt;
    opt.initFrom(group);
    opt.text = group->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    opt.textAlignment = group->alignment();
    opt.lineWidth = 1;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
    const int need = QFontMetrics(group->font()).horizontalAdvance(withoutMnemonic(group->title()));
    return TextPlace{group->rect(), QRect(title.left(), title.top(), need, title.height())};
}

std::optional<TextPlace> textOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return labelText(label);
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return buttonText(button);
    if (auto *group = qobject_cast<const QGroupBox *>(w))
        return groupTitle(group);
    return std::nullopt;
}

QString describe(const QWidget *w)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    else if (auto *group = qobject_cast<const QGroupBox *>(w))
        text = group->title();
    text.replace(u'\n', u' ').remove(u'\r');
    QString path = w->objectName();
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        path = p->objectName() + u'/' + path;
    return QStringLiteral("%1 \"%2\"").arg(path, text.left(60));
}

// The window's controls that show on screen together, for every page of its tab widgets and of
// its tab bars (a bar's page may be made when first chosen).
QList<QList<QWidget *>> shownControls(QWidget *window)
{
    QList<QList<QWidget *>> views;
    QList<QTabBar *> bars;
    for (QTabBar *bar : window->findChildren<QTabBar *>())
        if (bar->isVisible()) // a tab widget's own bar, or one standing alone
            bars.append(bar);
    QList<int> current;
    for (QTabBar *b : bars)
        current.append(b->currentIndex());
    const int pages = std::accumulate(bars.begin(), bars.end(), 1, [](int n, QTabBar *b) { return std::max(n, b->count()); });
    for (int page = 0; page < pages; ++page) {
        for (QTabBar *b : bars)
            b->setCurrentIndex(std::min(page, b->count() - 1));
        QList<QWidget *> shown;
        const QList<QWidget *> all = window->findChildren<QWidget *>();
        for (QWidget *w : all)
            if (w->isVisible())
                shown.append(w);
        views.append(shown);
    }
    for (int i = 0; i < bars.size(); ++i)
        bars[i]->setCurrentIndex(current[i]);
    return views;
}

bool isFrameLine(const QWidget *w)
{
    if (qobject_cast<const QGroupBox *>(w))
        return true;
    auto *frame = qobject_cast<const QFrame *>(w);
    if (!frame || qobject_cast<const QLabel *>(w) || frame->frameWidth() <= 0)
        return false;
    const QFrame::Shape shape = frame->frameShape();
    return shape == QFrame::Box || shape == QFrame::Panel || shape == QFrame::StyledPanel || shape == QFrame::HLine
           || shape == QFrame::VLine || shape == QFrame::WinPanel;
}

// `r` (in a window's pixels) in the screen's pixels: every screen pixel it touches.
QRect onScreen(const QRect &r, qreal ratio)
{
    return QRect(QPoint(int(std::floor(r.left() * ratio)), int(std::floor(r.top() * ratio))),
                 QPoint(int(std::ceil((r.right() + 1) * ratio)) - 1, int(std::ceil((r.bottom() + 1) * ratio)) - 1));
}

// A line `r` (in a window's pixels) in the screen's pixels it covers wholly: where a line of a
// pixel falls on a fraction of a screen pixel, that pixel is blended, not drawn over.
QRect lineOnScreen(const QRect &r, qreal ratio)
{
    const int left = int(std::ceil(r.left() * ratio - 0.01));
    const int top = int(std::ceil(r.top() * ratio - 0.01));
    const int right = std::max(left, int(std::floor((r.right() + 1) * ratio + 0.01)) - 1);
    const int bottom = std::max(top, int(std::floor((r.bottom() + 1) * ratio + 0.01)) - 1);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The lines a group box draws as its frame, as its style paints them (across the caption's middle
// on Windows, below it in Fusion), in the window's coordinates in the screen's pixels: the edges
// of the frame painted alone.
QList<QRect> groupFrameOnScreen(QGroupBox *group, const QWidget *window)
{
    const qreal ratio = window->devicePixelRatioF();
    QImage image((QSizeF(group->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.text = group->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = group->alignment();
        opt.features = group->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        opt.subControls = QStyle::SC_GroupBoxFrame;
        QPainter painter(&image);
        group->style()->drawComplexControl(QStyle::CC_GroupBox, &opt, &painter, group);
    }
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 32)
                drawn |= QRect(x, y, 1, 1);
    if (drawn.isEmpty())
        return {};
    drawn.translate(onScreen(QRect(group->mapTo(window, QPoint(0, 0)), QSize(1, 1)), ratio).topLeft());
    const int t = std::max(1, int(std::lround(ratio)));
    return {QRect(drawn.left(), drawn.top(), drawn.width(), t), QRect(drawn.left(), drawn.bottom() - t + 1, drawn.width(), t),
            QRect(drawn.left(), drawn.top(), t, drawn.height()), QRect(drawn.right() - t + 1, drawn.top(), t, drawn.height())};
}

// The lines a frame or a group box draws, in the window's coordinates in the screen's pixels.
QList<QRect> frameLinesOnScreen(QWidget *w, const QWidget *window)
{
    if (auto *group = qobject_cast<QGroupBox *>(w))
        return groupFrameOnScreen(group, window);
    const qreal ratio = window->devicePixelRatioF();
    const QPoint origin = w->mapTo(window, QPoint(0, 0));
    QList<QRect> logical;
    if (!qobject_cast<const QFrame *>(w)) { // an outline: a rectangle one pixel wide
        const QRect r(origin, w->size());
        logical = {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
                   QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())};
    } else {
        auto *frame = static_cast<const QFrame *>(w);
        const QRect r(origin, frame->size());
        const int t = frame->frameWidth();
        if (frame->frameShape() == QFrame::HLine)
            logical = {QRect(r.left(), r.center().y() - t / 2, r.width(), t)};
        else if (frame->frameShape() == QFrame::VLine)
            logical = {QRect(r.center().x() - t / 2, r.top(), t, r.height())};
        else
            logical = {QRect(r.left(), r.top(), r.width(), t), QRect(r.left(), r.bottom() - t + 1, r.width(), t),
                       QRect(r.left(), r.top(), t, r.height()), QRect(r.right() - t + 1, r.top(), t, r.height())};
    }
    QList<QRect> lines;
    for (const QRect &line : std::as_const(logical))
        lines << lineOnScreen(line, ratio);
    return lines;
}

// The same in the window's pixels.
QList<QRect> frameLines(QWidget *w, const QWidget *window)
{
    const qreal ratio = window->devicePixelRatioF();
    QList<QRect> lines;
    for (const QRect &line : frameLinesOnScreen(w, window))
        lines << QRect(QPoint(int(std::floor(line.left() / ratio)), int(std::floor(line.top() / ratio))),
                       QPoint(int(std::floor(line.right() / ratio)), int(std::floor(line.bottom() / ratio))));
    return lines;
}

// Whether `w` paints its own background over what lies beneath it, a frame line included.
bool coversBeneath(const QWidget *w, const QWidget *frame)
{
    return w->autoFillBackground() && (frame->isAncestorOf(w) || (frame->parentWidget() == w->parentWidget()
                                                                  && frame->parentWidget()->children().indexOf(frame)
                                                                         < w->parentWidget()->children().indexOf(w)));
}


// The colour most pixels of the edges of `image` have: what shines through around a drawing.
QColor edgeColour(const QImage &image)
{
    QHash<QRgb, int> count;
    for (int x = 0; x < image.width(); ++x) {
        ++count[image.pixel(x, 0)];
        ++count[image.pixel(x, image.height() - 1)];
    }
    for (int y = 0; y < image.height(); ++y) {
        ++count[image.pixel(0, y)];
        ++count[image.pixel(image.width() - 1, y)];
    }
    QRgb most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(most))
            most = it.key();
    return QColor::fromRgb(most);
}

// The pixels of `image` that differ from `background`, as runs along each row; in the image's
// (the screen's) pixels.
QRegion inkRegion(const QImage &image, const QColor &background)
{
    QRegion ink;
    for (int y = 0; y < image.height(); ++y) {
        int start = -1;
        for (int x = 0; x <= image.width(); ++x) {
            bool drawn = false;
            if (x < image.width()) {
                const QColor c = image.pixelColor(x, y);
                drawn = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                            + std::abs(c.blue() - background.blue()) > 48;
            }
            if (drawn && start < 0)
                start = x;
            if (!drawn && start >= 0) {
                ink += QRect(start, y, x - start, 1);
                start = -1;
            }
        }
    }
    return ink;
}

// Whether a control is drawn as letters (a label, a check box or radio button, a flat tool
// button) rather than as a box.
bool drawnAsLetters(const QWidget *c)
{
    const auto *tool = qobject_cast<const QToolButton *>(c);
    return qobject_cast<const QLabel *>(c) || qobject_cast<const QCheckBox *>(c) || qobject_cast<const QRadioButton *>(c)
           || (tool && tool->autoRaise());
}

// Where a control draws, in the window's coordinates in the screen's pixels: its letters (and the
// box of a check box or radio button), or the whole control.
QRegion controlInk(QWidget *c, const QWidget *window)
{
    const QRect place(c->mapTo(window, QPoint(0, 0)), c->size());
    const qreal ratio = window->devicePixelRatioF();
    if (!drawnAsLetters(c))
        return QRegion(onScreen(place, ratio));
    const QImage image = c->grab().toImage();
    return inkRegion(image, edgeColour(image)).translated(onScreen(place, ratio).topLeft());
}

// Whether drawn pixels of `a` and `b` (in the screen's pixels) come closer than a clear pixel
// between two rows, or between two neighbours on a row a clear pixel (two boxes) or a word's space
// (three of the window's pixels, where letters are beside).
bool touch(const QRegion &a, const QRegion &b, bool letters, qreal ratio)
{
    const int across = letters ? int(std::lround(3 * ratio)) : 1;
    if (!a.boundingRect().adjusted(-across, -1, across, 1).intersects(b.boundingRect()))
        return false;
    for (const QRect &r : a)
        if (b.intersects(r.adjusted(-across, -1, across, 1)))
            return true;
    return false;
}

// The controls of a window that the checks of place look at.
bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QTabBar *>(w)
           || (qobject_cast<const QLabel *>(w) && !static_cast<const QLabel *>(w)->text().isEmpty());
}

// The faults found, one a line, under the screen's height, for a failure message.
QByteArray report(const QStringList &faults)
{
    return (QStringLiteral("at %1 px:\n").arg(Scaling::primaryScreenHeight()) + faults.join(u'\n')).toLocal8Bit();
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void noFrameLineCrossesText_data();
    void noFrameLineCrossesText();
    void controlsKeepClearOfFramesAndEachOther_data();
    void controlsKeepClearOfFramesAndEachOther();
    void wrappedLinesSpacedAsOnWindows_data();
    void wrappedLinesSpacedAsOnWindows();
    void optionsOfAGroupShareTheirFontSize_data();
    void optionsOfAGroupShareTheirFontSize();
    void picturesGrowWithTheirWindows_data();
    void picturesGrowWithTheirWindows();
    void listsShowNoScrollBarTheDesignHasNot();
    void windowsStandOnTheScreen_data();
    void windowsStandOnTheScreen();
    void everyWindowOpenAtOnce();
    void noTextSmallerThanEightPixels_data();
    void noTextSmallerThanEightPixels();
    void sideWindowsStayOnTheScreen();

private:
    // Opens the window of `name` as the program does.
    QWidget *openedAsTheProgramDoes(const QString &name) const;
    // Where `w` leaves the screen's available area; empty when it stands wholly on it.
    QString placeOnScreen(const QWidget *w);
    QWidget *window(const QString &name) const;
    // The window of `name`, shown on the screen; null when it cannot be.
    QWidget *shownWindow(const QString &name) const;
    QTemporaryDir m_folder;
    AppWindows m_windows;
};

void TestTextFit::initTestCase()
{
    DesktopSetup::prepareApplication();
    QVERIFY(m_folder.isValid());
    m_windows = createWindows(m_folder.path());
    // the partner strip stays fully out while it is looked at
    auto *strip = m_windows.mainWindow->findChild<PartnerStripDriver *>();
    QVERIFY(strip);
    strip->timing()->prepareTimer()->stop();
    strip->timing()->intervalTimer()->stop();
    m_windows.partnerStrip->resize(PartnerStripTiming::FullWidth, m_windows.partnerStrip->height());
    qInfo("screen %dx%d, pixel ratio %g", QGuiApplication::primaryScreen()->geometry().width(),
          Scaling::primaryScreenHeight(), QGuiApplication::primaryScreen()->devicePixelRatio());
}

void TestTextFit::cleanupTestCase()
{
    destroyWindows(m_windows);
}

QWidget *TestTextFit::window(const QString &name) const
{
    return programWindow(m_windows, name);
}

QWidget *TestTextFit::shownWindow(const QString &name) const
{
    QWidget *w = window(name);
    if (!w)
        return nullptr;
    w->show();
    return QTest::qWaitForWindowExposed(w) ? w : nullptr;
}

void TestTextFit::textsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"main", "severity", "partners", "about", "help", "composer", "new version",
                             "partner strip", "templates", "statistics", "create template"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestTextFit::textsFitTheirBoxes()
{
    QFETCH(QString, name);
    QWidget *w = shownWindow(name);
    QVERIFY(w);
    QStringList cut;
    QList<QWidget *> controls;
    for (const QList<QWidget *> &view : shownControls(w))
        for (QWidget *c : view)
            if (!controls.contains(c))
                controls << c;
    for (QWidget *control : std::as_const(controls)) {
        const std::optional<TextPlace> place = textOf(control);
        if (!place)
            continue;
        // the height counts where the text takes several lines
        const bool severalLines = place->ink.height() > 1.5 * QFontMetricsF(control->font()).lineSpacing();
        if (place->ink.width() > place->box.width() || (severalLines && place->ink.height() > place->box.height()))
            cut << QStringLiteral("%1: needs %2x%3, has %4x%5")
                       .arg(describe(control))
                       .arg(place->ink.width())
                       .arg(place->ink.height())
                       .arg(place->box.width())
                       .arg(place->box.height());
    }
    w->hide();
    QVERIFY2(cut.isEmpty(), report(cut).constData());
}

void TestTextFit::noFrameLineCrossesText_data()
{
    textsFitTheirBoxes_data();
}

void TestTextFit::noFrameLineCrossesText()
{
    QFETCH(QString, name);
    QWidget *w = shownWindow(name);
    QVERIFY(w);
    QStringList crossed;
    for (const QList<QWidget *> &controls : shownControls(w)) {
        for (QWidget *control : controls) {
            const std::optional<TextPlace> place = textOf(control);
            if (!place)
                continue;
            // the letters themselves: from the top of the capitals to the baseline
            const QFontMetrics fm(control->font());
            const int above = fm.ascent() - fm.capHeight();
            const QRect ink(control->mapTo(w, place->ink.topLeft()) + QPoint(0, above),
                            QSize(place->ink.width(), place->ink.height() - above - fm.descent()));
            for (QWidget *other : controls) {
                if (other == control || !isFrameLine(other) || coversBeneath(control, other))
                    continue;
                const QList<QRect> lines = frameLines(other, w);
                for (const QRect &line : lines)
                    if (ink.intersects(line)) {
                        const QString text = QStringLiteral("%1 crossed by the frame of %2").arg(describe(control), other->objectName());
                        if (!crossed.contains(text))
                            crossed << text;
                    }
            }
        }
    }
    w->hide();
    QVERIFY2(crossed.isEmpty(), report(crossed).constData());
}

void TestTextFit::controlsKeepClearOfFramesAndEachOther_data()
{
    textsFitTheirBoxes_data();
}

void TestTextFit::controlsKeepClearOfFramesAndEachOther()
{
    QFETCH(QString, name);
    QWidget *w = shownWindow(name);
    QVERIFY(w);
    QStringList faults;
    const auto add = [&faults](const QString &fault) {
        if (!faults.contains(fault))
            faults << fault;
    };
    for (const QList<QWidget *> &shown : shownControls(w)) {
        QList<QWidget *> controls;
        for (QWidget *c : shown)
            if (isControl(c))
                controls << c;
        QList<QRegion> inks;
        for (QWidget *c : std::as_const(controls))
            inks << controlInk(c, w);
        QHash<QWidget *, QList<QRect>> frames;
        for (QWidget *frame : shown)
            if (isFrameLine(frame) || dynamic_cast<OutlineShape *>(frame))
                frames.insert(frame, frameLinesOnScreen(frame, w));
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QWidget *c = controls.at(i);
            const QRegion &ink = inks.at(i);
            if (ink.isEmpty())
                continue;
            // no frame line on a control or through it (a label that paints its background over a
            // line, such as a heading, is meant to stand on it)
            for (QWidget *frame : shown) {
                if (frame == c || !(isFrameLine(frame) || dynamic_cast<OutlineShape *>(frame)) || coversBeneath(c, frame)
                    || c->isAncestorOf(frame) || (frame->isAncestorOf(c) && qobject_cast<QAbstractScrollArea *>(frame)))
                    continue;
                for (const QRect &line : frames.value(frame))
                    if (ink.intersects(line))
                        add(QStringLiteral("%1 on the frame of %2").arg(describe(c), frame->objectName()));
            }
            // no other control on it or touching it
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                QWidget *other = controls.at(j);
                if (other->isAncestorOf(c) || c->isAncestorOf(other))
                    continue;
                if (touch(ink, inks.at(j), drawnAsLetters(c) || drawnAsLetters(other), w->devicePixelRatioF()))
                    add(QStringLiteral("%1 touches %2").arg(describe(c), describe(other)));
            }
        }
    }
    w->hide();
    QVERIFY2(faults.isEmpty(), report(faults).constData());
}

void TestTextFit::wrappedLinesSpacedAsOnWindows_data()
{
    textsFitTheirBoxes_data();
}

void TestTextFit::wrappedLinesSpacedAsOnWindows()
{
    // Windows spaces Tahoma's lines about 1.2 em apart; lines much closer touch each other.
    QFETCH(QString, name);
#ifdef Q_OS_WIN
    if (QFontMetricsF(Fonts::tahoma(29)).lineSpacing() < 1.15 * 29)
        QSKIP("this Tahoma is Wine's own, whose lines Wine spaces 1 em apart; Windows' Tahoma has them 1.2 em apart");
#endif
    QWidget *w = window(name);
    QVERIFY(w);
    QStringList tight;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<QLabel *>(c);
        if (!(label && label->wordWrap() && !label->text().isEmpty()) && !qobject_cast<WrapRadioButton *>(c))
            continue;
        const QFontMetricsF fm(c->font());
        const qreal em = QFontInfo(c->font()).pixelSize();
        if (fm.lineSpacing() < 1.15 * em)
            tight << QStringLiteral("%1: %2 px lines at %3 px").arg(describe(c)).arg(fm.lineSpacing()).arg(em);
    }
    QVERIFY2(tight.isEmpty(), qPrintable(tight.join(u'\n')));
}

void TestTextFit::optionsOfAGroupShareTheirFontSize_data()
{
    textsFitTheirBoxes_data();
}

void TestTextFit::optionsOfAGroupShareTheirFontSize()
{
    // The options of one group (check boxes or radio buttons of one kind side by side in one
    // frame or panel) are written in one size: a text is made smaller only with its neighbours.
    QFETCH(QString, name);
    QWidget *w = window(name);
    QVERIFY(w);
    QStringList uneven;
    for (QWidget *parent : w->findChildren<QWidget *>()) {
        QHash<QString, QList<QAbstractButton *>> kinds;
        for (QObject *o : parent->children()) {
            auto *b = qobject_cast<QAbstractButton *>(o);
            if (b && (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)))
                kinds[QString::fromLatin1(b->metaObject()->className())] << b;
        }
        for (const QList<QAbstractButton *> &options : std::as_const(kinds)) {
            QList<int> sizes;
            for (const QAbstractButton *b : options)
                if (!sizes.contains(QFontInfo(b->font()).pixelSize()))
                    sizes << QFontInfo(b->font()).pixelSize();
            if (sizes.size() > 1) {
                QStringList which;
                for (const QAbstractButton *b : options)
                    which << QStringLiteral("%1 %2 px").arg(b->objectName()).arg(QFontInfo(b->font()).pixelSize());
                uneven << parent->objectName() + QStringLiteral(": ") + which.join(QStringLiteral(", "));
            }
        }
    }
    QVERIFY2(uneven.isEmpty(), report(uneven).constData());
}

void TestTextFit::picturesGrowWithTheirWindows_data()
{
    textsFitTheirBoxes_data();
}

void TestTextFit::picturesGrowWithTheirWindows()
{
    // A picture fills the box its window gives it, as designed, at every scale: the picture of a
    // label fills it across or down; the picture of a button keeps its part of the button.
    QFETCH(QString, name);
    QWidget *w = shownWindow(name);
    QVERIFY(w);
    QStringList small;
    for (const QList<QWidget *> &shown : shownControls(w)) {
        for (QWidget *c : shown) {
            if (auto *label = qobject_cast<QLabel *>(c)) {
                // a label without a text that draws something shows a picture
                if (!label->text().isEmpty() || label->size().isEmpty())
                    continue;
                const QImage image = label->grab().toImage();
                const QRect drawn = inkRegion(image, edgeColour(image)).boundingRect();
                if (drawn.isEmpty())
                    continue;
                const QSizeF ink = QSizeF(drawn.size()) / image.devicePixelRatio(); // in the window's pixels
                if (ink.width() < 0.9 * label->width() && ink.height() < 0.9 * label->height())
                    small << QStringLiteral("%1: %2x%3 in %4x%5").arg(describe(c)).arg(ink.width()).arg(ink.height())
                                 .arg(label->width()).arg(label->height());
                continue;
            }
            const int iconHeight = [c] {
                if (auto *b = qobject_cast<QAbstractButton *>(c))
                    return b->icon().isNull() ? 0 : b->iconSize().height();
                if (auto *bar = qobject_cast<QTabBar *>(c))
                    return bar->count() && !bar->tabIcon(0).isNull() ? bar->iconSize().height() : 0;
                return 0;
            }();
            if (iconHeight == 0)
                continue;
            // beside a caption at least as high as its letters, alone more than half the button
            const auto *b = qobject_cast<QAbstractButton *>(c);
            const bool alone = b && b->text().isEmpty();
            const int least = alone ? c->height() * 6 / 10 : QFontInfo(c->font()).pixelSize();
            if (iconHeight < least)
                small << QStringLiteral("%1: picture %2 px high, at least %3").arg(describe(c)).arg(iconHeight).arg(least);
        }
    }
    w->hide();
    QVERIFY2(small.isEmpty(), report(small).constData());
}

void TestTextFit::listsShowNoScrollBarTheDesignHasNot()
{
    // The built-in templates list shows its seven rows whole, without a scroll bar.
    QWidget *panel = window(QStringLiteral("templates"));
    auto *presets = panel->findChild<QListView *>(QStringLiteral("presetList"));
    QVERIFY(presets);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QCOMPARE(presets->model()->rowCount(), 7);
    int rows = 0;
    for (int r = 0; r < presets->model()->rowCount(); ++r)
        rows += presets->visualRect(presets->model()->index(r, 0)).height();
    const bool scrollBar = presets->verticalScrollBar()->isVisible();
    panel->hide();
    QVERIFY2(rows <= presets->viewport()->height(),
             qPrintable(QStringLiteral("rows %1 px in %2 px").arg(rows).arg(presets->viewport()->height())));
    QVERIFY(!scrollBar);
}

void TestTextFit::windowsStandOnTheScreen_data()
{
    textsFitTheirBoxes_data();
}

QWidget *TestTextFit::openedAsTheProgramDoes(const QString &name) const
{
    return openAsTheProgramDoes(m_windows, name, [this] {
        auto *driver = m_windows.mainWindow->findChild<PartnerStripDriver *>();
        driver->prepare();
        driver->startSlideOut();
        driver->timing()->slideOut()->pause(); // fully grown, and held while it is looked at
        driver->timing()->slideOut()->setCurrentTime(PartnerStripTiming::GrowthMs);
        return true;
    });
}

QString TestTextFit::placeOnScreen(const QWidget *w)
{
    const QRect screen = m_windows.mainWindow->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    if (screen.contains(frame))
        return QString();
    return QStringLiteral("%1: %2x%3 at %4,%5 on %6x%7").arg(w->objectName()).arg(frame.width()).arg(frame.height())
        .arg(frame.x()).arg(frame.y()).arg(screen.width()).arg(screen.height());
}

void TestTextFit::windowsStandOnTheScreen()
{
    // Opened as the program opens it, a window stands wholly on the screen's available area, frame
    // included, in its centre: a window that its rule makes too big for the screen is made
    // smaller (its texts no smaller than 8 pixels).
    QFETCH(QString, name);
    if (name == QLatin1String("templates") || name == QLatin1String("partner strip"))
        QSKIP("a side window: placed beside the main window (sideWindowsStayOnTheScreen)");
    MainWindow *main = m_windows.mainWindow;
    main->show();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QWidget *w = openedAsTheProgramDoes(name);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QRect screen = main->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    const QString off = placeOnScreen(w);
    if (w != main)
        w->hide();
    QVERIFY2(off.isEmpty(), qPrintable(off));
    QVERIFY2(qAbs(frame.center().x() - screen.center().x()) <= 1 && qAbs(frame.center().y() - screen.center().y()) <= 1,
             qPrintable(QStringLiteral("%1 not in the centre of %2").arg(w->objectName()).arg(screen.width())));
}

void TestTextFit::everyWindowOpenAtOnce()
{
    // Every window open at the same time, as a doctor may have them: each wholly on the screen;
    // the composer's copy button and the main window's diagnosis button within reach.
    MainWindow *main = m_windows.mainWindow;
    main->show();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QList<QWidget *> shown;
    QStringList faults;
    for (const QString &name : {QStringLiteral("templates"), QStringLiteral("partner strip"), QStringLiteral("severity"),
                                QStringLiteral("composer"), QStringLiteral("statistics"), QStringLiteral("partners"),
                                QStringLiteral("about"), QStringLiteral("help"), QStringLiteral("new version"),
                                QStringLiteral("create template")}) {
        main->activateWindow(); // each opened from the main window
        QWidget *w = openedAsTheProgramDoes(name);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        shown << w;
    }
    shown.prepend(main);
    for (const QWidget *w : std::as_const(shown))
        faults << placeOnScreen(w);
    const QRect screen = main->screen()->availableGeometry();
    for (const char *button : {"copyButton", "diagnosisButton"}) {
        for (const QWidget *window : {static_cast<QWidget *>(m_windows.diagnosisWindow), static_cast<QWidget *>(main)}) {
            const QWidget *b = window->findChild<QWidget *>(QLatin1String(button));
            if (b && !screen.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                faults << QStringLiteral("%1 of %2 off the screen").arg(QLatin1String(button), window->objectName());
        }
    }
    for (QWidget *w : std::as_const(shown))
        if (w != main && w != m_windows.templatesPanel.ifBuilt() && w != m_windows.partnerStrip.ifBuilt())
            w->hide();
    main->toggleTemplatesPanel();
    // the strip slides away to the end
    QSequentialAnimationGroup *slideOut = main->findChild<PartnerStripDriver *>()->timing()->slideOut();
    slideOut->setCurrentTime(slideOut->totalDuration());
    slideOut->stop();
    faults.removeAll(QString());
    QVERIFY2(faults.isEmpty(), report(faults).constData());
}

void TestTextFit::noTextSmallerThanEightPixels_data()
{
    textsFitTheirBoxes_data();
}

void TestTextFit::noTextSmallerThanEightPixels()
{
    // Neither the scaling rules nor the fitting of texts make a text smaller than 8 pixels.
    QFETCH(QString, name);
    QWidget *w = window(name);
    QVERIFY(w);
    QStringList small;
    QList<QWidget *> widgets{w};
    widgets += w->findChildren<QWidget *>();
    for (const QWidget *c : std::as_const(widgets))
        if (QFontInfo(c->font()).pixelSize() < Scaling::LeastTextPx)
            small << QStringLiteral("%1: %2 px").arg(describe(c)).arg(QFontInfo(c->font()).pixelSize());
    QVERIFY2(small.isEmpty(), report(small).constData());
}

void TestTextFit::sideWindowsStayOnTheScreen()
{
    // The templates panel and the fully grown partner strip beside the main window: wholly on the
    // screen, where the design puts them when there is room, and so after the user moves the main
    // window to either edge.
    MainWindow *main = m_windows.mainWindow;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    Scaling::centreOnScreen(main);
    QWidget *panel = m_windows.templatesPanel;
    QWidget *strip = m_windows.partnerStrip;
    auto *driver = main->findChild<PartnerStripDriver *>();
    QVERIFY(driver);
    if (!main->templatesPanelShown())
        main->toggleTemplatesPanel();
    driver->prepare();
    driver->startSlideOut();
    driver->timing()->slideOut()->pause(); // fully grown, and held while it is looked at
    driver->timing()->slideOut()->setCurrentTime(PartnerStripTiming::GrowthMs);
    QCOMPARE(strip->width(), PartnerStripTiming::FullWidth);
    QVERIFY(QTest::qWaitForWindowExposed(panel));

    const QRect screen = main->screen()->availableGeometry();
    const auto check = [&](const QString &where) {
        QCoreApplication::processEvents();
        const QRect m = main->frameGeometry(), p = panel->frameGeometry(), s = strip->frameGeometry();
        QStringList faults;
        for (const auto &[what, r] : {std::pair{QStringLiteral("main window"), m}, {QStringLiteral("templates panel"), p},
                                      {QStringLiteral("partner strip"), s}})
            if (!screen.contains(r))
                faults << QStringLiteral("%1 at %2,%3 %4x%5").arg(what).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        if (s.intersects(p))
            faults << QStringLiteral("the strip covers the panel");
        return faults.isEmpty() ? QString() : where + QStringLiteral(": ") + faults.join(QStringLiteral("; "));
    };
    QStringList faults;
    faults << check(QStringLiteral("opened"));
    // As tall as the window it docks to, whatever scale its own rule gives it.
    if (panel->frameGeometry().height() != main->frameGeometry().height() - 4)
        faults << QStringLiteral("the panel is %1 high beside a main window %2 high")
                      .arg(panel->frameGeometry().height()).arg(main->frameGeometry().height());
    // Where the screen has room for all three, each stands at the main window's edge.
    if (screen.width() >= main->frameGeometry().width() + panel->frameGeometry().width() + strip->frameGeometry().width()) {
        const QRect m = main->frameGeometry();
        if (panel->frameGeometry().left() != m.right() - 1)
            faults << QStringLiteral("the panel stands at %1, not at the main window's right edge %2")
                          .arg(panel->frameGeometry().left()).arg(m.right() - 1);
        if (strip->frameGeometry().right() != m.left() - 1)
            faults << QStringLiteral("the strip ends at %1, not at the main window's left edge %2")
                          .arg(strip->frameGeometry().right()).arg(m.left() - 1);
    }
    main->move(screen.right() + 1 - main->frameGeometry().width(), main->y());
    faults << check(QStringLiteral("main window at the right edge"));
    main->move(screen.left(), main->y());
    faults << check(QStringLiteral("main window at the left edge"));
    faults.removeAll(QString());

    main->toggleTemplatesPanel();
    Scaling::centreOnScreen(main);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("on %1x%2:\n").arg(screen.width()).arg(screen.height())
                                          + faults.join(u'\n')));
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
