#include "diagnosiswindow.h"

#include "common/accessibility.h"
#include "common/beyondedgesitem.h"
#include "common/colours.h"
#include "common/dialogs.h"
#include "common/fonts.h"
#include "common/looks.h"
#include "common/outputstrip.h"
#include "common/panelbutton.h"
#include "common/pictures.h"
#include "common/scaling.h"
#include "common/textfile.h"
#include "common/textfit.h"
#include "common/texts.h"
#include "diagnosis/diagnosistemplates.h"
#include "templates/templatelistmodel.h"

#include <QCheckBox>
#include <QBoxLayout>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int kClientWidth = 1084;
constexpr int kClientHeight = 691;
const QColor kBoxBackground(249, 249, 249);
const QString kMark0 = QStringLiteral(":/diagnosis/mark0.png");
const QString kMark1 = QStringLiteral(":/diagnosis/mark1.png");
// A tab's page at the window's design size, and the template box at its left; a catalogue panel
// keeps the distances to the page's edges that its design place leaves.
constexpr QSize kDesignPage(1076, 358);
constexpr QRect kTemplateBox(0, 1, 141, 348);

// A label at (`x`, `y`) of its parent, as large as its text.
QLabel *placedLabel(QWidget *parent, const QString &text, int x, int y, const QFont &font, const QColor &colour = QColor())
{
    QLabel *l = Looks::label(parent, QString(), text, font, colour);
    l->adjustSize();
    l->move(x, y);
    return l;
}

QString toWidgetText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// Where the text of a check box of `panel` runs up to a control beside it on its right, that
// control and everything standing at or right of its left edge move right by what is missing
// for a gap of `gap` pixels, as far as the panel has room; the check box then ends before it.
// The texts keep their size.
void keepRowsApart(QWidget *panel, int gap)
{
    QList<QWidget *> items;
    for (QObject *o : panel->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow() && !w->isHidden())
            items << w;
    }
    std::sort(items.begin(), items.end(), [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
    // where a control's text ends: a box of text left to right as far as its text needs
    const auto textEnd = [](const QWidget *w) {
        const bool text = qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w);
        return w->x() + (text && w->layoutDirection() == Qt::LeftToRight ? w->sizeHint().width() : w->width());
    };
    // the room: the panel's, or as far as its controls reach already where the panel is narrower
    int bound = panel->width() - 2;
    for (const QWidget *c : std::as_const(items))
        bound = std::max(bound, textEnd(c));
    for (QWidget *a : std::as_const(items)) {
        if (!qobject_cast<QCheckBox *>(a))
            continue;
        for (QWidget *b : std::as_const(items)) {
            if (b->x() <= a->x() || b->y() > a->geometry().bottom() || b->geometry().bottom() < a->y())
                continue;
            const int need = textEnd(a) + gap - b->x();
            if (need > 0) {
                int right = 0;
                for (const QWidget *c : std::as_const(items))
                    if (c->x() >= b->x())
                        right = std::max(right, textEnd(c));
                const int shift = std::min(need, bound - right);
                if (shift > 0) {
                    const int from = b->x();
                    for (QWidget *c : std::as_const(items))
                        if (c->x() >= from)
                            c->setGeometry(c->x() + shift, c->y(), std::min(c->width(), bound + 2 - c->x() - shift), c->height());
                }
            }
            if (a->geometry().right() >= b->x() && textEnd(a) <= b->x())
                a->resize(std::max(0, b->x() - a->x()), a->height());
        }
    }
}

} // namespace

QStringList DiagnosisWindow::templatePanelNames()
{
    // from the tabs' table: the start reads the lists before any panel is built
    QStringList names;
    for (const auto &tab : DiagnosisCatalogue::tabs())
        if (!tab.panel.isEmpty() && !names.contains(tab.panel))
            names << tab.panel;
    return names;
}

DiagnosisWindow::TemplateLists DiagnosisWindow::readTemplateLists(const DataFolder::TemplatesFolder &folder)
{
    DiagnosisTemplates::removeInterruptedSaves(folder.dataFolder(), templatePanelNames());
    return readTemplateLists(folder.path());
}

DiagnosisWindow::TemplateLists DiagnosisWindow::readTemplateLists(const QString &folder)
{
    TemplateLists lists;
    for (const QString &panelName : templatePanelNames())
        lists.insert(panelName, DiagnosisTemplates::readList(folder, panelName));
    return lists;
}

