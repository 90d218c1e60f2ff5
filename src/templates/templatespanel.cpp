#include "templatespanel.h"

#include "common/accessibility.h"
#include "common/colours.h"
#include "common/dialogs.h"
#include "common/fonts.h"
#include "common/scaling.h"
#include "common/texts.h"
#include "templates/newtemplatedialog.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QShortcut>

#include <memory>

namespace {

const QColor kHighlight(214, 237, 254);
// A font of the row texts with the line metrics of the Windows text output the lists were
// designed with (the OS/2 table's win ascent and descent): Tahoma 10 pt lines are 16 pixels,
// 7 pt lines 11, which gives the rows their designed height. On a scaled panel the lines are
// spaced as the designed ones times the scale, as the lists are, so that the rows fill their
// lists as designed although the fonts grow by whole pixels.
struct RowFont {
    QFont font;
    qreal ascent = 0;     // baseline below the top of a line
    qreal lineHeight = 0; // distance of two lines
    // The advance of each character met so far: adding them up tells quickly that a short text
    // fits on one line, without shaping it.
    std::shared_ptr<QHash<char16_t, qreal>> advances = std::make_shared<QHash<char16_t, qreal>>();
};

RowFont measureRowFont(int points, int percent)
{
    RowFont r;
    r.font = Fonts::tahomaPt(points);
    const int designPx = std::max(1, QFontInfo(r.font).pixelSize());
    r.font.setPointSizeF(points * percent / 100.0);
    r.font.setPixelSize(std::max(1, QFontInfo(r.font).pixelSize()));
    QFont design = r.font;
    design.setPixelSize(designPx);
    const Fonts::LineMetrics windows = Fonts::windowsLineMetrics(design);
    r.ascent = windows.ascent * percent / 100.0;
    r.lineHeight = std::max(1, windows.ascent + windows.descent) * percent / 100.0;
    return r;
}

RowFont rowFont(int points, int percent)
{
    static QHash<int, RowFont> measured;
    const int key = points * 100000 + percent;
    auto it = measured.find(key);
    if (it == measured.end())
        it = measured.insert(key, measureRowFont(points, percent));
    return it.value();
}

// Rows show at most this many lines of name and of comment: a longer text ends its last shown line
// with "…". Only the beginning of a text is looked at, enough to fill those lines however narrow
// its characters, so that a line of millions of characters in the file costs no more than a short
// one. The templates themselves keep their whole texts.
constexpr int kNameLines = 4;
constexpr int kCommentLines = 4;
constexpr qsizetype kShownChars = 1000;
const QString kEllipsis(Texts::Ellipsis);

// Whether `text` certainly fits on one line of `width` pixels: a short text of simple letters
// (Latin, Greek, Cyrillic and signs) whose characters' advances add up to clearly less.
bool fitsEasily(const QString &text, const RowFont &f, int width)
{
    if (text.size() > 100)
        return false;
    QHash<char16_t, qreal> &advances = *f.advances;
    qreal sum = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u >= 0x0590 || (u >= 0x0300 && u < 0x0370)) // line breaks, marks, other scripts
            return false;
        auto it = advances.constFind(u);
        if (it == advances.constEnd())
            it = advances.insert(u, QFontMetricsF(f.font).horizontalAdvance(c));
        sum += it.value();
    }
    return sum <= width * 0.9; // room for what kerning may add
}

