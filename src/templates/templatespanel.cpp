#include "templatespanel.h"

#include "common/accessibility.h"
#include "common/colours.h"
#include "common/dialogs.h"
#include "common/fonts.h"
#include "common/scaling.h"
#include "common/texts.h"
#include "templates/newtemplatedialog.h"

#include <QBoxLayout>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <tuple>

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

// Paints a template row as a cell of a ruled table: the background (highlighted on the chosen
// row) and the lines of name and comment as the panel broke them when it filled the list. The
// cell leaves its row's last pixel column and line to the rules, which the list draws.
class TemplateRowDelegate : public QStyledItemDelegate
{
public:
    TemplateRowDelegate(const TemplateListView *view, QList<TemplateRowText> *rows, const int *percent)
        : QStyledItemDelegate(const_cast<TemplateListView *>(view)), m_view(view), m_rows(rows), m_percent(percent)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return QSize(m_view->columnWidth(), index.row() < m_rows->size() ? m_rows->at(index.row()).height : 1);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect cell(option.rect.left(), option.rect.top(), m_view->columnWidth() - 1, option.rect.height() - 1);
        painter->save();
        painter->fillRect(cell, (option.state & QStyle::State_Selected) ? kHighlight : Colours::LightYellow);
        if (index.row() < m_rows->size()) {
            painter->setClipRect(cell, Qt::IntersectClip);
            const RowFont nameFont = rowFont(10, *m_percent);
            const RowFont commentFont = rowFont(7, *m_percent);
            for (TemplateRowText::Line &line : (*m_rows)[index.row()].lines) {
                const RowFont &f = line.small ? commentFont : nameFont;
                if (line.baseline.x() == TemplateRowText::Line::kCentreWhenPainted)
                    line.baseline.setX((cell.width() - QFontMetricsF(f.font).horizontalAdvance(line.text)) / 2);
                painter->setFont(f.font);
                painter->setPen(line.small ? Colours::Navy : QColor(Qt::black));
                painter->drawText(cell.topLeft() + line.baseline, line.text);
            }
        }
        if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange)) {
            // Once the keyboard is in use, the current row of the focused list is outlined.
            painter->setClipping(false);
            painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(cell.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    const TemplateListView *m_view;
    QList<TemplateRowText> *m_rows;
    const int *m_percent;
};

} // namespace

TemplateListView::TemplateListView(int columnWidth, QWidget *parent) : QListView(parent), m_columnWidth(columnWidth)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(false);
    setTabKeyNavigation(false);
}

QItemSelectionModel::SelectionFlags TemplateListView::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    // A row is chosen by a click and by Space only: the arrows move the current row alone, and a
    // click beside the rows or a change of the list from the program chooses nothing.
    if (!index.isValid() || !event)
        return QItemSelectionModel::NoUpdate;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return QItemSelectionModel::ClearAndSelect;
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent *>(event)->key();
        return key == Qt::Key_Space || key == Qt::Key_Select ? QItemSelectionModel::ClearAndSelect
                                                              : QItemSelectionModel::NoUpdate;
    }
    default:
        return QItemSelectionModel::NoUpdate;
    }
}

void TemplateListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    // The rules of a table: a line below each row across the column, and one at the column's right
    // edge down to the last row, in the colour the style gives a table's grid.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor colour = QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    QPainter painter(viewport());
    painter.setPen(QPen(colour, 1, Qt::SolidLine));
    const QRect area = event->rect();
    const int right = m_columnWidth - 1 - horizontalOffset();
    int bottom = -1; // of the last row drawn
    if (const QModelIndex first = indexAt(QPoint(0, area.top())); first.isValid()) {
        for (int r = first.row(); r < model()->rowCount(); ++r) {
            const QRect row = visualRect(model()->index(r, 0));
            if (row.top() > area.bottom())
                break;
            painter.drawLine(area.left(), row.bottom(), std::min(area.right(), right), row.bottom());
            bottom = row.bottom();
        }
    }
    if (bottom >= area.top())
        painter.drawLine(right, area.top(), right, std::min(area.bottom(), bottom));
}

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
    // By its rule, but never so small that a text designed at 8 pixels or more falls below 8: the
    // templates' names, 10 pixels in the design, are the smallest of those.
    m_percent = std::max(Scaling::percent(Scaling::primaryScreenHeight(), Scaling::TemplatesPanelRule),
                         int(std::ceil(Scaling::LeastTextPx * 100.0 / 10)));
    buildLayout();
    Accessibility::letEnterClickButtons(this);

    fillList(m_presetList, CeapTemplates::presets());
    fillList(m_ownList, m_templates.own());
    showChosenRows();
    updateDeleteButton();

    connect(&m_change, &FileChange::runningChanged, this, &TemplatesPanel::changeRunning);
}