DiagnosisWindow::DiagnosisWindow(const QString &ceapText, const QString &folder, QWidget *parent)
    : DiagnosisWindow(ceapText, folder, readTemplateLists(folder), parent)
{
}

DiagnosisWindow::DiagnosisWindow(const QString &ceapText, const QString &folder, const TemplateLists &lists,
                                 QWidget *parent)
    : DiagnosisWindow(ceapText, std::make_shared<DataFolder::TemplatesFolder>(folder), lists, parent)
{
}

DiagnosisWindow::DiagnosisWindow(const QString &ceapText, std::shared_ptr<DataFolder::TemplatesFolder> folder,
                                 const TemplateLists &lists, QWidget *parent)
    : QWidget(parent), m_composer(ceapText), m_templatesFolder(std::move(folder))
{
    setObjectName(QStringLiteral("diagnosisWindow"));
    if (parent)
        setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Клинический диагноз"));
    setFont(Fonts::tahoma(11));
    resize(kClientWidth, kClientHeight);
    setMaximumSize(1100, 730);

    Accessibility::install();
    buildIcdBlock();
    buildTabs();
    buildBottom();
    Accessibility::letEnterClickButtons(this);

    connect(&m_composer, &Diagnosis::Composer::itemChanged, this, &DiagnosisWindow::syncItem);
    connect(&m_composer, &Diagnosis::Composer::marksChanged, this, &DiagnosisWindow::showMarks);
    connect(&m_composer, &Diagnosis::Composer::outputChanged, this, &DiagnosisWindow::showOutput);
    connect(&m_change, &FileChange::runningChanged, this, &DiagnosisWindow::changeRunning);

    // Files that cannot be read are reported together, once the lists are shown.
    QList<DiagnosisTemplate> unreadable;
    for (TemplateBox &box : m_boxes)
        unreadable += showList(box, lists.value(box.panelName));
    layOut();
    // Scaled as the main window it is opened from. The ICD-10 block and the tabs' pages keep the
    // design's places; their texts get the room they need, and options of a row keep apart.
    Scaling::applyRule(this, Scaling::RuleA, [this] {
        const int gap = Scaling::scaled(4, Scaling::percentOf(this));
        TextFit::fitTexts(m_icdBlock);
        keepRowsApart(m_icdBlock, gap);
        for (int i = 0; i < m_tabs->count(); ++i) {
            TextFit::fitTexts(m_tabs->widget(i));
            // the options of a catalogue panel too
            for (QWidget *panel : m_tabs->widget(i)->findChildren<QWidget *>())
                if (panel->findChild<QCheckBox *>(QString(), Qt::FindDirectChildrenOnly))
                    keepRowsApart(panel, gap);
        }
    });
    Scaling::centreOnScreen(this);
    reportUnreadable(unreadable);
}

// ---------------------------------------------------------------- building

QWidget *DiagnosisWindow::buildItem(const DiagnosisCatalogue::Item &def, QWidget *panel)
{
    using DiagnosisCatalogue::Kind;
    const QString name = def.name;
    QWidget *w = nullptr;
    switch (def.kind) {
    case Kind::CheckBox: {
        auto *box = new QCheckBox(def.caption, panel);
        box->setFont(Fonts::pixelFont(QStringLiteral("Tahoma"), 11, false, def.italic));
        box->setChecked(def.checked);
        box->adjustSize();
        box->resize(def.width > 0 ? def.width : box->width(), def.height > 0 ? def.height : 17);
        connect(box, &QCheckBox::clicked, this, [this, name] {
            m_composer.click(name);
            syncItem(name);
        });
        w = box;
        break;
    }
    case Kind::LineEdit: {
        auto *edit = new QLineEdit(def.caption, panel);
        edit->resize(def.width, def.height > 0 ? def.height : 21);
        connect(edit, &QLineEdit::textEdited, this, [this, name](const QString &text) {
            m_composer.type(name, text);
            syncItem(name);
        });
        w = edit;
        break;
    }
    case Kind::TextEdit: {
        auto *textEdit = new QPlainTextEdit(panel);
        textEdit->setTabChangesFocus(true); // Tab leaves the field: a diagnosis has no tab stops
        Looks::showFocusFrame(textEdit);
        textEdit->resize(def.width, def.height);
        connect(textEdit, &QPlainTextEdit::textChanged, this, [this, name, textEdit] {
            if (m_syncing)
                return;
            m_composer.type(name, textEdit->toPlainText());
        });
        w = textEdit;
        break;
    }
    }
    // A control is named as the catalogue names its item, which the template files store; but the
    // free text, a text field whose stored name is that of a check box, by what it is.
    w->setObjectName(def.kind == DiagnosisCatalogue::Kind::TextEdit ? QStringLiteral("freeText.") + name.mid(2, 2) : name);
    w->move(def.x, def.y);
    w->setEnabled(def.enabled);
    if (!def.hint.isEmpty())
        w->setToolTip(DiagnosisCatalogue::shownHint(def.hint));
    if (!def.spokenName.isEmpty())
        w->setAccessibleName(def.spokenName);
    m_items.insert(name, w);
    return w;
}

