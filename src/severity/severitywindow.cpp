#include "severitywindow.h"

#include "common/accessibility.h"
#include "common/clipboard.h"
#include "common/fonts.h"
#include "common/looks.h"
#include "common/outputstrip.h"
#include "common/panelbutton.h"
#include "common/picturelabel.h"
#include "common/pictures.h"
#include "common/scaling.h"
#include "common/textfit.h"
#include "severity/severitycatalogue.h"
#include "common/wrappingtext.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QStyle>

#include <cmath>
#include <utility>

using namespace Severity;

namespace {

QColor tooltipColour()
{
    return QApplication::palette().color(QPalette::ToolTipBase);
}

QLabel *heading(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    QLabel *label = Looks::label(parent, QString::fromLatin1(name), text, Fonts::tahoma(16, true));
    label->setGeometry(geometry);
    return label;
}

} // namespace

SeverityWindow::SeverityWindow(const QString &ceapText, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_ceapText(ceapText)
{
    setObjectName(QStringLiteral("severityWindow"));
    setWindowTitle(QStringLiteral("Tessaval"));
    setWindowIcon(Pictures::icon(QStringLiteral(":/severity/severity.png")));
    setFont(Fonts::tahoma(12));
    setFixedSize(957, 701);
    Accessibility::install();

    QLabel *severityHeading =
        heading(this, "severityHeading", QStringLiteral("Клиническая шкала (тяжесть)"), QRect(1, 0, 258, 19));
    buildGroups();
    // What stands below a group that needed more room than designed moves down with it.
    QLabel *segmentsHeading = heading(this, "segmentsHeading",
                                      QStringLiteral("Шкала поражения венозной системы и оценки нетрудоспособности"),
                                      QRect(4, 421 + m_growthBelow(421), 573, 19));
    buildBottomBand();
    setFixedSize(957, 701 + m_growthBelow(701));
    Accessibility::letEnterClickButtons(this);

    // The colours of the two panel buttons are set by their looks; then scaling and centring.
    Scaling::applyRule(this, Scaling::RuleB, [this, severityHeading, segmentsHeading] {
        TextFit::fitTexts(this);
        placeOptions();
        // The headings size themselves to their text: a rounded-up font must not cut off their end.
        for (QLabel *label : {severityHeading, segmentsHeading})
            label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    });
    Scaling::centreOnScreen(this);
    rebuildOutput();
}

void SeverityWindow::buildGroups()
{
    // Each group's options in the room inside its frame, as the style frames it (the frame's top
    // line across the caption on Windows, below it elsewhere), at the Windows line spacing. Where
    // a group needs more room than its design height, its row of groups grows and what stands
    // below moves down by as much; the texts keep their size.
    const QColor background = tooltipColour();
    struct Built {
        const Group *group;
        QGroupBox *box;
        QList<QAbstractButton *> options;
        int top = 0;    // the first pixel inside the frame, below the caption
        int bottom = 0; // the room below the last option, to the frame's bottom
        int need = 0;   // the height the group needs
    };
    QList<Built> built;
    for (const Group &g : groups()) {
        auto *box = new QGroupBox(g.caption, this);
        box->setObjectName(g.name);
        box->setFont(Fonts::tahoma(g.captionPx));
        box->setGeometry(g.geometry);
        box->setToolTip(g.hint);
        Looks::fillBackground(box, background);
        Looks::setFieldColour(box, background); // the options' boxes too

        Built b{&g, box, {}};
        const QFont optionFont = Fonts::tahoma(g.optionPx);
        for (const Option &o : g.options) {
            QAbstractButton *button = nullptr;
            if (g.kind == Kind::Check)
                button = new QCheckBox(o.caption, box);
            else
                button = new WrapRadioButton(o.caption, box); // the caption wraps inside its group
            button->setObjectName(o.name);
            button->setFont(optionFont);
            const int w = g.geometry.width() - o.left - 4;
            button->resize(w, g.kind == Kind::Check ? checkRowHeight(button) : button->heightForWidth(w));
            m_options.insert(o.name, button);
            connect(button, &QAbstractButton::clicked, this,
                    [this, name = o.name](bool checked) { optionClicked(name, checked); });
            b.options.append(button);
        }
        b.top = Looks::groupInsideTop(box);
        b.bottom = std::max(3, box->height() - 1 - Looks::groupContents(box).bottom());
        b.need = b.top + b.bottom + OptionGap * int(b.options.size() - 1);
        for (const QAbstractButton *o : std::as_const(b.options))
            b.need += o->height();
        built.append(b);
    }

    // The rows of groups (those whose design places share their height), top to bottom, and what
    // each needs beyond its design height.
    QList<std::pair<QRect, int>> rows; // a row's design span (top and bottom only) and its growth
    for (const Built &b : std::as_const(built)) {
        const QRect g = b.group->geometry;
        auto row = std::find_if(rows.begin(), rows.end(), [&g](const auto &r) {
            return g.top() <= r.first.bottom() && g.bottom() >= r.first.top();
        });
        if (row == rows.end())
            row = rows.insert(rows.end(), {QRect(0, g.top(), 1, g.height()), 0});
        row->second = std::max(row->second, b.need - g.height());
    }
    // How far something at design height `y` moves down: the growth of the rows above it.
    m_growthBelow = [rows](int y) {
        int dy = 0;
        for (const auto &[span, growth] : rows)
            if (span.bottom() < y)
                dy += growth;
        return dy;
    };

    for (Built &b : built) {
        const QRect g = b.group->geometry;
        const auto row = std::find_if(rows.begin(), rows.end(), [&g](const auto &r) {
            return g.top() <= r.first.bottom() && g.bottom() >= r.first.top();
        });
        b.box->setGeometry(g.translated(0, m_growthBelow(g.top())).adjusted(0, 0, 0, row->second));
        QList<int> lefts;
        for (const Option &o : b.group->options)
            lefts << o.left;
        m_groupOptions.append({b.box, b.options, lefts, b.bottom, b.group->kind == Kind::Check});
    }
    placeOptions();
    showSheet();
}

void SeverityWindow::placeOptions()
{
    // The options share the room inside the frame evenly, half a share above the first and below
    // the last; a list of segments no further apart than a row and a half. The frame's top line is
    // where the style draws it at the fonts of now: a caption kept at its least size stands lower
    // than the scaled design would have it.
    const int percent = Scaling::percentOf(this);
    for (const GroupOptions &g : std::as_const(m_groupOptions)) {
        const int top = Looks::groupInsideTop(g.box);
        const int room = g.box->height() - top - Scaling::scaled(g.bottom, percent);
        int used = 0;
        for (const QAbstractButton *o : g.options)
            used += o->height();
        const int n = int(g.options.size());
        double gap = std::max(0.0, double(room - used) / n);
        gap = std::min(gap, g.checks ? g.options.first()->height() / 2.0 : Scaling::scaled(12, percent));
        double y = top + gap / 2;
        for (int i = 0; i < n; ++i) {
            g.options.at(i)->move(Scaling::scaled(g.lefts.at(i), percent), int(std::lround(y)));
            y += g.options.at(i)->height() + gap;
        }
    }
}

int SeverityWindow::checkRowHeight(const QAbstractButton *check)
{
    // a line of its caption at the Windows line spacing, or its box where that is higher
    const int indicator = check->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, check);
    return std::max(int(std::ceil(QFontMetricsF(check->font()).lineSpacing())), indicator + 2);
}

