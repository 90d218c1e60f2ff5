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
#include "severity/severitycatalogue.h"
#include "common/wrappingtext.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>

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
    QLabel *segmentsHeading = heading(this, "segmentsHeading",
                                      QStringLiteral("Шкала поражения венозной системы и оценки нетрудоспособности"),
                                      QRect(4, 421, 573, 19));
    buildGroups();
    buildBottomBand();
    Accessibility::letEnterClickButtons(this);

    // The colours of the two panel buttons are set by their looks; then scaling and centring.
    Scaling::applyRule(this, Scaling::RuleB);
    // The headings size themselves to their text: a rounded-up font must not cut off their end.
    for (QLabel *label : {severityHeading, segmentsHeading})
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    Scaling::centreOnScreen(this);
    rebuildOutput();
}

void SeverityWindow::buildGroups()
{
    const QColor background = tooltipColour();
    for (const Group &g : groups()) {
        auto *box = new QGroupBox(g.caption, this);
        box->setObjectName(g.name);
        box->setFont(Fonts::tahoma(g.captionPx));
        box->setGeometry(g.geometry);
        box->setToolTip(g.hint);
        Looks::fillBackground(box, background);
        Looks::setFieldColour(box, background); // the options' boxes too

        const QFont optionFont = Fonts::tahoma(g.optionPx);
        const int top = QFontMetrics(box->font()).height() + 2;
        const int bottom = g.geometry.height() - 3;
        const int n = int(g.options.size());

        if (g.kind == Kind::Check) {
            // Even rows from below the caption to the bottom edge.
            const double pitch = std::min(22.0, double(bottom - top) / n);
            const int h = std::min(int(pitch), 17);
            for (int i = 0; i < n; ++i) {
                const Option &o = g.options.at(i);
                auto *check = new QCheckBox(o.caption, box);
                check->setObjectName(o.name);
                check->setFont(optionFont);
                check->setGeometry(o.left, top + int(std::lround(i * pitch)),
                                   g.geometry.width() - o.left - 4, h);
                m_options.insert(o.name, check);
                connect(check, &QCheckBox::clicked, this,
                        [this, name = o.name](bool checked) { optionClicked(name, checked); });
            }
            continue;
        }

        // Radio buttons: captions wrap; the rows share the free height evenly.
        QList<WrapRadioButton *> radios;
        int used = 0;
        for (const Option &o : g.options) {
            auto *radio = new WrapRadioButton(o.caption, box);
            radio->setObjectName(o.name);
            radio->setFont(optionFont);
            const int w = g.geometry.width() - o.left - 4;
            radio->resize(w, radio->heightForWidth(w));
            used += radio->height();
            radios.append(radio);
            m_options.insert(o.name, radio);
            connect(radio, &QRadioButton::clicked, this,
                    [this, name = o.name](bool checked) { optionClicked(name, checked); });
        }
        const double gap = std::clamp(double(bottom - top - used) / n, 0.0, 12.0);
        double y = top + gap / 2;
        for (int i = 0; i < n; ++i) {
            radios.at(i)->move(g.options.at(i).left, int(std::lround(y)));
            y += radios.at(i)->height() + gap;
        }
    }
    showSheet();
}

void SeverityWindow::buildBottomBand()
{
    auto *strip = new OutputStrip(new QPlainTextEdit, QStringLiteral("Результат оценки"),
                                  Fonts::pixelFont(QStringLiteral("Book Antiqua"), 13, true), tooltipColour(), this);
    strip->setGeometry(1, 621, 952, 79);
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