// Breaks `text` into lines of `width` pixels the way a row shows it: centred, word-wrapped, a
// line break starting a new line and a word longer than the width broken. Appends at most
// `maxLines` lines, their tops from `top` on, and returns the number of lines the text takes
// there (at least one, also for an empty text).
int breakText(const QString &text, const RowFont &f, bool small, int width, int maxLines, qreal top,
              QList<TemplateRowText::Line> &out)
{
    width = std::max(1, width);
    const bool cut = text.size() > kShownChars;
    const QString shown = cut ? text.left(kShownChars) : text;
    const QFontMetricsF metrics(f.font);
    const auto place = [&](const QString &lineText, qreal naturalWidth, int index) {
        out.append({lineText, QPointF((width - naturalWidth) / 2, top + index * f.lineHeight + f.ascent), small});
    };
    // Most names and comments fit on one line with room to spare: no layout needed, and the line
    // is centred when it is first painted.
    if (fitsEasily(shown, f, width)) {
        out.append({shown, QPointF(TemplateRowText::Line::kCentreWhenPainted, top + f.ascent), small});
        return 1;
    }
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int count = 0;
    bool more = false;
    const QStringList paragraphs = shown.split(u'\n');
    for (qsizetype p = 0; p < paragraphs.size() && !more; ++p) {
        const QString &paragraph = paragraphs.at(p);
        QTextLayout layout(paragraph, f.font);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (count == maxLines) {
                more = true;
                break;
            }
            QString lineText = paragraph.mid(line.textStart(), line.textLength());
            // The last line that may be shown, when text follows it, ends in "…".
            const bool last = count == maxLines - 1;
            if (last && (cut || line.textStart() + line.textLength() < paragraph.size() || p + 1 < paragraphs.size())) {
                lineText = metrics.elidedText(paragraph.mid(line.textStart()) + kEllipsis, Qt::ElideRight, width);
                if (!lineText.endsWith(kEllipsis))
                    lineText = metrics.elidedText(lineText + kEllipsis, Qt::ElideRight, width);
                more = true;
            }
            while (lineText.endsWith(u' '))
                lineText.chop(1); // trailing blanks take no room in a centred line
            place(lineText, metrics.horizontalAdvance(lineText), count);
            ++count;
            ++lines;
            if (more)
                break;
        }
        layout.endLayout();
        if (lines == 0 && count < maxLines)
            ++count; // an empty paragraph still takes its line
    }
    return std::max(1, count);
}

// A row's name and, below it, its comment; a row without a name shows nothing and is one pixel high.
TemplateRowText rowText(const QString &name, const QString &comment, int width, int percent)
{
    TemplateRowText row;
    if (name.isEmpty())
        return row;
    row.lines.reserve(2);
    const RowFont nameFont = rowFont(10, percent);
    const RowFont commentFont = rowFont(7, percent);
    const qreal h1 = breakText(name, nameFont, false, width, kNameLines, 0, row.lines) * nameFont.lineHeight;
    // The comment goes below two empty small lines, which place it below a one-line name; a name
    // that wraps pushes it down by its further lines.
    const qreal further = h1 - nameFont.lineHeight;
    const qreal h2 = (2 + breakText(comment, commentFont, true, width, kCommentLines,
                                  further + 2 * commentFont.lineHeight, row.lines))
                   * commentFont.lineHeight;
    row.height = std::max(1, qRound(h1 + h2 - 10 * percent / 100.0));
    return row;
}

// Paints a template row: the background (highlighted on the chosen row) and, in the visible
// column, the lines of name and comment as the panel broke them when it filled the list.
class TemplateRowDelegate : public QStyledItemDelegate
{
public:
    TemplateRowDelegate(const CeapTemplates *templates, bool own, QList<TemplateRowText> *rows,
                        const int *percent, QObject *parent)
        : QStyledItemDelegate(parent), m_templates(templates), m_own(own), m_rows(rows), m_percent(percent)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int chosen = m_own ? m_templates->chosenOwn() : m_templates->chosenPreset();
        painter->save();
        painter->fillRect(option.rect, index.row() == chosen ? kHighlight : Colours::LightYellow);
        if (index.column() == 0 && index.row() < m_rows->size()) {
            painter->setClipRect(option.rect, Qt::IntersectClip);
            const RowFont nameFont = rowFont(10, *m_percent);
            const RowFont commentFont = rowFont(7, *m_percent);
            for (TemplateRowText::Line &line : (*m_rows)[index.row()].lines) {
                const RowFont &f = line.small ? commentFont : nameFont;
                if (line.baseline.x() == TemplateRowText::Line::kCentreWhenPainted)
                    line.baseline.setX((option.rect.width() - QFontMetricsF(f.font).horizontalAdvance(line.text)) / 2);
                painter->setFont(f.font);
                painter->setPen(line.small ? Colours::Navy : QColor(Qt::black));
                painter->drawText(option.rect.topLeft() + line.baseline, line.text);
            }
        }
        if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange)) {
            // Once the keyboard is in use, the current row of the focused list is outlined.
            painter->setClipping(false);
            painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    const CeapTemplates *m_templates;
    bool m_own;
    QList<TemplateRowText> *m_rows;
    const int *m_percent;
};

} // namespace