void TemplatesPanel::buildLayout()
{
    // The design's places at 100 %, scaled as a whole: every length by the panel's percentage,
    // the fonts in whole pixels. The presets keep their height, the own list takes every pixel
    // the panel grows by, and the buttons stay below it at their size; the titles stand over the
    // frames' top edges.
    const int pc = m_percent;
    const auto s = [pc](int length) { return Scaling::scaled(length, pc); };
    const auto at = [&s](int x, int y, int w, int h) { return QRect(s(x), s(y), s(w), s(h)); };
    const QFont designFont = Fonts::tahoma(11);
    setFont(designFont);
    // The titles over the frames' edges take the design's size at first, scaled below.
    const auto title = [this](const QString &text, const QString &name) {
        auto *label = new QLabel(text, this);
        label->setObjectName(name);
        label->setAutoFillBackground(true);
        label->resize(label->sizeHint());
        return label;
    };
    m_presetTitle = title(QStringLiteral(" Предустановленные шаблоны: "), QStringLiteral("presetTitle"));
    m_ownTitle = title(QStringLiteral(" Мои шаблоны: "), QStringLiteral("ownTitle"));
    QFont font = designFont;
    font.setPixelSize(std::max(1, s(designFont.pixelSize())));
    setFont(font);
    resize(s(221), s(643)); // the main window it docks to gives it its height

    const QRect presetFrame = at(3, 12, 214, 313);
    const QRect presetList = at(8, 22, 203, 295);
    const QRect ownFrame = at(3, 338, 214, 302);
    const QRect ownList = at(10, 350, 201, 254);
    const QRect create = at(8, 610, 99, 25);
    const QRect remove = at(110, 610, 101, 25);

    m_presetFrame = new QFrame(this);
    m_presetFrame->setObjectName(QStringLiteral("presetFrame"));
    m_presetFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_presetList = makeList(&m_presetModel, QStringLiteral("presetList"), QStringLiteral("Предустановленные шаблоны"),
                            false);
    m_presetList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // its seven rows fit at every scale
    m_ownFrame = new QFrame(this);
    m_ownFrame->setObjectName(QStringLiteral("ownFrame"));
    m_ownFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_ownList = makeList(&m_ownModel, QStringLiteral("ownList"), QStringLiteral("Мои шаблоны"), true);
    m_ownList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_createButton = new QPushButton(QStringLiteral("Создать"), this);
    m_createButton->setObjectName(QStringLiteral("createButton"));
    m_createButton->setFixedSize(create.size());
    connect(m_createButton, &QPushButton::clicked, this, &TemplatesPanel::createTemplate);
    m_deleteButton = new QPushButton(QStringLiteral("Удалить"), this);
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_deleteButton->setFixedSize(remove.size());
    connect(m_deleteButton, &QPushButton::clicked, this, &TemplatesPanel::deleteTemplate);
    // The lists come after the frames, so that they stand in front of them.
    m_presetList->raise();
    m_ownList->raise();

    // `inner` inside `outer` at its place
    const auto inset = [](QLayout *inner, const QRect &innerRect, const QRect &outer, bool bottomToo = true) {
        inner->setContentsMargins(innerRect.left() - outer.left(), innerRect.top() - outer.top(),
                                  outer.right() - innerRect.right(), bottomToo ? outer.bottom() - innerRect.bottom() : 0);
        return inner;
    };
    auto *presets = new QGridLayout;
    presets->addWidget(m_presetFrame, 0, 0);
    auto *presetColumn = new QVBoxLayout;
    presetColumn->addWidget(m_presetList);
    presets->addLayout(inset(presetColumn, presetList, presetFrame), 0, 0);
    presets->setRowMinimumHeight(0, presetFrame.height());

    auto *ownColumn = new QVBoxLayout;
    ownColumn->setSpacing(create.top() - ownList.bottom() - 1);
    auto *ownListColumn = new QVBoxLayout;
    ownListColumn->addWidget(m_ownList);
    ownColumn->addLayout(inset(ownListColumn, ownList, ownFrame, false), 1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(remove.left() - create.right() - 1);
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

    // The titles stand over the frames' edges, in front of them: the design's size scaled, wider
    // where the scaled font needs it for the text.
    for (const auto &[label, x, y] : {std::tuple{m_presetTitle, 8, 5}, std::tuple{m_ownTitle, 8, 331}}) {
        const QSizeF text = QFontMetricsF(label->font())
                                .boundingRect(QRectF(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), int(label->alignment()),
                                              label->text())
                                .size();
        label->setGeometry(s(x), s(y), std::max(s(label->width()), qRound(text.width())), s(label->height()));
        label->raise();
    }
}

TemplateListView *TemplatesPanel::makeList(TemplateListModel *model, const QString &name, const QString &spokenName,
                                           bool own)
{
    // Both lists have the column of the presets' list, four pixels narrower than that list.
    auto *list = new TemplateListView(Scaling::scaled(203, m_percent) - 4, this);
    list->setObjectName(name);
    list->setAccessibleName(spokenName);
    list->setModel(model);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, Colours::LightYellow);
    list->setPalette(pal);
    list->setItemDelegate(new TemplateRowDelegate(list, own ? &m_ownRows : &m_presetRows, &m_percent));
    // A click or Space chooses a row; activating it (a double click, Enter) applies it. The arrows
    // move the current row, Tab goes on to the next control.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list] {
        if (m_showingChosen)
            return;
        const QModelIndexList chosen = list->selectionModel()->selectedIndexes();
        selectRow(list, chosen.isEmpty() ? -1 : chosen.first().row());
    });
    connect(list, &QAbstractItemView::activated, this, [this, list](const QModelIndex &index) {
        applyRow(list, index.row());
    });
    return list;
}

