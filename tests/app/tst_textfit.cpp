// Every text of every window fits its box on the screen this test runs on: no caption, heading,
// label or button text is cut and no frame line runs through a text. CTest runs it once per
// screen height (see CMakeLists.txt); each window is scaled by its own rule for that height.

#include "ceap/mainwindow.h"
#include "app/startup.h"
#include "common/desktopsetup.h"
#include "common/scaling.h"
#include "common/wrapradiobutton.h"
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

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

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
    return TextPlace{cr, fm.boundingRect(cr, flags, plain(label->text()))};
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
        return TextPlace{box, fm.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, plain(text))};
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

// The lines a frame or a group box draws, in window coordinates.
QList<QRect> frameLines(const QWidget *w, const QWidget *window)
{
    const QPoint origin = w->mapTo(window, QPoint(0, 0));
    if (auto *group = qobject_cast<const QGroupBox *>(w)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.text = group->title();
        opt.subControls = QStyle::SC_GroupBoxFrame | (group->title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
        opt.lineWidth = 1;
        const QRect f = group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, group)
                            .translated(origin);
        return {QRect(f.left(), f.top(), f.width(), 1), QRect(f.left(), f.bottom(), f.width(), 1),
                QRect(f.left(), f.top(), 1, f.height()), QRect(f.right(), f.top(), 1, f.height())};
    }
    auto *frame = static_cast<const QFrame *>(w);
    const QRect r(origin, frame->size());
    const int t = frame->frameWidth();
    if (frame->frameShape() == QFrame::HLine)
        return {QRect(r.left(), r.center().y() - t / 2, r.width(), t)};
    if (frame->frameShape() == QFrame::VLine)
        return {QRect(r.center().x() - t / 2, r.top(), t, r.height())};
    return {QRect(r.left(), r.top(), r.width(), t), QRect(r.left(), r.bottom() - t + 1, r.width(), t),
            QRect(r.left(), r.top(), t, r.height()), QRect(r.right() - t + 1, r.top(), t, r.height())};
}

// Whether `w` paints its own background over what lies beneath it, a frame line included.
bool coversBeneath(const QWidget *w, const QWidget *frame)
{
    return w->autoFillBackground() && (frame->isAncestorOf(w) || (frame->parentWidget() == w->parentWidget()
                                                                  && frame->parentWidget()->children().indexOf(frame)
                                                                         < w->parentWidget()->children().indexOf(w)));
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

private:
    QWidget *window(const QString &name) const;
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
    for (int t = PartnerStripDriver::PrepareTimer; t <= PartnerStripDriver::SlideAwayTimer; ++t)
        strip->timer(PartnerStripDriver::Timer(t))->stop();
    m_windows.partnerStrip->resize(PartnerStripDriver::FullWidth, m_windows.partnerStrip->height());
    qInfo("screen height %d", Scaling::primaryScreenHeight());
}

void TestTextFit::cleanupTestCase()
{
    destroyWindows(m_windows);
}

QWidget *TestTextFit::window(const QString &name) const
{
    const QHash<QString, QWidget *> windows{
        {QStringLiteral("main"), m_windows.mainWindow},
        {QStringLiteral("severity"), m_windows.severityWindow},
        {QStringLiteral("partners"), m_windows.partnersWindow},
        {QStringLiteral("about"), m_windows.aboutWindow},
        {QStringLiteral("help"), m_windows.helpWindow},
        {QStringLiteral("composer"), m_windows.diagnosisWindow},
        {QStringLiteral("new version"), m_windows.newVersionWindow},
        {QStringLiteral("partner strip"), m_windows.partnerStrip},
        {QStringLiteral("templates"), m_windows.templatesPanel},
        {QStringLiteral("statistics"), m_windows.statisticsWindow},
        {QStringLiteral("create template"), m_windows.newTemplateDialog},
    };
    return windows.value(name);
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
    QWidget *w = window(name);
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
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
        const bool severalLines = place->ink.height() > QFontMetrics(control->font()).height();
        if (place->ink.width() > place->box.width() || (severalLines && place->ink.height() > place->box.height()))
            cut << QStringLiteral("%1: needs %2x%3, has %4x%5")
                       .arg(describe(control))
                       .arg(place->ink.width())
                       .arg(place->ink.height())
                       .arg(place->box.width())
                       .arg(place->box.height());
    }
    w->hide();
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut at %1 px:\n").arg(Scaling::primaryScreenHeight()) + cut.join(u'\n')));
}

void TestTextFit::noFrameLineCrossesText_data()
{
    textsFitTheirBoxes_data();
}

void TestTextFit::noFrameLineCrossesText()
{
    QFETCH(QString, name);
    QWidget *w = window(name);
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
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
                    if (line.intersects(ink)) {
                        const QString text = QStringLiteral("%1 crossed by the frame of %2").arg(describe(control), other->objectName());
                        if (!crossed.contains(text))
                            crossed << text;
                    }
            }
        }
    }
    w->hide();
    QVERIFY2(crossed.isEmpty(),
             qPrintable(QStringLiteral("at %1 px:\n").arg(Scaling::primaryScreenHeight()) + crossed.join(u'\n')));
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
