#include "diagnosiswindow.h"

#include "common/accessibility.h"
#include "common/dialogs.h"
#include "common/fonts.h"
#include "common/panelbutton.h"
#include "common/pictures.h"
#include "common/scaling.h"
#include "common/textfit.h"
#include "diagnosis/diagnosistemplates.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

namespace {

constexpr int kClientWidth = 1084;
constexpr int kClientHeight = 691;
const QColor kCream(255, 255, 225);
const QColor kNavy(0, 0, 128);
const QColor kBoxBackground(249, 249, 249);
const QString kMark0 = QStringLiteral(":/diagnosis/mark0.png");
const QString kMark1 = QStringLiteral(":/diagnosis/mark1.png");

void fillBackground(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QLabel *label(QWidget *parent, const QString &text, int x, int y, const QFont &font, const QColor &colour = QColor())
{
    auto *l = new QLabel(text, parent);
    l->setFont(font);
    if (colour.isValid()) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, colour);
        l->setPalette(pal);
    }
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

} // namespace

DiagnosisWindow::TemplateLists DiagnosisWindow::readTemplateLists(const QString &folder)
{
    TemplateLists lists;
    const auto &panels = DiagnosisCatalogue::panels();
    for (const auto &tab : DiagnosisCatalogue::tabs()) {
        const QString panelName = Diagnosis::panelNameOfTab(tab.name);
        for (const auto &panel : panels)
            if (panel.name == panelName && !lists.contains(panelName))
                lists.insert(panelName, DiagnosisTemplates::readList(folder, panelName));
    }
    return lists;
}

DiagnosisWindow::DiagnosisWindow(std::function<QString()> ceapText, const QString &folder, QWidget *parent)
    : DiagnosisWindow(std::move(ceapText), folder, readTemplateLists(folder), parent)
{
}

DiagnosisWindow::DiagnosisWindow(std::function<QString()> ceapText, const QString &folder, const TemplateLists &lists,
                                 QWidget *parent)
    : QWidget(parent), m_composer(std::move(ceapText)), m_folder(folder)
{
    setObjectName(QStringLiteral("Form6"));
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
    nameTextFields();
    addShortcuts();
    Accessibility::letEnterClickButtons(this);

    connect(&m_composer, &Diagnosis::Composer::itemChanged, this, &DiagnosisWindow::syncItem);
    connect(&m_composer, &Diagnosis::Composer::marksChanged, this, &DiagnosisWindow::showMarks);
    connect(&m_composer, &Diagnosis::Composer::outputChanged, this, &DiagnosisWindow::showOutput);

    // Files that cannot be read are reported together, once the lists are shown.
    QList<DiagnosisTemplate> unreadable;
    for (TemplateBox &box : m_boxes)
        unreadable += showList(box, lists.value(box.panelName));
    TextFit::fitTexts(this);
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
        box->setChecked(def.tickedAtStart);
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
    w->setObjectName(name);
    w->move(def.x, def.y);
    w->setEnabled(def.enabledAtStart);
    if (!def.hint.isEmpty())
        w->setToolTip(DiagnosisCatalogue::shownHint(def.hint));
    m_items.insert(name, w);
    return w;
}

void DiagnosisWindow::buildIcdBlock()
{
    m_icdBlock = new QFrame(this);
    m_icdBlock->setObjectName(DiagnosisCatalogue::icdPanelName);
    m_icdBlock->setGeometry(1, 2, 1080, 135);
    m_icdBlock->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fillBackground(m_icdBlock, kCream);
    for (const auto &h : DiagnosisCatalogue::icdHeadings())
        label(m_icdBlock, h.text, h.x, h.y, Fonts::tahoma(11, true));
    for (const auto &def : DiagnosisCatalogue::icdBoxes())
        buildItem(def, m_icdBlock);
    // The switch carries its caption on the left of its box.
    auto *sw = static_cast<QCheckBox *>(buildItem(DiagnosisCatalogue::icdSwitch(), m_icdBlock));
    sw->setLayoutDirection(Qt::RightToLeft);
    sw->setGeometry(824, 112, 250, 17); // the box stays inside the panel's right edge
}

