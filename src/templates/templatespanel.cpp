#include "templatespanel.h"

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
        const int tag = m_own ? m_templates->ownTag() : m_templates->presetTag();
        painter->save();
        painter->fillRect(option.rect, index.row() == tag ? kHighlight : kBackground);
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
        painter->restore();
    }

private:
    const CeapTemplates *m_templates;
    bool m_own;
    const int *m_percent;
};

} // namespace

TemplatesPanel::TemplatesPanel(const QString &folder, CeapLink link, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_templates(folder)
    , m_link(std::move(link))
{
    setObjectName(QStringLiteral("TForm10"));
    setFont(Fonts::tahoma(11));
    resize(221, 643);
    setMaximumHeight(708);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(3, 12, 214, 313);

    sgTampl = makeGrid(QStringLiteral("sgTampl"), false);
    sgTampl->setGeometry(8, 22, 203, 295);
    sgTampl->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    Label12 = new QLabel(QStringLiteral(" Предустановленные шаблоны: "), this);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setAutoFillBackground(true);
    Label12->move(8, 5);
    Label12->adjustSize();

    Bevel2 = new QFrame(this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel2->setGeometry(3, 338, 214, 302);

    sgMyTampl = makeGrid(QStringLiteral("sgMyTampl"), true);
    sgMyTampl->setGeometry(10, 350, 201, 254);
    sgMyTampl->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    Label1 = new QLabel(QStringLiteral(" Мои шаблоны: "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAutoFillBackground(true);
    Label1->move(8, 331);
    Label1->adjustSize();

    btCreateVD = new QPushButton(QStringLiteral("Создать"), this);
    btCreateVD->setObjectName(QStringLiteral("btCreateVD"));
    btCreateVD->setGeometry(8, 610, 99, 25);
    connect(btCreateVD, &QPushButton::clicked, this, &TemplatesPanel::btCreateVDClick);

    btDelVD = new QPushButton(QStringLiteral("Удалить"), this);
    btDelVD->setObjectName(QStringLiteral("btDelVD"));
    btDelVD->setGeometry(110, 610, 101, 25);
    connect(btDelVD, &QPushButton::clicked, this, &TemplatesPanel::btDelVDClick);

    m_percent = Scaling::applyRule(this, Scaling::TemplatesPanelRule);

    for (QTableWidget *grid : {sgTampl, sgMyTampl}) {
        grid->setColumnWidth(0, sgTampl->width() - 4);
        for (int c = 1; c < 4; ++c)
            grid->setColumnHidden(c, true);
    }
    fillGrid(sgTampl, CeapTemplates::presets());
    fillGrid(sgMyTampl, m_templates.own());
    LoadMyTampls();
    CheckButtDelCond();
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
    connect(grid, &QTableWidget::cellClicked, this, [this, grid](int row, int) { sgTamplClick(grid, row); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, grid](int row, int) { sgTamplDblClick(grid, row); });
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
    const QList<CeapTemplate> &rows = grid == sgTampl ? CeapTemplates::presets() : m_templates.own();
    const int width = grid->columnWidth(0) - (grid->showGrid() ? 1 : 0);
    for (int r = 0; r < rows.size() && r < grid->rowCount(); ++r)
        grid->setRowHeight(r, rowHeightFor(rows.at(r).name, rows.at(r).comment, width, m_percent));
}

void TemplatesPanel::setCreateDialog(NewTemplateDialog *dialog)
{
    m_createDialog = dialog;
}

void TemplatesPanel::LoadMyTampls()
{
    const TemplatesFileResult result = m_templates.loadMyTampls();
    fillGrid(sgMyTampl, m_templates.own());
    // At start the panel is still hidden: the box then stands on its own in the screen's centre.
    if (!result.ok)
        Dialogs::showFileError(isVisible() ? this : nullptr, result.path, result.reason);
}

bool TemplatesPanel::SaveMyTampls(QWidget *owner)
{
    const TemplatesFileResult result = m_templates.saveMyTampls();
    if (!result.ok)
        Dialogs::showFileError(owner ? owner : (isVisible() ? this : nullptr), result.path, result.reason);
    return result.ok;
}

void TemplatesPanel::CheckButtDelCond()
{
    btDelVD->setEnabled(m_templates.canDelete());
}

void TemplatesPanel::showMyTampls()
{
    fillGrid(sgMyTampl, m_templates.own());
    CheckButtDelCond();
}

void TemplatesPanel::sgTamplClick(QTableWidget *grid, int row)
{
    if (grid == sgTampl)
        m_templates.setPresetTag(row);
    else
        m_templates.setOwnTag(row);
    grid->viewport()->update();
    CheckButtDelCond();
}

void TemplatesPanel::sgTamplDblClick(QTableWidget *grid, int row)
{
    const QList<CeapTemplate> &rows = grid == sgTampl ? CeapTemplates::presets() : m_templates.own();
    if (row < 0 || row >= rows.size() || rows.at(row).name.isEmpty() || !m_link.applySelection)
        return;
    m_link.applySelection(rows.at(row).selection);
}

void TemplatesPanel::btCreateVDClick()
{
    if (!m_createDialog)
        return;
    if (!m_templates.canCreate()) {
        Dialogs::showWarning(this, CeapTemplates::fullListText());
        return;
    }
    m_createDialog->fill(m_link.currentCode ? m_link.currentCode() : QString(),
                         m_link.currentSelection ? m_link.currentSelection() : QString());
    m_createDialog->exec();
}

void TemplatesPanel::btDelVDClick()
{
    if (m_templates.canDelete()) {
        const QString name = m_templates.own().at(m_templates.ownTag()).name;
        const QString text = QStringLiteral("Сейчас программа УДАЛИТ, выбранный Вами Ваш шаблон.\n\"") + name
                             + QStringLiteral("\"\nВы уверены, что хотите это сделать?");
        if (Dialogs::askConfirmation(this, text)) {
            const TemplatesFileResult result = m_templates.deleteChosen();
            fillGrid(sgMyTampl, m_templates.own());
            if (!result.ok)
                Dialogs::showFileError(this, result.path, result.reason);
        }
    }
    CheckButtDelCond();
}

void TemplatesPanel::rememberAnchors()
{
    m_anchorBase = size();
    m_anchored = {
        {Bevel1, Bevel1->geometry(), true, false, false},
        {sgTampl, sgTampl->geometry(), true, false, false},
        {Bevel2, Bevel2->geometry(), true, true, false},
        {sgMyTampl, sgMyTampl->geometry(), true, true, false},
        {btCreateVD, btCreateVD->geometry(), false, false, true},
        {btDelVD, btDelVD->geometry(), false, false, true},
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