void TemplatesPanel::fillList(TemplateListView *list, const QList<CeapTemplate> &rows)
{
    // The lines of each row are broken first, so that the list learns every row's height from them.
    QList<TemplateRowText> &texts = list == m_presetList ? m_presetRows : m_ownRows;
    const int width = list->columnWidth() - 1;
    texts.clear();
    texts.reserve(rows.size());
    QList<TemplateListModel::Row> modelRows;
    modelRows.reserve(rows.size());
    for (const CeapTemplate &row : rows) {
        texts.append(rowText(row.name, row.comment, width, m_percent));
        modelRows.append({row.name, row.comment, QVariant()});
    }
    const bool wasShowing = std::exchange(m_showingChosen, true);
    static_cast<TemplateListModel *>(list->model())->setRows(std::move(modelRows));
    m_showingChosen = wasShowing;
}

void TemplatesPanel::showChosenRows()
{
    const bool wasShowing = std::exchange(m_showingChosen, true);
    for (TemplateListView *list : {m_presetList, m_ownList}) {
        const int row = list == m_presetList ? m_templates.chosenPreset() : m_templates.chosenOwn();
        const QModelIndex index = list->model()->index(row, 0);
        if (index.isValid())
            list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        else
            list->selectionModel()->clearSelection();
    }
    m_showingChosen = wasShowing;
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
    if (isChanging())
        return;
    const TemplatesFileResult result = m_templates.load();
    showOwnTemplates();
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
    fillList(m_ownList, m_templates.own());
    showChosenRows();
    updateDeleteButton();
}