void DiagnosisWindow::buildIcdBlock()
{
    m_icdBlock = new QFrame(this);
    m_icdBlock->setObjectName(DiagnosisCatalogue::icdPanelName);
    m_icdBlock->setGeometry(1, 2, 1080, 135);
    m_icdBlock->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Looks::fillBackground(m_icdBlock, Colours::LightYellow);
    for (const auto &h : DiagnosisCatalogue::icdHeadings())
        placedLabel(m_icdBlock, h.text, h.x, h.y, Fonts::tahoma(11, true));
    for (const auto &def : DiagnosisCatalogue::icdBoxes())
        buildItem(def, m_icdBlock);
    // The switch carries its caption on the left of its box.
    QWidget *sw = buildItem(DiagnosisCatalogue::icdSwitch(), m_icdBlock);
    sw->setLayoutDirection(Qt::RightToLeft);
    sw->setGeometry(824, 112, 250, 17); // the box stays inside the panel's right edge
}

QWidget *DiagnosisWindow::buildTemplateBox(QWidget *page, const DiagnosisCatalogue::Panel &def)
{
    const QString code = def.name.mid(2); // "VD" of "pnVD"
    auto *frame = new QFrame(page);
    frame->setObjectName(QStringLiteral("templateBox.") + code);
    Looks::fillBackground(frame, kBoxBackground);
    placedLabel(frame, def.templatesHeading, 6, 4, font())->setObjectName(QStringLiteral("templateHeading.") + code);

    TemplateBox box;
    box.panelName = def.name;
    box.model = new TemplateListModel(frame);
    box.list = new QListView(frame);
    box.list->setObjectName(QStringLiteral("templateList.") + code);
    box.list->setAccessibleName(Accessibility::plainText(def.templatesHeading));
    box.list->setGeometry(4, 22, 133, 193);
    box.list->setModel(box.model);
    box.list->setUniformItemSizes(true);
    box.list->setSelectionMode(QAbstractItemView::SingleSelection);
    Looks::setFieldColour(box.list, kBoxBackground);
    Looks::showFocusFrame(box.list); // seen on an empty list too

    box.create = new QPushButton(QStringLiteral("Создать"), frame);
    box.create->setObjectName(QStringLiteral("createTemplateButton.") + code);
    box.create->setGeometry(3, 221, 66, 25);
    box.remove = new QPushButton(QStringLiteral("Удалить"), frame);
    box.remove->setObjectName(QStringLiteral("deleteTemplateButton.") + code);
    box.remove->setGeometry(76, 221, 60, 25);
    box.remove->setEnabled(false);
    box.clear = new QPushButton(QStringLiteral("Очистить"), frame);
    box.clear->setObjectName(QStringLiteral("clearTabButton.") + code);
    box.clear->setGeometry(5, 309, 131, 33);

    const QString panelName = def.name;
    connect(box.list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, panelName] {
        if (TemplateBox *b = boxOf(panelName))
            updateDeleteButton(*b);
    });
    // Activating a template (a double click, Enter) adds it to the tab.
    connect(box.list, &QAbstractItemView::activated, this, [this, panelName](const QModelIndex &entry) {
        if (TemplateBox *b = boxOf(panelName))
            applyTemplate(*b, entry);
    });
    connect(box.create, &QPushButton::clicked, this, [this, panelName] {
        if (TemplateBox *b = boxOf(panelName))
            saveTemplate(*b);
    });
    connect(box.remove, &QPushButton::clicked, this, [this, panelName] {
        if (TemplateBox *b = boxOf(panelName))
            deleteTemplate(*b);
    });
    connect(box.clear, &QPushButton::clicked, this, [this, panelName] { m_composer.clearPanel(panelName); });
    m_boxes.append(box);
    return frame;
}