void DiagnosisWindow::buildTemplateBox(QWidget *page, const DiagnosisCatalogue::Panel &def, const QString &code,
                              const QString &clearName)
{
    auto *frame = new QFrame(page);
    frame->setObjectName(QStringLiteral("pnTemplates") + code);
    frame->setGeometry(0, 1, 141, 348);
    fillBackground(frame, kBoxBackground);
    label(frame, def.templatesHeading, 6, 4, font())->setObjectName(QStringLiteral("lbTemplates") + code);

    TemplateBox box;
    box.panelName = def.name;
    box.list = new QListWidget(frame);
    box.list->setObjectName(QStringLiteral("lbx") + code);
    box.list->setAccessibleName(Accessibility::plainText(def.templatesHeading));
    box.list->setGeometry(4, 22, 133, 193);
    box.list->setUniformItemSizes(true);
    box.list->setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette pal = box.list->palette();
    pal.setColor(QPalette::Base, kBoxBackground);
    box.list->setPalette(pal);
    box.list->viewport()->installEventFilter(this);

    box.create = new QPushButton(QStringLiteral("Создать"), frame);
    box.create->setObjectName(QStringLiteral("btCreate") + code);
    box.create->setGeometry(3, 221, 66, 25);
    box.remove = new QPushButton(QStringLiteral("Удалить"), frame);
    box.remove->setObjectName(QStringLiteral("btDel") + code);
    box.remove->setGeometry(76, 221, 60, 25);
    box.remove->setEnabled(false);
    box.clear = new QPushButton(QStringLiteral("Очистить"), frame);
    box.clear->setObjectName(clearName);
    box.clear->setGeometry(5, 309, 131, 33);

    const QString panelName = def.name;
    connect(box.list, &QListWidget::itemSelectionChanged, this, [this, panelName] {
        if (TemplateBox *b = boxOf(panelName))
            updateDeleteButton(*b);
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
}

void DiagnosisWindow::buildTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_tabs->setGeometry(2, 139, 1080, 383);
    m_tabs->setIconSize(QSize(14, 14));
    m_tabs->tabBar()->setMovable(true);
    m_tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { height: 23px; }"));

    const QStringList clearNames = {QStringLiteral("Button3"), QStringLiteral("Button1"), QStringLiteral("Button2")};
    const auto &panels = DiagnosisCatalogue::panels();
    for (const auto &tab : DiagnosisCatalogue::tabs()) {
        auto *page = new QWidget;
        page->setObjectName(tab.name);
        const QString panelName = Diagnosis::panelNameOfTab(tab.name);
        qsizetype index = -1;
        for (qsizetype n = 0; n < panels.size(); ++n)
            if (panels.at(n).name == panelName)
                index = n;
        if (index >= 0) {
            const auto &def = panels.at(index);
            buildTemplateBox(page, def, tab.name.mid(2), clearNames.value(index));
            auto *frame = new QFrame(page);
            frame->setObjectName(def.name);
            frame->setGeometry(def.x, def.y, def.width, def.height);
            fillBackground(frame, def.creamBackground ? kCream : QToolTip::palette().color(QPalette::ToolTipBase));
            for (const auto &h : def.headings)
                label(frame, h.text, h.x, h.y, font(), kNavy);
            for (const auto &item : def.items)
                buildItem(item, frame);
            m_catalogueFrames.append(frame);
            m_catalogueBase.append(frame->geometry());
        } else {
            auto *text = label(page, DiagnosisCatalogue::tabInDevelopmentText(), 258, 138, Fonts::tahoma(20));
            text->setObjectName(QStringLiteral("lb") + tab.name);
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
    m_bottom = new QFrame(this);
    m_bottom->setObjectName(QStringLiteral("Panel1"));
    m_bottom->setGeometry(1, 526, 1081, 163);

    m_clearAll = new PanelButton(QStringLiteral("pnClearAll"), QStringLiteral("imClearAll"),
                                 QStringLiteral("lbClearAll"), m_bottom);
    m_clearAll->setGeometry(3, 4, 81, 153);
    m_clearAll->setLook({QColor(240, 128, 128), QColor(255, 0, 0), QColor(255, 128, 128), QColor(255, 255, 0),
                         QColor(0, 0, 0)});
    m_clearAll->setPicture(QStringLiteral(":/diagnosis/clearall.png"), QRect(16, 18, 48, 48));
    m_clearAll->setCaption(QStringLiteral("ОЧИСТИТЬ ВСЁ"), QRect(2, 76, 77, 40), Fonts::tahoma(11, true));
    connect(m_clearAll, &PanelButton::clicked, this, [this] {
        m_clearAll->setColour(QColor(255, 128, 128));
        m_composer.rebuild();
    });

    m_output = new QPlainTextEdit(m_bottom);
    m_output->setObjectName(QStringLiteral("Memo1"));
    m_output->setAccessibleName(QStringLiteral("Текст диагноза"));
    m_output->setTabChangesFocus(true);
    m_output->setGeometry(88, 4, 892, 152);
    m_output->setFont(Fonts::pixelFont(QStringLiteral("Book Antiqua"), 12, true));
    m_output->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = m_output->palette();
    pal.setColor(QPalette::Base, kCream);
    m_output->setPalette(pal);
    m_output->setPlainText(QStringLiteral("Dxt: C E A P.\nSin: C E A P."));

    m_copy = new PanelButton(QStringLiteral("pnCopy"), QStringLiteral("imCopy"), QStringLiteral("lbCopy"), m_bottom);
    m_copy->setGeometry(984, 4, 89, 151);
    m_copy->setLook({QColor(152, 251, 152), QColor(0, 255, 0), QColor(152, 251, 152), QColor(0, 0, 255),
                     QColor(0, 0, 0)});
    m_copy->setPicture(QStringLiteral(":/diagnosis/copy.png"), QRect(20, 18, 48, 48));
    m_copy->setCaption(QStringLiteral("КОПИРОВАТЬ"), QRect(2, 76, 85, 40), Fonts::tahoma(11, true));
    connect(m_copy, &PanelButton::clicked, this, [this] {
        m_copy->setColour(QColor(152, 251, 152));
        copyOutput();
    });
}

void DiagnosisWindow::nameTextFields()
{
    // Each field is read by what it holds, in the words of the item it completes.
    static const struct {
        const char *field;
        const char16_t *name;
    } names[] = {
        {"cbVD0101", u"Свободный текст диагноза"},
        {"cbTP0120", u"Дата тромбофлебита"},
        {"cbTP0302", u"Протяжённость тромба в бедренной вене, см"},
        {"cbTP0502", u"Протяжённость тромба в подколенной вене, см"},
        {"cbTP0811", u"Окклюзия после острого тромбофлебита, год"},
        {"cbPT0133", u"Дата флеботромбоза"},
        {"cbPT0106", u"Иная причина флеботромбоза"},
        {"cbPT0115", u"Длина флотирующей части тромба, см"},
    };
    for (const auto &n : names)
        if (QWidget *field = m_items.value(QLatin1String(n.field)))
            field->setAccessibleName(QString::fromUtf16(n.name));
}

void DiagnosisWindow::addShortcuts()
{
    const QKeySequence copyKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    auto *copy = new QShortcut(copyKeys, this);
    connect(copy, &QShortcut::activated, m_copy, &PanelButton::click);
    Accessibility::addShortcutToToolTip(m_copy, copyKeys.toString(QKeySequence::NativeText));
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
        const QString tab = m_tabs->widget(i)->objectName();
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
        order.append(m_tabs->widget(i)->objectName());
    m_composer.setTabOrder(order);
}

void DiagnosisWindow::copyOutput()
{
    m_output->selectAll();
    // the output's lines, hand edits included, joined by CR LF as in a medical record
    QString text = m_output->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    QGuiApplication::clipboard()->setText(text);
}

bool DiagnosisWindow::event(QEvent *event)
{
    // Activation rebuilds the output; so does showing, in case the window system does not
    // activate the window it shows.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        m_composer.rebuild();
    return QWidget::event(event);
}

void DiagnosisWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int dw = width() - kClientWidth;
    const int dh = height() - kClientHeight;
    m_icdBlock->resize(1080 + dw, 135);
    m_tabs->resize(1080 + dw, 383 + dh);
    m_bottom->setGeometry(1, 526 + dh, 1081 + dw, 163);
    m_output->resize(892 + dw, 152);
    m_copy->move(984 + dw, 4);
    for (qsizetype n = 0; n < m_catalogueFrames.size(); ++n) {
        const QRect base = m_catalogueBase.at(n);
        m_catalogueFrames.at(n)->resize(base.width() + dw, base.height() + dh);
    }
}

// ---------------------------------------------------------------- templates

DiagnosisWindow::TemplateBox *DiagnosisWindow::boxOf(const QString &panelName)
{
    for (TemplateBox &b : m_boxes)
        if (b.panelName == panelName)
            return &b;
    return nullptr;
}

namespace {

// A name as a list or a message shows it: its beginning, when it is longer than a line can show.
QString shownName(const QString &name)
{
    constexpr qsizetype kShownChars = 200;
    return name.size() > kShownChars ? name.left(kShownChars) + QStringLiteral("…") : name;
}

} // namespace

QList<DiagnosisTemplate> DiagnosisWindow::readList(TemplateBox &box)
{
    return showList(box, DiagnosisTemplates::readList(m_folder, box.panelName));
}

QList<DiagnosisTemplate> DiagnosisWindow::showList(TemplateBox &box, const QList<DiagnosisTemplate> &templates)
{
    box.list->clear();
    QList<DiagnosisTemplate> unreadable;
    for (const DiagnosisTemplate &t : templates) {
        auto *entry = new QListWidgetItem(shownName(t.name), box.list);
        entry->setData(Qt::UserRole, QVariant::fromValue(t));
        entry->setSizeHint(QSize(entry->sizeHint().width(), 13));
        if (!t.error.isEmpty())
            unreadable << t;
    }
    box.list->setCurrentItem(nullptr);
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

void DiagnosisWindow::showChangedElsewhere(TemplateBox &box, const QString &name)
{
    Dialogs::showWarning(this, QStringLiteral("Шаблон \"%1\" уже удалён или заменён другим в другом окне программы. "
                                              "Список шаблонов обновлён.")
                                   .arg(shownName(name)));
    reportUnreadable(readList(box));
}

void DiagnosisWindow::updateDeleteButton(TemplateBox &box)
{
    box.remove->setEnabled(!box.list->selectedItems().isEmpty());
}

void DiagnosisWindow::saveTemplate(TemplateBox &box)
{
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
    // A name is one line of the file.
    name.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    name.replace(u'\r', u' ');
    name.replace(u'\n', u' ');
    if (!name.isEmpty()) {
        const Diagnosis::Panel *panel = m_composer.panel(box.panelName);
        QString path, error;
        switch (DiagnosisTemplates::save(m_folder, *panel, name, &path, &error)) {
        case DiagnosisTemplates::SaveResult::Saved:
            break;
        case DiagnosisTemplates::SaveResult::NotEncodable:
            // The name waits for the next "Создать", to be corrected there.
            box.pendingName = name;
            Dialogs::showWarning(this, DiagnosisTemplates::unsavableText(*panel, name));
            return;
        case DiagnosisTemplates::SaveResult::NoFreeNumber:
            Dialogs::showWarning(this, QStringLiteral(
                "Шаблон не сохранён: для этой вкладки уже сохранено 999 шаблонов. Удалите ненужные шаблоны "
                "и сохраните шаблон снова."));
            return;
        case DiagnosisTemplates::SaveResult::WriteFailed:
            Dialogs::showFileError(this, path, error);
            return;
        }
    }
    reportUnreadable(readList(box));
}

void DiagnosisWindow::applyTemplate(TemplateBox &box)
{
    const QList<QListWidgetItem *> selected = box.list->selectedItems();
    if (selected.isEmpty())
        return;
    const DiagnosisTemplate t = selected.first()->data(Qt::UserRole).value<DiagnosisTemplate>();
    QString error;
    switch (DiagnosisTemplates::applyEntry(m_composer, box.panelName, t, &error)) {
    case DiagnosisTemplates::EntryResult::Done:
        break;
    case DiagnosisTemplates::EntryResult::Changed:
        showChangedElsewhere(box, t.name);
        break;
    case DiagnosisTemplates::EntryResult::Failed:
        Dialogs::showFileError(this, t.path, error);
        break;
    }
}

void DiagnosisWindow::deleteTemplate(TemplateBox &box)
{
    const QList<QListWidgetItem *> selected = box.list->selectedItems();
    if (selected.isEmpty())
        return;
    if (!Dialogs::askConfirmation(
            this, QStringLiteral("Сейчас программа УДАЛИТ, выбранный в списке шаблон. Вы точно хотите это сделать?")))
        return;
    int k = box.list->row(selected.first());
    const DiagnosisTemplate t = selected.first()->data(Qt::UserRole).value<DiagnosisTemplate>();
    QString error;
    switch (DiagnosisTemplates::remove(t, &error)) {
    case DiagnosisTemplates::EntryResult::Done:
        reportUnreadable(readList(box));
        break;
    case DiagnosisTemplates::EntryResult::Changed:
        showChangedElsewhere(box, t.name);
        break;
    case DiagnosisTemplates::EntryResult::Failed:
        Dialogs::showFileError(this, t.path, error);
        return;
    }
    if (k >= box.list->count())
        --k;
    if (box.list->count() > 0 && k >= 0)
        box.list->setCurrentRow(k);
    updateDeleteButton(box);
}

bool DiagnosisWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (TemplateBox &box : m_boxes) {
            if (watched == box.list->viewport()) {
                applyTemplate(box);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