CeapTemplates TemplatesPanel::readOwnTemplates(const QString &folder)
{
    return readOwnTemplates(std::make_shared<DataFolder::TemplatesFolder>(folder));
}

CeapTemplates TemplatesPanel::readOwnTemplates(std::shared_ptr<DataFolder::TemplatesFolder> folder)
{
    const std::shared_ptr<CeapTemplatesReader> reader = startReadingOwnTemplates(folder);
    return ownTemplatesRead(std::move(folder), *reader);
}

std::shared_ptr<CeapTemplatesReader> TemplatesPanel::startReadingOwnTemplates(
    const std::shared_ptr<DataFolder::TemplatesFolder> &folder)
{
    CeapTemplates templates(folder);
    templates.removeInterruptedSaves();
    auto reader = std::make_shared<CeapTemplatesReader>(templates.filePath());
    if (!reader->checked().ok)
        Dialogs::showFileError(nullptr, reader->checked().path, reader->checked().reason);
    return reader;
}

CeapTemplates TemplatesPanel::ownTemplatesRead(std::shared_ptr<DataFolder::TemplatesFolder> folder,
                                               CeapTemplatesReader &reader)
{
    CeapTemplates templates(std::move(folder));
    const TemplatesFileResult result = templates.take(reader.take());
    if (!result.ok && reader.checked().ok)
        Dialogs::showFileError(nullptr, result.path, result.reason);
    return templates;
}