void DiagnosisWindow::buildTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setIconSize(QSize(14, 14));
    m_tabs->tabBar()->setMovable(true);
    // the tab bar is the keyboard's stop, not the tab widget around it as well (which would say
    // it has the focus while its bar has it)
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->setFocusProxy(nullptr);
    m_tabs->tabBar()->setFocusPolicy(Qt::TabFocus);

    const auto &panels = DiagnosisCatalogue::panels();
    for (const auto &tab : DiagnosisCatalogue::tabs()) {
        auto *page = new QWidget;
        page->setObjectName(tab.name);
        m_tabNames.insert(page, tab.name);
        const QString panelName = Diagnosis::panelNameOfTab(tab.name);
        const auto def = std::find_if(panels.begin(), panels.end(),
                                      [&panelName](const DiagnosisCatalogue::Panel &p) { return p.name == panelName; });
        if (def != panels.end()) {
            QWidget *templateBox = buildTemplateBox(page, *def);
            auto *frame = new QFrame(page);
            frame->setObjectName(def->name);
            frame->resize(def->width, def->height);
            Looks::fillBackground(frame, def->creamBackground ? Colours::LightYellow : QToolTip::palette().color(QPalette::ToolTipBase));
            for (const auto &h : def->headings)
                placedLabel(frame, h.text, h.x, h.y, font(), Colours::Navy);
            for (const auto &item : def->items)
                buildItem(item, frame);
            layOutPage(page, templateBox, frame, QRect(def->x, def->y, def->width, def->height));
        } else {
            auto *text = placedLabel(page, DiagnosisCatalogue::tabInDevelopmentText(), 258, 138, Fonts::tahoma(20));
            text->setObjectName(tab.name + QStringLiteral(".text"));
            page->setEnabled(false);
        }
        m_tabs->addTab(page, Pictures::icon(kMark0), tab.caption);
    }
    m_tabs->setCurrentIndex(0);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { m_composer.tabChanged(); });
    connect(m_tabs->tabBar(), &QTabBar::tabMoved, this, [this] { readTabOrder(); });
}

void DiagnosisWindow::buildBottom()
{
    m_bottom = new OutputStrip(new QPlainTextEdit, QStringLiteral("Текст диагноза"),
                               Fonts::pixelFont(QStringLiteral("Book Antiqua"), 12, true), Colours::LightYellow, this);
    m_bottom->setFrameStyle(QFrame::NoFrame);
    m_output = m_bottom->output();
    m_output->setObjectName(QStringLiteral("diagnosisView"));
    m_output->setTabChangesFocus(true);
    m_output->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_output->setPlainText(QStringLiteral("Dxt: C E A P.\nSin: C E A P."));

    // The captions turn yellow and blue while their buttons are pressed, black again when left.
    const auto withCaptions = [](PanelButton::Look look, const QColor &pressed) {
        look.pressCaption = pressed;
        look.leaveCaption = Qt::black;
        return look;
    };
    const QFont captionFont = Fonts::tahoma(11, true);
    m_clearAll = m_bottom->clearAllButton();
    m_clearAll->setLook(withCaptions(PanelButton::clearAllLook(), Qt::yellow));
    m_clearAll->setParts({QRect(3, 4, 81, 153), QStringLiteral(":/diagnosis/clearall.png"), QRect(16, 18, 48, 48),
                          QStringLiteral("ОЧИСТИТЬ ВСЁ"), QRect(2, 76, 77, 40), captionFont});
    connect(m_clearAll, &PanelButton::clicked, this, [this] { m_composer.rebuild(); });
    m_copy = m_bottom->copyButton();
    m_copy->setLook(withCaptions(PanelButton::copyLook(), Qt::blue));
    m_copy->setParts({QRect(984, 4, 89, 151), QStringLiteral(":/diagnosis/copy.png"), QRect(20, 18, 48, 48),
                      QStringLiteral("КОПИРОВАТЬ"), QRect(2, 76, 85, 40), captionFont});
    connect(m_copy, &PanelButton::clicked, m_bottom, &OutputStrip::copyOutput);
}