void TemplatesPanel::refreshOwnTemplates()
{
    // A file that cannot be read now is reported when a change needs it; during a change the list
    // waits for what the change saves.
    if (!isChanging() && m_templates.refresh().refreshed)
        showOwnTemplates();
}

void TemplatesPanel::runChange(QWidget *owner, std::function<TemplatesFileResult(CeapTemplates &, FileChange &)> work,
                               std::function<void(const TemplatesFileResult &)> report)
{
    // The change works on a copy of the list, in the background; the panel goes on showing the
    // list as it was until the change has ended.
    struct State {
        CeapTemplates templates;
        TemplatesFileResult result;
    };
    auto state = std::make_shared<State>(State{m_templates, {}});
    m_change.start(
        [state, work = std::move(work)](FileChange &change) { state->result = work(state->templates, change); },
        [this, state, report = std::move(report)] {
            m_templates = std::move(state->templates);
            showOwnTemplates();
            report(state->result);
        });
    Dialogs::showChangeWait(&m_change, owner);
}

bool TemplatesPanel::addTemplate(const CeapTemplate &row, QWidget *owner)
{
    if (isChanging())
        return false;
    owner = owner && owner->isVisible() ? owner : this;
    if (!m_templates.canCreate()) {
        Dialogs::showWarning(owner, CeapTemplates::fullListText(m_templates.ownTemplateCount()));
        return false;
    }
    runChange(
        this,
        [row](CeapTemplates &t, FileChange &change) {
            return t.create(row, [&change] { return change.keepWaiting(); }, [&change] { return change.isStopped(); });
        },
        [this, name = row.name](const TemplatesFileResult &result) {
            if (result.full) {
                Dialogs::showWarning(this, CeapTemplates::fullListText(m_templates.ownTemplateCount()));
                return;
            }
            reportChange(result, name, false, this);
        });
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

void TemplatesPanel::selectRow(QListView *list, int row)
{
    if (isChanging()) { // the change decides what is chosen once it has ended
        showChosenRows();
        return;
    }
    if (list == m_presetList)
        m_templates.choosePreset(row);
    else
        m_templates.chooseOwn(row);
    showChosenRows();
    updateDeleteButton();
}

void TemplatesPanel::applyRow(QListView *list, int row)
{
    const QList<CeapTemplate> &rows = list == m_presetList ? CeapTemplates::presets() : m_templates.own();
    if (isChanging() || row < 0 || row >= rows.size() || rows.at(row).name.isEmpty() || !m_link.applySelection)
        return;
    m_link.applySelection(rows.at(row).selection);
}

void TemplatesPanel::createTemplate()
{
    if (isChanging() || (!m_createDialog && !m_createDialogSource))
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
    // The dialog names the template, the panel saves it; the dialog closes once the save has
    // started, in the background (a full list keeps it open with what was typed).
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
    if (isChanging())
        return;
    if (m_templates.canDelete()) {
        const QString fullName = m_templates.own().at(m_templates.chosenOwn()).name;
        const QString name = Texts::shownName(fullName);
        const QString text = QStringLiteral("Сейчас программа УДАЛИТ, выбранный Вами Ваш шаблон.\n\"") + name
                             + QStringLiteral("\"\nВы уверены, что хотите это сделать?");
        if (Dialogs::askConfirmation(this, text) && !isChanging()) {
            runChange(
                this,
                [](CeapTemplates &t, FileChange &change) {
                    return t.deleteChosen([&change] { return change.keepWaiting(); },
                                          [&change] { return change.isStopped(); });
                },
                [this, fullName, name](const TemplatesFileResult &result) {
                    reportChange(result, fullName, true, this);
                    if (result.ok && result.gone)
                        Dialogs::showWarning(this, QStringLiteral("Шаблона \"%1\" в файле шаблонов уже нет: его удалили в другом "
                                                                  "окне программы. Список шаблонов обновлён.")
                                                       .arg(name));
                });
            return;
        }
    }
    updateDeleteButton();
}

void TemplatesPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refreshOwnTemplates();
}