TemplatesPanel::TemplatesPanel(CeapTemplates templates, CeapLink link, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_templates(std::move(templates))
    , m_link(std::move(link))
{
    setObjectName(QStringLiteral("templatesPanel"));
    Accessibility::install();
    setFont(Fonts::tahoma(11));
    resize(221, 643);
    setMaximumHeight(708);

    m_presetFrame = new QFrame(this);
    m_presetFrame->setObjectName(QStringLiteral("presetFrame"));
    m_presetFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_presetFrame->setGeometry(3, 12, 214, 313);

    m_presetGrid = makeGrid(QStringLiteral("presetList"), false);
    m_presetGrid->setGeometry(8, 22, 203, 295);
    m_presetGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // its seven rows fit at every scale
    m_presetGrid->setAccessibleName(QStringLiteral("Предустановленные шаблоны"));

    m_presetTitle = new QLabel(QStringLiteral(" Предустановленные шаблоны: "), this);
    m_presetTitle->setObjectName(QStringLiteral("presetTitle"));
    m_presetTitle->setAutoFillBackground(true);
    m_presetTitle->move(8, 5);
    m_presetTitle->adjustSize();

    m_ownFrame = new QFrame(this);
    m_ownFrame->setObjectName(QStringLiteral("ownFrame"));
    m_ownFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_ownFrame->setGeometry(3, 338, 214, 302);

    m_ownGrid = makeGrid(QStringLiteral("ownList"), true);
    m_ownGrid->setGeometry(10, 350, 201, 254);
    m_ownGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_ownGrid->setAccessibleName(QStringLiteral("Мои шаблоны"));

    m_ownTitle = new QLabel(QStringLiteral(" Мои шаблоны: "), this);
    m_ownTitle->setObjectName(QStringLiteral("ownTitle"));
    m_ownTitle->setAutoFillBackground(true);
    m_ownTitle->move(8, 331);
    m_ownTitle->adjustSize();

    m_createButton = new QPushButton(QStringLiteral("Создать"), this);
    m_createButton->setObjectName(QStringLiteral("createButton"));
    m_createButton->setGeometry(8, 610, 99, 25);
    connect(m_createButton, &QPushButton::clicked, this, &TemplatesPanel::createTemplate);

    m_deleteButton = new QPushButton(QStringLiteral("Удалить"), this);
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_deleteButton->setGeometry(110, 610, 101, 25);
    connect(m_deleteButton, &QPushButton::clicked, this, &TemplatesPanel::deleteTemplate);
    Accessibility::letEnterClickButtons(this);

    m_percent = Scaling::applyRule(this, Scaling::TemplatesPanelRule);

    for (QTableWidget *grid : {m_presetGrid, m_ownGrid}) {
        grid->setColumnWidth(0, m_presetGrid->width() - 4);
        for (int c = 1; c < 4; ++c)
            grid->setColumnHidden(c, true);
    }
    fillGrid(m_presetGrid, CeapTemplates::presets());
    fillGrid(m_ownGrid, m_templates.own());
    updateDeleteButton();
    layOut();
}

QTableWidget *TemplatesPanel::makeGrid(const QString &name, bool own)
{
    auto *grid = new QTableWidget(0, 4, this);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setWordWrap(true);
    QPalette pal = grid->palette();
    pal.setColor(QPalette::Base, Colours::LightYellow);
    grid->setPalette(pal);
    grid->setItemDelegate(new TemplateRowDelegate(&m_templates, own, own ? &m_ownRows : &m_presetRows, &m_percent, grid));
    // A click chooses a row, as Space does on the current row; activating it (a double click,
    // Enter) applies it. The arrows move the current row, Tab goes on to the next control.
    connect(grid, &QTableWidget::cellClicked, this, [this, grid](int row, int) { selectRow(grid, row); });
    connect(grid, &QAbstractItemView::activated, this, [this, grid](const QModelIndex &index) {
        applyRow(grid, index.row());
    });
    auto *choose = new QShortcut(QKeySequence(Qt::Key_Space), grid);
    choose->setContext(Qt::WidgetShortcut);
    connect(choose, &QShortcut::activated, this, [this, grid] {
        if (grid->currentRow() >= 0)
            selectRow(grid, grid->currentRow());
    });
    grid->setTabKeyNavigation(false);
    return grid;
}

void TemplatesPanel::fillGrid(QTableWidget *grid, const QList<CeapTemplate> &rows)
{
    // The cells of column 0 and of the name; comment and selection string stay with the
    // templates, which the painting and the applying read (a file of thousands of templates would
    // otherwise cost thousands of cells more at every filling).
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const CeapTemplate &t = rows.at(r);
        const QString cells[2] = {t.column0, t.name};
        for (int c = 0; c < 2; ++c) {
            QTableWidgetItem *item = grid->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                grid->setItem(r, c, item);
            }
            item->setText(cells[c]);
        }
    }
    updateRowHeights(grid);
    grid->viewport()->update();
}

void TemplatesPanel::updateRowHeights(QTableWidget *grid)
{
    const QList<CeapTemplate> &rows = grid == m_presetGrid ? CeapTemplates::presets() : m_templates.own();
    QList<TemplateRowText> &texts = grid == m_presetGrid ? m_presetRows : m_ownRows;
    const int width = grid->columnWidth(0) - (grid->showGrid() ? 1 : 0);
    texts.clear();
    texts.reserve(rows.size());
    QHash<int, int> rowsOfHeight;
    for (const CeapTemplate &row : rows) {
        texts.append(rowText(row.name, row.comment, width, m_percent));
        ++rowsOfHeight[texts.last().height];
    }
    // The height most rows have becomes every row's, in one step; only the other rows are then set
    // one by one, since each such setting costs time in proportion to the rows of the list.
    int common = 1;
    for (auto it = rowsOfHeight.cbegin(); it != rowsOfHeight.cend(); ++it)
        if (it.value() > rowsOfHeight.value(common))
            common = it.key();
    grid->verticalHeader()->setDefaultSectionSize(common);
    for (int r = 0; r < texts.size() && r < grid->rowCount(); ++r)
        if (texts.at(r).height != common)
            grid->setRowHeight(r, texts.at(r).height);
}