// ---------------------------------------------------------------- following the composer

void DiagnosisWindow::syncItem(const QString &name)
{
    QWidget *w = m_items.value(name);
    const Diagnosis::Item *item = m_composer.item(name);
    if (!w || !item)
        return;
    const bool wasSyncing = m_syncing;
    m_syncing = true;
    const QSignalBlocker blocker(w);
    if (auto *box = qobject_cast<QCheckBox *>(w)) {
        if (box->isChecked() != item->checked)
            box->setChecked(item->checked);
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (edit->text() != item->text)
            edit->setText(item->text);
    } else if (auto *textEdit = qobject_cast<QPlainTextEdit *>(w)) {
        if (textEdit->toPlainText() != item->text)
            textEdit->setPlainText(item->text);
    }
    if (w->isEnabled() != item->enabled)
        w->setEnabled(item->enabled);
    m_syncing = wasSyncing;
}

void DiagnosisWindow::showMarks()
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        const QString tab = m_tabNames.value(m_tabs->widget(i));
        m_tabs->setTabIcon(i, Pictures::icon(m_composer.isMarked(tab) ? kMark1 : kMark0));
    }
}

void DiagnosisWindow::showOutput(const QString &text)
{
    m_output->setPlainText(toWidgetText(text));
}

void DiagnosisWindow::readTabOrder()
{
    QStringList order;
    for (int i = 0; i < m_tabs->count(); ++i)
        order.append(m_tabNames.value(m_tabs->widget(i)));
    m_composer.setTabOrder(order);
}

void DiagnosisWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The lists as the folder holds them now: another copy of the program may have saved or
    // deleted templates since they were read.
    if (isChanging())
        return;
    QList<DiagnosisTemplate> unreadable;
    for (TemplateBox &box : m_boxes)
        unreadable += readList(box);
    reportUnreadable(unreadable);
}

bool DiagnosisWindow::event(QEvent *event)
{
    // Coming back to the window (its activation, or its showing where the window system does not
    // activate the window it shows) rebuilds the output: what the doctor edited in it by hand
    // gives way to the text of the choices. The code lines themselves follow the main window at
    // every change (setCeapText).
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        m_composer.rebuild();
    return QWidget::event(event);
}

void DiagnosisWindow::layOut()
{
    // Top to bottom: the ICD-10 block, the tabs and the output strip, each as wide as the window
    // but for its distances to the window's edges. When the window grows, the tabs take what it
    // grows by downwards; the strip stays at the bottom. The lengths are the design's at the
    // window's scale.
    auto *column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->setSpacing(0);
    QList<std::pair<QHBoxLayout *, QMargins>> rows;
    const auto addRow = [column, &rows](QWidget *w, int left, int right, int stretch) {
        auto *row = new QHBoxLayout;
        row->addWidget(w);
        column->addLayout(row, stretch);
        rows.append({row, QMargins(left, 0, right, 0)});
    };
    addRow(m_icdBlock, 1, 3, 0);
    Scaling::addGap(column, 2, this);
    addRow(m_tabs, 2, 2, 1);
    Scaling::addGap(column, 4, this);
    addRow(m_bottom, 1, 2, 0);

    // The output strip: the two buttons at their size, the text between them as wide as they leave.
    auto *strip = new QHBoxLayout(m_bottom);
    strip->addWidget(m_clearAll, 0, Qt::AlignTop);
    strip->addWidget(m_output, 1, Qt::AlignTop);
    strip->addWidget(m_copy, 0, Qt::AlignTop);
    const QSize clearAll = m_clearAll->size();
    const QSize copy = m_copy->size();
    Scaling::keepLengths(this, [this, column, rows, strip, clearAll, copy](const Scaling::Lengths &px) {
        column->setContentsMargins(0, px(2), 0, px(2));
        for (const auto &[row, margins] : rows)
            row->setContentsMargins(px(margins));
        m_icdBlock->setFixedHeight(px(135));
        m_bottom->setFixedHeight(px(163));
        m_clearAll->setFixedSize(px(clearAll));
        m_copy->setFixedSize(px(copy));
        m_output->setFixedHeight(px(152));
        strip->setContentsMargins(px(QMargins(3, 4, 8, 0)));
        strip->setSpacing(px(4));
        m_tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; }").arg(px(23)));
    });
}