void SeverityWindow::buildBottomBand()
{
    auto *strip = new OutputStrip(new QPlainTextEdit, QStringLiteral("Результат оценки"),
                                  Fonts::pixelFont(QStringLiteral("Book Antiqua"), 13, true), tooltipColour(), this);
    strip->setGeometry(1, 621 + m_growthBelow(621), 952, 79);
    m_output = strip->output();
    m_output->setObjectName(QStringLiteral("scoreView"));
    m_output->setReadOnly(true);
    m_output->setGeometry(132, 3, 695, 70);
    m_output->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const QFont captionFont = Fonts::tahoma(12);
    m_clearButton = strip->clearAllButton();
    m_clearButton->setParts({QRect(3, 3, 127, 70), QStringLiteral(":/severity/clear.png"), QRect(48, 6, 30, 31),
                             QStringLiteral("ОЧИСТИТЬ ВСЁ"), QRect(4, 40, 119, 26), captionFont});
    m_copyButton = strip->copyButton();
    m_copyButton->setParts({QRect(829, 3, 116, 70), QStringLiteral(":/severity/copy.png"), QRect(43, 6, 30, 31),
                            QStringLiteral("КОПИРОВАТЬ"), QRect(4, 40, 108, 26), captionFont});
    connect(m_clearButton, &PanelButton::clicked, this, &SeverityWindow::clearAll);
    connect(m_copyButton, &PanelButton::clicked, this, &SeverityWindow::copyOutput);

    for (PanelButton *panel : {m_clearButton, m_copyButton}) {
        // A little room above the one-line captions, so that the dots of "Ё" are not cut off.
        panel->caption()->setContentsMargins(0, 2, 0, 0);
        // The pictures take clicks like their panels, but pressing them leaves the panels' look alone.
        panel->setPictureKeepsLook(true);
    }
}

void SeverityWindow::setCeapText(const QString &text)
{
    if (std::exchange(m_ceapText, text) != text)
        rebuildOutput();
}

void SeverityWindow::setScoreLocale(const QLocale &locale)
{
    m_scoreLocale = locale;
    rebuildOutput();
}

void SeverityWindow::optionClicked(const QString &name, bool checked)
{
    m_sheet.set(name, checked);
    showSheet();
    rebuildOutput();
}

void SeverityWindow::showSheet()
{
    // Checked radio buttons first: checking one unchecks the rest of its group.
    for (auto it = m_options.cbegin(); it != m_options.cend(); ++it) {
        QAbstractButton *button = it.value();
        const bool checked = m_sheet.isChecked(it.key());
        if (qobject_cast<QRadioButton *>(button)) {
            if (checked)
                button->setChecked(true);
        } else {
            button->setChecked(checked);
        }
    }
}

void SeverityWindow::rebuildOutput()
{
    if (!m_output)
        return;
    const QString line = m_sheet.scores().scoreLine(m_scoreLocale);
    m_output->setPlainText(SeverityScores::outputText(m_ceapText, line));
}

void SeverityWindow::clearAll()
{
    m_sheet.clearAll();
    showSheet();
    rebuildOutput();
}

void SeverityWindow::copyOutput()
{
    Clipboard::copyAll(m_output);
}

void SeverityWindow::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        Scaling::centreOnScreen(this);
    QWidget::showEvent(event);
}