void TemplatesPanel::setCreateDialog(NewTemplateDialog *dialog)
{
    m_createDialog = dialog;
}

void TemplatesPanel::setCreateDialogSource(std::function<NewTemplateDialog *()> source)
{
    m_createDialog = nullptr;
    m_createDialogSource = std::move(source);
}

void TemplatesPanel::loadOwnTemplates()
{
    const TemplatesFileResult result = m_templates.load();
    fillGrid(m_ownGrid, m_templates.own());
    // At start the panel is still hidden: the box then stands on its own in the screen's centre.
    if (!result.ok)
        Dialogs::showFileError(isVisible() ? this : nullptr, result.path, result.reason);
}

void TemplatesPanel::updateDeleteButton()
{
    m_deleteButton->setEnabled(m_templates.canDelete());
}

void TemplatesPanel::showOwnTemplates()
{
    fillGrid(m_ownGrid, m_templates.own());
    updateDeleteButton();
}

void TemplatesPanel::refreshOwnTemplates()
{
    // A file that cannot be read now is reported when a change needs it.
    if (m_templates.refresh().refreshed)
        showOwnTemplates();
}

bool TemplatesPanel::addTemplate(const CeapTemplate &row, QWidget *owner)
{
    owner = owner ? owner : this;
    TemplatesFileResult result;
    {
        Dialogs::BusyFileWait wait(owner);
        result = m_templates.create(row, wait.keepWaiting());
    }
    showOwnTemplates();
    if (result.full) {
        Dialogs::showWarning(owner, CeapTemplates::fullListText(m_templates.ownTemplateCount()));
        return false;
    }
    reportChange(result, row.name, false, owner);
    return true;
}

void TemplatesPanel::reportChange(const TemplatesFileResult &result, const QString &name, bool deleting, QWidget *owner)
{
    if (!result.copiedTo.isEmpty())
        Dialogs::showTemplatesCopied(owner, result.copiedTo);
    if (result.ok)
        return;
    const QString notDone = (deleting ? QStringLiteral("Шаблон \"%1\" не удалён.") : QStringLiteral("Шаблон \"%1\" не сохранён."))
                                .arg(Texts::shownName(name));
    if (result.cancelled)
        Dialogs::showWarning(owner, notDone + u' ' + result.reason);
    else
        Dialogs::showFileError(owner, result.path, result.reason + u'\n' + notDone);
}

void TemplatesPanel::selectRow(QTableWidget *grid, int row)
{
    if (grid == m_presetGrid)
        m_templates.choosePreset(row);
    else
        m_templates.chooseOwn(row);
    grid->viewport()->update();
    updateDeleteButton();
}

void TemplatesPanel::applyRow(QTableWidget *grid, int row)
{
    const QList<CeapTemplate> &rows = grid == m_presetGrid ? CeapTemplates::presets() : m_templates.own();
    if (row < 0 || row >= rows.size() || rows.at(row).name.isEmpty() || !m_link.applySelection)
        return;
    m_link.applySelection(rows.at(row).selection);
}

void TemplatesPanel::createTemplate()
{
    if (!m_createDialog && !m_createDialogSource)
        return;
    refreshOwnTemplates();
    if (!m_templates.canCreate()) {
        Dialogs::showWarning(this, CeapTemplates::fullListText(m_templates.ownTemplateCount()));
        return;
    }
    if (!m_createDialog)
        m_createDialog = m_createDialogSource();
    m_createDialog->fill(m_link.currentCode ? m_link.currentCode() : QString(),
                         m_link.currentSelection ? m_link.currentSelection() : QString());
    // The dialog names the template, the panel saves it; the dialog closes once it is saved (a
    // full list keeps it open with what was typed).
    const QMetaObject::Connection saving =
        connect(m_createDialog, &NewTemplateDialog::templateNamed, this, [this](const CeapTemplate &row) {
            if (addTemplate(row, m_createDialog))
                m_createDialog->accept();
        });
    m_createDialog->exec();
    disconnect(saving);
}