void DiagnosisWindow::layOutPage(QWidget *page, QWidget *templateBox, QWidget *catalogue, const QRect &place)
{
    // The template box at its place and size; the catalogue panel beside it takes what the page
    // grows by. Where the design has the panel over the page's top edge, it stays there.
    auto *row = new QHBoxLayout(page);
    row->setSpacing(0);
    auto *boxItem = new BeyondEdgesItem(templateBox, QMargins());
    row->addItem(boxItem);
    Scaling::addGap(row, place.left() - kTemplateBox.right() - 1, this);
    auto *panelItem = new BeyondEdgesItem(catalogue, QMargins());
    row->addItem(panelItem);
    Scaling::keepLengths(this, [row, boxItem, panelItem, templateBox, place](const Scaling::Lengths &px) {
        row->setContentsMargins(0, 0, px(kDesignPage.width() - 1 - place.right()), 0);
        templateBox->setFixedSize(px(kTemplateBox.size()));
        boxItem->setBeyond(px(QMargins(0, -kTemplateBox.top(), 0, 0)));
        panelItem->setBeyond(px(QMargins(0, -place.top(), 0, place.bottom() + 1 - kDesignPage.height())));
        row->invalidate();
    });
}

// ---------------------------------------------------------------- templates

DiagnosisWindow::TemplateBox *DiagnosisWindow::boxOf(const QString &panelName)
{
    for (TemplateBox &b : m_boxes)
        if (b.panelName == panelName)
            return &b;
    return nullptr;
}

QList<DiagnosisTemplate> DiagnosisWindow::readList(TemplateBox &box)
{
    return showList(box, DiagnosisTemplates::readList(m_templatesFolder->path(), box.panelName));
}

QList<DiagnosisTemplate> DiagnosisWindow::showList(TemplateBox &box, const QList<DiagnosisTemplate> &templates)
{
    QList<TemplateListModel::Row> rows;
    rows.reserve(templates.size());
    QList<DiagnosisTemplate> unreadable;
    for (const DiagnosisTemplate &t : templates) {
        rows.append({t.name, QString(), QVariant::fromValue(t)});
        if (!t.error.isEmpty())
            unreadable << t;
    }
    box.model->setRows(std::move(rows));
    box.list->setCurrentIndex(QModelIndex());
    box.list->clearSelection();
    updateDeleteButton(box);
    return unreadable;
}

void DiagnosisWindow::reportUnreadable(const QList<DiagnosisTemplate> &entries)
{
    QStringList paths, reasons;
    for (const DiagnosisTemplate &t : entries) {
        if (m_reportedUnreadable.contains(t.path))
            continue;
        m_reportedUnreadable.insert(t.path);
        paths << t.path;
        reasons << t.error;
    }
    // At start the window is still hidden: the box then stands on its own.
    Dialogs::showFileErrors(isVisible() ? this : nullptr, paths, reasons);
}

void DiagnosisWindow::showChangedElsewhere(TemplateBox &box, const QString &name, bool gone)
{
    // worded as the templates panel words it
    Dialogs::showWarning(this, (gone ? QStringLiteral("Шаблона \"%1\" уже нет: его удалили в другом окне программы. "
                                                      "Список шаблонов обновлён.")
                                     : QStringLiteral("Шаблон \"%1\" уже удалён или заменён другим в другом окне "
                                                      "программы. Список шаблонов обновлён."))
                                   .arg(Texts::shownName(name)));
    reportUnreadable(readList(box));
}

DiagnosisWindow::Moved DiagnosisWindow::reportMove(const DataFolder::TemplatesFolder::Move &move)
{
    if (!move.ok && move.cancelled)
        return Moved::Busy;
    if (!move.copiedTo.isEmpty())
        Dialogs::showTemplatesCopied(this, move.copiedTo);
    if (move.ok)
        return Moved::Done;
    Dialogs::showFileError(this, move.path, move.reason);
    return Moved::Failed;
}

