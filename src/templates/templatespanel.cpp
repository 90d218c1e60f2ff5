#include "templatespanel.h"

#include "common/accessibility.h"
#include "common/dialogs.h"
#include "common/fonts.h"
#include "common/scaling.h"
#include "templates/newtemplatedialog.h"

#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QFontInfo>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QKeyEvent>

namespace {

const QColor kHighlight(214, 237, 254);
const QColor kBackground(255, 255, 225);
const QColor kNavy(0, 0, 128);
// A font of the row texts with the line metrics of the Windows text output the lists were
// designed with (the OS/2 table's win ascent and descent): Tahoma 10 pt lines are 16 pixels,
// 7 pt lines 11, which gives the rows their designed height.
struct RowFont {
    QFont font;
    int ascent = 0;     // baseline below the top of a line
    int lineHeight = 0; // distance of two lines
    int fontAscent = 0; // the ascent Qt lays the glyphs out with
};

RowFont measureRowFont(int points, int percent)
{
    RowFont r;
    r.font = Fonts::tahomaPt(points);
    r.font.setPointSizeF(points * percent / 100.0);
    const int px = std::max(1, QFontInfo(r.font).pixelSize());
    r.font.setPixelSize(px);
    const QFontMetrics fm(r.font);
    r.fontAscent = fm.ascent();
    r.ascent = fm.ascent();
    int descent = fm.descent();
    const QRawFont raw = QRawFont::fromFont(r.font);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    if (os2.size() >= 78 && raw.unitsPerEm() > 0) {
        const auto u16 = [&os2](int at) { return (uchar(os2.at(at)) << 8) | uchar(os2.at(at + 1)); };
        r.ascent = qRound(u16(74) * px / raw.unitsPerEm());
        descent = qRound(u16(76) * px / raw.unitsPerEm());
    }
    r.lineHeight = std::max(1, r.ascent + descent);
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

// Lays `text` out centred and word-wrapped into `width` pixels, one line per `lineHeight`, and
// draws it at `topLeft` when a painter is given. A line break starts a new line; a word longer
// than the width is broken. Returns the height of the lines.
int textBlock(const QString &text, const RowFont &f, int width, QPainter *painter = nullptr, QPoint topLeft = {})
{
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int y = 0;
    for (const QString &paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, f.font);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1, width));
            line.setPosition(QPointF(0, y + lines * f.lineHeight + f.ascent - f.fontAscent));
            ++lines;
        }
        layout.endLayout();
        if (painter)
            layout.draw(painter, topLeft);
        y += std::max(1, lines) * f.lineHeight;
    }
    return y;
}

// The comment goes into the same rectangle as the name, below two empty small lines.
QString commentText(const QString &comment)
{
    return QStringLiteral("\n\n") + comment;
}

// A row shows its name and, below it, its comment; a row without a name is one pixel high.
int rowHeightFor(const QString &name, const QString &comment, int width, int percent)
{
    if (name.isEmpty())
        return 1;
    const int h1 = textBlock(name, rowFont(10, percent), width);
    const int h2 = textBlock(commentText(comment), rowFont(7, percent), width);
    return std::max(1, h1 + h2 - 10);
}

// Paints a template row: the background (highlighted on the chosen row) and, in the visible
// column, the name with the comment below it.
class TemplateRowDelegate : public QStyledItemDelegate
{
public:
    TemplateRowDelegate(const CeapTemplates *templates, bool own, const int *percent, QObject *parent)
        : QStyledItemDelegate(parent), m_templates(templates), m_own(own), m_percent(percent)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (m_templates->isLoading())
            return;
        const int chosen = m_own ? m_templates->chosenOwn() : m_templates->chosenPreset();
        painter->save();
        painter->fillRect(option.rect, index.row() == chosen ? kHighlight : kBackground);
        const QString name = index.siblingAtColumn(1).data().toString();
        if (index.column() == 0 && !name.isEmpty()) {
            painter->setClipRect(option.rect, Qt::IntersectClip);
            const RowFont nameFont = rowFont(10, *m_percent);
            painter->setPen(Qt::black);
            const int h1 = textBlock(name, nameFont, option.rect.width(), painter, option.rect.topLeft());
            // The two empty small lines put the comment below a one-line name; a name that wraps
            // pushes the comment down by its further lines.
            const int further = std::max(0, h1 - nameFont.lineHeight);
            painter->setPen(kNavy);
            textBlock(commentText(index.siblingAtColumn(2).data().toString()), rowFont(7, *m_percent),
                      option.rect.width(), painter, option.rect.topLeft() + QPoint(0, further));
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
    const int *m_percent;
};

} // namespace