void TemplatesPanel::deleteTemplate()
{
    if (m_templates.canDelete()) {
        const QString fullName = m_templates.own().at(m_templates.chosenOwn()).name;
        const QString name = Texts::shownName(fullName);
        const QString text = QStringLiteral("Сейчас программа УДАЛИТ, выбранный Вами Ваш шаблон.\n\"") + name
                             + QStringLiteral("\"\nВы уверены, что хотите это сделать?");
        if (Dialogs::askConfirmation(this, text)) {
            TemplatesFileResult result;
            {
                Dialogs::BusyFileWait wait(this);
                result = m_templates.deleteChosen(wait.keepWaiting());
            }
            fillGrid(m_ownGrid, m_templates.own());
            reportChange(result, fullName, true, this);
            if (result.ok && result.gone)
                Dialogs::showWarning(this, QStringLiteral("Шаблона \"%1\" в файле шаблонов уже нет: его удалили в другом "
                                                          "окне программы. Список шаблонов обновлён.")
                                               .arg(name));
        }
    }
    updateDeleteButton();
}

void TemplatesPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refreshOwnTemplates();
}

void TemplatesPanel::layOut()
{
    // The places after scaling become the layout: the presets keep their height, the own list
    // takes every pixel the panel grows by, and the buttons stay below it at their size. The
    // titles stand over the frames' top edges where they were placed.
    const QRect presetFrame = m_presetFrame->geometry();
    const QRect ownFrame = m_ownFrame->geometry();
    const QRect ownGrid = m_ownGrid->geometry();
    const QRect create = m_createButton->geometry();
    const QRect remove = m_deleteButton->geometry();
    // `inner` inside `outer` at its place
    const auto inset = [](QLayout *inner, const QRect &innerRect, const QRect &outer, bool bottomToo = true) {
        inner->setContentsMargins(innerRect.left() - outer.left(), innerRect.top() - outer.top(),
                                  outer.right() - innerRect.right(), bottomToo ? outer.bottom() - innerRect.bottom() : 0);
        return inner;
    };

    auto *presets = new QGridLayout;
    presets->addWidget(m_presetFrame, 0, 0);
    auto *presetGrid = new QVBoxLayout;
    presetGrid->addWidget(m_presetGrid);
    presets->addLayout(inset(presetGrid, m_presetGrid->geometry(), presetFrame), 0, 0);
    presets->setRowMinimumHeight(0, presetFrame.height());

    auto *ownColumn = new QVBoxLayout;
    ownColumn->setSpacing(create.top() - ownGrid.bottom() - 1);
    auto *grid = new QVBoxLayout;
    grid->addWidget(m_ownGrid);
    ownColumn->addLayout(inset(grid, ownGrid, ownFrame, false), 1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(remove.left() - create.right() - 1);
    m_createButton->setFixedSize(create.size());
    m_deleteButton->setFixedSize(remove.size());
    buttons->addWidget(m_createButton);
    buttons->addWidget(m_deleteButton);
    buttons->addStretch(1);
    buttons->setContentsMargins(create.left() - ownFrame.left(), 0, 0, ownFrame.bottom() - create.bottom());
    ownColumn->addLayout(buttons);
    auto *own = new QGridLayout;
    own->addWidget(m_ownFrame, 0, 0);
    own->addLayout(ownColumn, 0, 0);

    auto *panel = new QVBoxLayout(this);
    panel->setSizeConstraint(QLayout::SetNoConstraint);
    panel->setContentsMargins(presetFrame.left(), presetFrame.top(), width() - presetFrame.right() - 1,
                              height() - ownFrame.bottom() - 1);
    panel->setSpacing(ownFrame.top() - presetFrame.bottom() - 1);
    panel->addLayout(presets);
    panel->addLayout(own, 1);
}