void DiagnosisWindow::changeTemplates(const QString &panelName,
                                      std::function<void(const QString &folder, FileChange &change)> work,
                                      std::function<void(TemplateBox &box, Moved moved, const QList<DiagnosisTemplate> &list)> report)
{
    struct State {
        DataFolder::TemplatesFolder::Move move;
        QList<DiagnosisTemplate> list;
    };
    auto state = std::make_shared<State>();
    m_change.start(
        [state, folder = m_templatesFolder, panelName, work = std::move(work)](FileChange &change) {
            state->move = folder->prepareChange([&change] { return change.keepWaiting(); });
            if (state->move.ok)
                work(folder->path(), change);
            state->list = DiagnosisTemplates::readList(folder->path(), panelName);
        },
        [this, state, panelName, report = std::move(report)] {
            if (TemplateBox *box = boxOf(panelName))
                report(*box, reportMove(state->move), state->list);
        });
    Dialogs::showChangeWait(&m_change, this);
}

DiagnosisTemplate DiagnosisWindow::whereItIsIn(const DiagnosisTemplate &entry, const QString &folder)
{
    DiagnosisTemplate now = entry;
    now.path = QDir(folder).filePath(QFileInfo(entry.path).fileName());
    return now;
}

void DiagnosisWindow::updateDeleteButton(TemplateBox &box)
{
    box.remove->setEnabled(box.list->selectionModel()->hasSelection());
}

void DiagnosisWindow::saveTemplate(TemplateBox &box)
{
    if (isChanging())
        return;
    QInputDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Имя шаблона"));
    dialog.setLabelText(QStringLiteral("Введите имя шаблона, под которым сохранится набор введенных сейчас данных"));
    dialog.setTextValue(box.pendingName);
    box.pendingName.clear();
    // the same buttons as the create-template dialog of the CEAP templates
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Отмена"));
    QString name;
    if (dialog.exec() == QDialog::Accepted)
        name = dialog.textValue();
    name = Texts::oneLine(name); // a name is one line of the file
    const Diagnosis::Panel *panel = m_composer.panel(box.panelName);
    if (name.isEmpty() || !panel || isChanging()) {
        reportUnreadable(readList(box));
        return;
    }
    const QStringList lines = DiagnosisTemplates::fileLines(*panel, name);
    if (!TextFile::fitsCodePage(lines.join(u'\n'))) {
        // The name waits for the next "Создать", to be corrected there.
        box.pendingName = name;
        Dialogs::showWarning(this, DiagnosisTemplates::unsavableText(*panel, name));
        return;
    }
    // The save, in the background.
    struct Saved {
        DiagnosisTemplates::SaveResult result = DiagnosisTemplates::SaveResult::WriteFailed;
        QString path;
        QString error;
    };
    auto saved = std::make_shared<Saved>();
    const QString panelName = box.panelName;
    changeTemplates(
        panelName,
        [saved, panelName, lines](const QString &folder, FileChange &change) {
            saved->result = DiagnosisTemplates::saveLines(folder, panelName, lines, &saved->path, &saved->error,
                                                          [&change] { return change.keepWaiting(); },
                                                          [&change] { return change.isStopped(); });
        },
        [this, saved, name](TemplateBox &box, Moved moved, const QList<DiagnosisTemplate> &list) {
            // A save that failed leaves the list as it was; otherwise it shows the folder as it is.
            if (moved == Moved::Failed) {
                box.pendingName = name;
                return;
            }
            switch (moved == Moved::Busy ? DiagnosisTemplates::SaveResult::Busy : saved->result) {
            case DiagnosisTemplates::SaveResult::Saved:
            case DiagnosisTemplates::SaveResult::NotEncodable: // told before the change
                reportUnreadable(showList(box, list));
                return;
            case DiagnosisTemplates::SaveResult::Busy:
                box.pendingName = name;
                showList(box, list);
                Dialogs::showWarning(this, QStringLiteral("Шаблон \"%1\" не сохранён: шаблоны сохраняет или удаляет другая копия "
                                                          "программы. Сохраните шаблон снова чуть позже.")
                                               .arg(Texts::shownName(name)));
                return;
            case DiagnosisTemplates::SaveResult::NoFreeNumber:
                Dialogs::showWarning(this, QStringLiteral(
                    "Шаблон не сохранён: для этой вкладки уже сохранено 999 шаблонов. Удалите ненужные шаблоны "
                    "и сохраните шаблон снова."));
                return;
            case DiagnosisTemplates::SaveResult::WriteFailed:
                box.pendingName = name;
                Dialogs::showFileError(this, saved->path,
                                       saved->error + QStringLiteral("\nШаблон \"%1\" не сохранён.").arg(Texts::shownName(name)));
                return;
            }
        });
}