TemplatesPanel::TemplatesPanel(const QString &folder, CeapLink link, QWidget *parent)
    : TemplatesPanel(CeapTemplates(folder), std::move(link), parent)
{
    loadOwnTemplates();
    updateDeleteButton();
}

CeapTemplates TemplatesPanel::readOwnTemplates(const QString &folder)
{
    CeapTemplates templates(folder);
    const TemplatesFileResult result = templates.load();
    if (!result.ok)
        Dialogs::showFileError(nullptr, result.path, result.reason);
    return templates;
}

TemplatesPanel::TemplatesPanel(CeapTemplates templates, CeapLink link, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_templates(std::move(templates))
    , m_link(std::move(link))
{
    setObjectName(QStringLiteral("TForm10"));
    Accessibility::install();
    setFont(Fonts::tahoma(11));
    resize(221, 643);
    setMaximumHeight(708);

    m_presetFrame = new QFrame(this);
    m_presetFrame->setObjectName(QStringLiteral("Bevel1"));
    m_presetFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_presetFrame->setGeometry(3, 12, 214, 313);

    m_presetGrid = makeGrid(QStringLiteral("sgTampl"), false);
    m_presetGrid->setGeometry(8, 22, 203, 295);
    m_presetGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_presetGrid->setAccessibleName(QStringLiteral("Предустановленные шаблоны"));

    m_presetTitle = new QLabel(QStringLiteral(" Предустановленные шаблоны: "), this);
    m_presetTitle->setObjectName(QStringLiteral("Label12"));
    m_presetTitle->setAutoFillBackground(true);
    m_presetTitle->move(8, 5);
    m_presetTitle->adjustSize();

    m_ownFrame = new QFrame(this);
    m_ownFrame->setObjectName(QStringLiteral("Bevel2"));
    m_ownFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_ownFrame->setGeometry(3, 338, 214, 302);

    m_ownGrid = makeGrid(QStringLiteral("sgMyTampl"), true);
    m_ownGrid->setGeometry(10, 350, 201, 254);
    m_ownGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_ownGrid->setAccessibleName(QStringLiteral("Мои шаблоны"));

    m_ownTitle = new QLabel(QStringLiteral(" Мои шаблоны: "), this);
    m_ownTitle->setObjectName(QStringLiteral("Label1"));
    m_ownTitle->setAutoFillBackground(true);
    m_ownTitle->move(8, 331);
    m_ownTitle->adjustSize();

    m_createButton = new QPushButton(QStringLiteral("Создать"), this);
    m_createButton->setObjectName(QStringLiteral("btCreateVD"));
    m_createButton->setGeometry(8, 610, 99, 25);
    connect(m_createButton, &QPushButton::clicked, this, &TemplatesPanel::createTemplate);

    m_deleteButton = new QPushButton(QStringLiteral("Удалить"), this);
    m_deleteButton->setObjectName(QStringLiteral("btDelVD"));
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
    rememberAnchors();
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
    pal.setColor(QPalette::Base, kBackground);
    grid->setPalette(pal);
    grid->setItemDelegate(new TemplateRowDelegate(&m_templates, own, &m_percent, grid));
    connect(grid, &QTableWidget::cellClicked, this, [this, grid](int row, int) { selectRow(grid, row); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, grid](int row, int) { applyRow(grid, row); });
    grid->installEventFilter(this);
    grid->setTabKeyNavigation(false); // Tab goes on to the next control; the arrows move the row
    return grid;
}

void TemplatesPanel::fillGrid(QTableWidget *grid, const QList<CeapTemplate> &rows)
{
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const CeapTemplate &t = rows.at(r);
        const QString cells[4] = {t.column0, t.name, t.comment, t.selection};
        for (int c = 0; c < 4; ++c) {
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
    const int width = grid->columnWidth(0) - (grid->showGrid() ? 1 : 0);
    for (int r = 0; r < rows.size() && r < grid->rowCount(); ++r)
        grid->setRowHeight(r, rowHeightFor(rows.at(r).name, rows.at(r).comment, width, m_percent));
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

bool TemplatesPanel::saveOwnTemplates(QWidget *owner)
{
    const TemplatesFileResult result = m_templates.save();
    if (!result.ok)
        Dialogs::showFileError(owner ? owner : (isVisible() ? this : nullptr), result.path, result.reason);
    return result.ok;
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
    if (!m_templates.canCreate()) {
        Dialogs::showWarning(this, CeapTemplates::fullListText());
        return;
    }
    if (!m_createDialog)
        m_createDialog = m_createDialogSource();
    m_createDialog->fill(m_link.currentCode ? m_link.currentCode() : QString(),
                         m_link.currentSelection ? m_link.currentSelection() : QString());
    m_createDialog->exec();
}

void TemplatesPanel::deleteTemplate()
{
    if (m_templates.canDelete()) {
        const QString name = m_templates.own().at(m_templates.chosenOwn()).name;
        const QString text = QStringLiteral("Сейчас программа УДАЛИТ, выбранный Вами Ваш шаблон.\n\"") + name
                             + QStringLiteral("\"\nВы уверены, что хотите это сделать?");
        if (Dialogs::askConfirmation(this, text)) {
            const TemplatesFileResult result = m_templates.deleteChosen();
            fillGrid(m_ownGrid, m_templates.own());
            if (!result.ok)
                Dialogs::showFileError(this, result.path, result.reason);
        }
    }
    updateDeleteButton();
}

bool TemplatesPanel::eventFilter(QObject *watched, QEvent *event)
{
    // On a list the arrows move the current row, Space chooses it as a click does and Enter
    // applies it as a double click does.
    auto *grid = qobject_cast<QTableWidget *>(watched);
    if (grid && (grid == m_presetGrid || grid == m_ownGrid) && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::NoModifier && grid->currentRow() >= 0) {
            if (key->key() == Qt::Key_Space) {
                selectRow(grid, grid->currentRow());
                return true;
            }
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                applyRow(grid, grid->currentRow());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TemplatesPanel::rememberAnchors()
{
    m_anchorBase = size();
    m_anchored = {
        {m_presetFrame, m_presetFrame->geometry(), true, false, false},
        {m_presetGrid, m_presetGrid->geometry(), true, false, false},
        {m_ownFrame, m_ownFrame->geometry(), true, true, false},
        {m_ownGrid, m_ownGrid->geometry(), true, true, false},
        {m_createButton, m_createButton->geometry(), false, false, true},
        {m_deleteButton, m_deleteButton->geometry(), false, false, true},
    };
}

void TemplatesPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_anchorBase.isEmpty())
        return;
    const int dx = width() - m_anchorBase.width();
    const int dy = height() - m_anchorBase.height();
    for (const Anchored &a : m_anchored) {
        QRect r = a.rect;
        if (a.growWidth)
            r.setWidth(std::max(0, r.width() + dx));
        if (a.growHeight)
            r.setHeight(std::max(0, r.height() + dy));
        if (a.moveDown)
            r.translate(0, dy);
        a.widget->setGeometry(r);
    }
}