void DiagnosisWindow::applyTemplate(TemplateBox &box, const QModelIndex &entry)
{
    if (isChanging() || !entry.isValid())
        return;
    const DiagnosisTemplate t = whereItIsIn(entry.data(TemplateListModel::ValueRole).value<DiagnosisTemplate>(), m_templatesFolder->path());
    QString error;
    switch (DiagnosisTemplates::applyEntry(m_composer, box.panelName, t, &error)) {
    case DiagnosisTemplates::EntryResult::Done:
    case DiagnosisTemplates::EntryResult::Busy: // applying reads only, and waits for nobody
        break;
    case DiagnosisTemplates::EntryResult::Changed:
        showChangedElsewhere(box, t.name, false);
        break;
    case DiagnosisTemplates::EntryResult::Gone:
        showChangedElsewhere(box, t.name, true);
        break;
    case DiagnosisTemplates::EntryResult::Failed:
        Dialogs::showFileError(this, t.path, error);
        break;
    }
}

void DiagnosisWindow::deleteTemplate(TemplateBox &box)
{
    const QModelIndexList selected = box.list->selectionModel()->selectedIndexes();
    if (isChanging() || selected.isEmpty())
        return;
    const int k = selected.first().row();
    const DiagnosisTemplate t = selected.first().data(TemplateListModel::ValueRole).value<DiagnosisTemplate>();
    if (!Dialogs::askConfirmation(this, QStringLiteral("Сейчас программа УДАЛИТ, выбранный в списке шаблон:\n\"%1\"\n"
                                                       "Вы точно хотите это сделать?")
                                            .arg(Texts::shownName(t.name)))
        || isChanging())
        return;
    // In the background, the deletion of the template where it is now (copied with the others if
    // they moved), found by its file and content.
    struct Removed {
        DiagnosisTemplates::EntryResult result = DiagnosisTemplates::EntryResult::Failed;
        DiagnosisTemplate entry;
        QString error;
    };
    auto removed = std::make_shared<Removed>();
    removed->entry = t;
    changeTemplates(
        box.panelName,
        [removed](const QString &folder, FileChange &change) {
            removed->entry = whereItIsIn(removed->entry, folder);
            removed->result = DiagnosisTemplates::remove(removed->entry, &removed->error,
                                                         [&change] { return change.keepWaiting(); },
                                                         [&change] { return change.isStopped(); });
        },
        [this, removed, k](TemplateBox &box, Moved moved, const QList<DiagnosisTemplate> &list) {
            // A deletion that failed leaves the list as it was; otherwise it shows the folder as it is.
            const QString name = Texts::shownName(removed->entry.name);
            if (moved == Moved::Failed)
                return;
            switch (moved == Moved::Busy ? DiagnosisTemplates::EntryResult::Busy : removed->result) {
            case DiagnosisTemplates::EntryResult::Done:
                reportUnreadable(showList(box, list));
                break;
            case DiagnosisTemplates::EntryResult::Changed:
            case DiagnosisTemplates::EntryResult::Gone:
                // Nothing is chosen in the list read again: another template may stand where the
                // user chose this one.
                showChangedElsewhere(box, removed->entry.name, removed->result == DiagnosisTemplates::EntryResult::Gone);
                return;
            case DiagnosisTemplates::EntryResult::Busy:
                showList(box, list);
                Dialogs::showWarning(this, QStringLiteral("Шаблон \"%1\" не удалён: шаблоны сохраняет или удаляет другая копия "
                                                          "программы. Удалите шаблон снова чуть позже.")
                                               .arg(name));
                return;
            case DiagnosisTemplates::EntryResult::Failed:
                Dialogs::showFileError(this, removed->entry.path,
                                       removed->error + QStringLiteral("\nШаблон \"%1\" не удалён.").arg(name));
                return;
            }
            const int row = std::min(k, box.model->rowCount() - 1);
            if (row >= 0) {
                box.list->setCurrentIndex(box.model->index(row));
                box.list->selectionModel()->select(box.model->index(row), QItemSelectionModel::ClearAndSelect);
            }
            updateDeleteButton(box);
        });
}
